#include "tools/train/Recipes.h"

namespace Train {

using Typeset::CLineTruth;

const std::vector<CStage>& GetStages()
{
    static const std::vector<std::u16string_view> paragraphs = {u"Lumora.Paragraphs.pat", u"Lumora.ParagraphsNLP.pat"};
    static const std::vector<CStage> stages = {
        {{u"OneLineIdle", paragraphs, &CLineTruth::StartsParagraph, {.treeCount = 120}},
         {u"RawIdle", paragraphs, &CLineTruth::StartsParagraph, {.treeCount = 120}}},
        {{u"OneLine", paragraphs, &CLineTruth::StartsParagraph}, {u"Raw", paragraphs, &CLineTruth::StartsParagraph}},
        {{u"IsListItem4.", {u"Lumora.ListItems.pat"}, &CLineTruth::StartsListItem}},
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
