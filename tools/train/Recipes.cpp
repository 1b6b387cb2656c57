#include "tools/train/Recipes.h"

#include <algorithm>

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

// The parts of a question of the list search: the line, the item under which it would go (none for the top of a list)
// and the item before it there (none for the first).
enum ListJoinPart { JoinedLine, ParentItem, PreviousItem };

std::optional<Typeset::CLineTruth> ItemOf(const CPartsTruth& truth, int part)
{
    const std::vector<Typeset::CLineTruth> lines = truth.LinesOf(part);
    if (lines.size() != 1 || !lines[0].StartsListItem()) {
        return std::nullopt;
    }
    return lines[0];
}

bool IsInListOf(const Typeset::CLineTruth& line, const Typeset::CLineTruth& other)
{
    return line.paragraph->target == other.paragraph->target;
}

// A nested list begins after the last item above it, with no item of that level or a higher one between.
bool IsParentOf(const Typeset::CDocument& document, const Typeset::CLineTruth& parent, const Typeset::CLineTruth& line)
{
    const int parentIndex = parent.line->paragraph;
    const int firstItem = line.paragraph->target;
    if (line.paragraph->level != parent.paragraph->level + 1 || firstItem <= parentIndex) {
        return false;
    }
    for (int index = parentIndex + 1; index < firstItem; ++index) {
        const Typeset::CParagraphTruth& between = document.paragraphs[index];
        if (between.role == Typeset::Role::ListItem && between.level <= parent.paragraph->level) {
            return false;
        }
    }
    return true;
}

std::optional<bool> JoinsListNode(const CPartsTruth& truth)
{
    const std::vector<Typeset::CLineTruth> lines = truth.LinesOf(JoinedLine);
    if (lines.size() != 1) {
        return std::nullopt;
    }
    const std::optional<Typeset::CLineTruth> line = ItemOf(truth, JoinedLine);
    if (!line) {
        return false;
    }
    // A sibling before it says the most; without one the line must stand one level under its parent.
    if (const std::optional<Typeset::CLineTruth> previous = ItemOf(truth, PreviousItem)) {
        return IsInListOf(*line, *previous) && line->paragraph->level == previous->paragraph->level;
    }
    if (const std::optional<Typeset::CLineTruth> parent = ItemOf(truth, ParentItem)) {
        return IsParentOf(truth.Document(), *parent, *line);
    }
    if (!truth.LinesOf(ParentItem).empty() || !truth.LinesOf(PreviousItem).empty()) {
        return false;
    }
    return std::nullopt;
}

} // namespace

const std::vector<CStage>& GetStages()
{
    static const std::vector<std::u16string_view> paragraphs = {u"Lumora.Paragraphs.pat", u"Lumora.ParagraphsNLP.pat"};
    static const std::vector<CStage> stages = {
        {{{u"OneLineIdle", paragraphs, StartsParagraph, nullptr, {.treeCount = 120}},
          {u"RawIdle", paragraphs, StartsParagraph, nullptr, {.treeCount = 120}}}},
        {{{u"OneLine", paragraphs, StartsParagraph}, {u"Raw", paragraphs, StartsParagraph}}},
        {{{u"IsListItem4.", {u"Lumora.ListItems.pat"}, StartsListItem, nullptr, {.treeCount = 480, .depth = 8}}}},
        {{{u"IsChildItem2.", {u"Lumora.SimpleListHypothesis.pat"}, nullptr, JoinsListNode}}},
    };
    return stages;
}

const CRecipe& GetRecipe(std::u16string_view modelName)
{
    const CStage& stage = GetStages()[StageOf(modelName)];
    return *std::ranges::find(stage, modelName, &CRecipe::name);
}

int StageOf(std::u16string_view modelName)
{
    const std::vector<CStage>& stages = GetStages();
    for (int index = 0; index < std::ssize(stages); ++index) {
        if (std::ranges::find(stages[index], modelName, &CRecipe::name) != stages[index].end()) {
            return index;
        }
    }
    throw std::runtime_error("there is no recipe for the model " + Tsl::ToUtf8(modelName));
}

} // namespace Train
