#include "tools/train/Recipes.h"

namespace Train {

namespace {

std::optional<bool> StartsParagraph(const Typeset::CLineTruth& line)
{
    return line.StartsParagraph();
}

std::optional<bool> StartsListItem(const Typeset::CLineTruth& line)
{
    // Without its marker an item is like any other paragraph, and would teach the model to suspect them all.
    if (line.StartsListItem() && line.lacksMarker) {
        return std::nullopt;
    }
    return line.StartsListItem();
}

} // namespace

const std::vector<CStage>& GetStages()
{
    static const std::vector<std::u16string_view> paragraphs = {u"Lumora.Paragraphs.pat", u"Lumora.ParagraphsNLP.pat"};
    static const std::vector<CStage> stages = {
        {{u"OneLineIdle", paragraphs, StartsParagraph, {.treeCount = 120}},
         {u"RawIdle", paragraphs, StartsParagraph, {.treeCount = 120}}},
        {{u"OneLine", paragraphs, StartsParagraph}, {u"Raw", paragraphs, StartsParagraph}},
        {{u"IsListItem4.", {u"Lumora.ListItems.pat"}, StartsListItem, {.treeCount = 480, .depth = 8}}},
    };
    return stages;
}

const CRecipe& GetRecipe(std::u16string_view modelName)
{
    for (const CStage& stage : GetStages()) {
        for (const CRecipe& recipe : stage) {
            if (recipe.name == modelName) {
                return recipe;
            }
        }
    }
    throw std::runtime_error("there is no recipe for the model " + Tsl::ToUtf8(modelName));
}

} // namespace Train
