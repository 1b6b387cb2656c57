#include "tools/train/Recipes.h"

#include "fontstyles/merge/FSPairFeatureInfo.h"
#include "host/fonts/FontFamilies.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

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
// and the item before it there (none for the first); then where the move puts the line: the node that will hold it,
// the node at that depth on the branch of the item placed last, that item, the items that the move sets a level below
// the line (all the items read so far for the move above the list, none for the others), and that branch's nodes at
// the line's depth or deeper, one part each.
enum ListJoinPart { JoinedLine, ParentItem, PreviousItem, PlaceItem, HeadItem, LastItem, LoweredItems, LastBranch };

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

// The item at this level that holds the given one: itself there, or else the item under which its list begins, with
// the same walk from there; none where there is no such item.
std::optional<int> HolderAt(const Typeset::CDocument& document, int paragraph, int level)
{
    while (document.paragraphs[paragraph].level > level) {
        const int parentLevel = document.paragraphs[paragraph].level - 1;
        std::optional<int> parent;
        for (int index = document.paragraphs[paragraph].target - 1; index >= 0 && !parent; --index) {
            const Typeset::CParagraphTruth& before = document.paragraphs[index];
            if (before.role != Typeset::Role::ListItem || before.level > parentLevel) {
                continue;
            }
            if (before.level < parentLevel) {
                return std::nullopt;
            }
            parent = index;
        }
        if (!parent) {
            return std::nullopt;
        }
        paragraph = *parent;
    }
    return document.paragraphs[paragraph].level == level ? std::optional(paragraph) : std::nullopt;
}

// Two items belong to one tree of lists when both stand under items of one list at the level of the higher of them.
bool IsInTreeOf(const Typeset::CDocument& document, const Typeset::CLineTruth& line, const Typeset::CLineTruth& other)
{
    const int level = std::min(line.paragraph->level, other.paragraph->level);
    const std::optional<int> holder = HolderAt(document, line.line->paragraph, level);
    const std::optional<int> otherHolder = HolderAt(document, other.line->paragraph, level);
    return holder && otherHolder && document.paragraphs[*holder].target == document.paragraphs[*otherHolder].target;
}

// Two items stand under two items of one list at that level.
bool HaveSiblingHoldersAt(const Typeset::CDocument& document, const Typeset::CLineTruth& line,
                          const Typeset::CLineTruth& other, int level)
{
    const std::optional<int> holder = HolderAt(document, line.line->paragraph, level);
    const std::optional<int> otherHolder = HolderAt(document, other.line->paragraph, level);
    return holder && otherHolder && *holder != *otherHolder &&
           document.paragraphs[*holder].target == document.paragraphs[*otherHolder].target;
}

// Where neither the parent nor the item before has a line, or where the move opens an empty node, the line is placed
// against the item placed last, as the tree read so far has it, right or wrong: it must stand as many levels above or
// below that item as the move puts it. At the top of the tree it must be in that item's tree of lists. Under the empty
// node its parent is an item that was not read: a sibling of the item that holds the last one at that level, not that
// item itself, under which a join would put the line.
std::optional<bool> JoinsListTree(const CPartsTruth& truth, const Typeset::CLineTruth& line, bool opensEmptyNode)
{
    const std::optional<Typeset::CLineTruth> last = ItemOf(truth, LastItem);
    if (!last) {
        return std::nullopt;
    }
    const int levelsAbove = truth.Count() - LastBranch - 1;
    if (line.paragraph->level != last->paragraph->level - levelsAbove) {
        return false;
    }
    if (opensEmptyNode) {
        return HaveSiblingHoldersAt(truth.Document(), line, *last, line.paragraph->level - 1);
    }
    return IsInTreeOf(truth.Document(), line, *last);
}

// Above the list the line is right when it stands truly above every item read so far, in their tree of lists; items
// that the truth does not know as items say nothing.
std::optional<bool> IsAboveEveryItem(const CPartsTruth& truth, const Typeset::CLineTruth& line)
{
    bool hasItem = false;
    for (const Typeset::CLineTruth& item : truth.LinesOf(LoweredItems)) {
        if (!item.StartsListItem()) {
            continue;
        }
        hasItem = true;
        if (item.paragraph->level <= line.paragraph->level || !IsInTreeOf(truth.Document(), line, item)) {
            return false;
        }
    }
    return hasItem ? std::optional(true) : std::nullopt;
}

// A move opens an empty node where the node that will hold the line has none and the node at that depth on the branch
// of the item placed last is an item. Beside an empty node there, the move is told from a join at the top after that
// node by the branch: at the top the branch ends with that empty node, under the new one it reaches the line's depth
// with the item below it.
bool OpensEmptyNode(const CPartsTruth& truth, bool relationsHaveLines)
{
    if (truth.Count() <= LastItem || !truth.LinesOf(PlaceItem).empty()) {
        return false;
    }
    const bool besideEmptyNode =
        !relationsHaveLines && truth.Count() > LastBranch && !truth.LinesOf(truth.Count() - 1).empty();
    return !truth.LinesOf(HeadItem).empty() || besideEmptyNode;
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
    const bool knowsTree = truth.Count() > LoweredItems;
    const bool relationsHaveLines = !truth.LinesOf(ParentItem).empty() || !truth.LinesOf(PreviousItem).empty();
    const bool opensEmptyNode = OpensEmptyNode(truth, relationsHaveLines);
    // Below the first level the model is asked about an empty node as about a join at the top, with nearly the same
    // features: labelled by the tree, that question would teach the opposite of the join.
    if (opensEmptyNode && relationsHaveLines) {
        return std::nullopt;
    }
    if (knowsTree && !relationsHaveLines && !opensEmptyNode && !truth.LinesOf(LoweredItems).empty()) {
        return IsAboveEveryItem(truth, *line);
    }
    if (knowsTree && (opensEmptyNode || !relationsHaveLines)) {
        return JoinsListTree(truth, *line, opensEmptyNode);
    }
    // A sibling before it says the most; without one the line must stand one level under its parent.
    if (const std::optional<Typeset::CLineTruth> previous = ItemOf(truth, PreviousItem)) {
        return IsInListOf(*line, *previous) && line->paragraph->level == previous->paragraph->level;
    }
    if (const std::optional<Typeset::CLineTruth> parent = ItemOf(truth, ParentItem)) {
        return IsParentOf(truth.Document(), *parent, *line);
    }
    if (relationsHaveLines) {
        return false;
    }
    return std::nullopt;
}

// Clusters of one formatting may hold a few letters of another where a style run was misread; a cluster with more is
// not one formatting, and its pair teaches nothing.
constexpr double MinFormattingShare = 0.9;

std::optional<bool> HasOneFormatting(const CPartsTruth& truth)
{
    const std::optional<CFormattingShare> first = truth.FormattingOf(0);
    const std::optional<CFormattingShare> second = truth.FormattingOf(1);
    if (!first || !second || first->Share() < MinFormattingShare || second->Share() < MinFormattingShare) {
        return std::nullopt;
    }
    return first->key == second->key;
}

// The document operation takes the documents one at a time, about a second each once it clusters font styles, so its
// stages learn from the first documents only, the scanned ones among them.
constexpr int DocumentOperationDocumentCount = 1200;
// Right-aligned and centred paragraphs of several lines are rare, so the stages of paragraph layout learn from more
// documents.
constexpr int ParagraphLayoutDocumentCount = 2 * DocumentOperationDocumentCount;
// A document of two pages has a break or two to ask about, so the model of breaks needs more of them.
constexpr int BreakDocumentCount = 4 * DocumentOperationDocumentCount;

// The pair features that tell a scope above the paragraphs: paragraph dominance, structure and families are related
// only there.
constexpr std::array<int, 3> ScopeFeatures = {88, 95, 106};
// Below those scopes the truth leaves a share of the pairs of one formatting apart, as a model would, or no such pair
// would be left for the page and batch scopes to join.
constexpr double LowScopeRefusedShare = 0.25;

bool HasFeature(std::span<const Tsl::CUnicodeString> featureNames, std::span<const float> features, int index)
{
    const std::u16string_view name = Lumora::GetPairFeatureInfo(index).name;
    const auto found =
        std::ranges::find_if(featureNames, [name](const Tsl::CUnicodeString& other) { return other == name; });
    return found != featureNames.end() && features[found - featureNames.begin()] > 0;
}

bool IsLowScope(std::span<const Tsl::CUnicodeString> featureNames, std::span<const float> features)
{
    return std::ranges::none_of(ScopeFeatures, [&](int index) { return HasFeature(featureNames, features, index); });
}

// The relations that a scope has show how far up the schedule a pair was asked.
std::string_view MergeScopeOf(std::span<const Tsl::CUnicodeString> featureNames, std::span<const float> features)
{
    const auto& [dominants, structure, families] = ScopeFeatures;
    if (HasFeature(featureNames, features, families)) {
        return "families";
    }
    if (HasFeature(featureNames, features, structure)) {
        return "page structure";
    }
    if (HasFeature(featureNames, features, dominants)) {
        return "paragraph dominants";
    }
    return "lines to blocks";
}

// The same pair is refused whenever it is asked, so that the choice is repeatable and does not depend on threads.
double HashShare(std::span<const float> features)
{
    constexpr std::uint64_t Offset = 14695981039346656037ULL;
    constexpr std::uint64_t Prime = 1099511628211ULL;
    constexpr double Scale = 0x1p-64;
    std::uint64_t hash = Offset;
    for (const float value : features) {
        hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * Prime;
    }
    return static_cast<double>(hash) * Scale;
}

bool MergesSomeAtLowScopes(bool label, std::span<const Tsl::CUnicodeString> featureNames,
                           std::span<const float> features)
{
    return label && (!IsLowScope(featureNames, features) || HashShare(features) >= LowScopeRefusedShare);
}

// A level merges where the odds of one formatting exceed the cost of a wrong merge against a missed one, as the
// models' names say; the emergency levels, asked only when far too many clusters are left, merge more readily still.
CRecipe MergeRecipe(std::u16string_view name, std::u16string_view file, double cost)
{
    static const CForestShape shape = {.treeCount = 300, .depth = 6};
    return {.name = name,
            .files = {file},
            .partsLabel = HasOneFormatting,
            .shape = shape,
            .oracle = MergesSomeAtLowScopes,
            .forest = u"FSMerge",
            .bias = static_cast<float>(-std::log(cost)),
            .scope = MergeScopeOf};
}

// A seed of the running-title search is a running title when every line of it is a header's or a footer's; a line of
// the body, a heading, a footnote or a caption makes it none. Of a partial and a stacked footer both are true, and the
// search keeps the larger of the two.
std::optional<bool> IsRunningTitle(const CPartsTruth& truth)
{
    const std::vector<Typeset::CLineTruth> lines = truth.LinesOf(0);
    if (lines.empty()) {
        return std::nullopt;
    }
    return std::ranges::all_of(lines, [](const Typeset::CLineTruth& line) {
        return line.paragraph->role == Typeset::Role::Header || line.paragraph->role == Typeset::Role::Footer;
    });
}

// A running title shows itself over pages, so these stages read longer documents than the others, of one page to this
// many, so that a lone page and a pair of pages are judged too.
constexpr int RunningTitleDocumentPages = 8;
// Its questions are few in a document and quick to ask, so it learns from more documents than the other stages of the
// document operation.
constexpr int RunningTitleDocumentCount = 3000;

// The series search asks the models whose names begin with "SeriesFinal" in its first pass, and the "SeriesPre" ones
// in its second, which judges every seed again in the light of the first pass's series. A picture is asked about only
// where pictures are looked for, so its models may have no sample and then refuse. The models of a single candidate
// are loaded but never asked.
CStage RunningTitleStage(std::u16string_view pass, bool withIsolated)
{
    constexpr std::u16string_view File = u"Lumora.RunningTitles.pat";
    static const std::vector<std::u16string> names = [] {
        std::vector<std::u16string> made;
        for (const std::u16string_view pass : {u"Final", u"Pre"}) {
            for (const std::u16string_view content : {u"Text", u"Picture"}) {
                for (const std::u16string_view side : {u"Header", u"Footer"}) {
                    made.push_back(u"Series" + std::u16string(pass) + std::u16string(content) + std::u16string(side));
                }
            }
        }
        return made;
    }();
    CStage stage{{}, 1, RunningTitleDocumentCount, RunningTitleDocumentPages};
    for (const std::u16string& name : names) {
        if (name.starts_with(u"Series" + std::u16string(pass))) {
            const bool isPicture = name.find(u"Picture") != std::u16string::npos;
            stage.recipes.push_back({.name = name,
                                     .files = {File},
                                     .partsLabel = IsRunningTitle,
                                     .constantAnswer = isPicture ? std::optional<bool>(false) : std::nullopt});
        }
    }
    if (withIsolated) {
        for (const std::u16string_view name : {u"IsolatedHeader", u"IsolatedFooter"}) {
            stage.recipes.push_back(
                {.name = name, .files = {File}, .partsLabel = IsRunningTitle, .constantAnswer = false});
        }
    }
    return stage;
}

CStage MergeStage()
{
    constexpr std::u16string_view Emergency = u"Lumora.FSEmergency.pat";
    constexpr std::u16string_view Merge = u"Lumora.FSMerge.pat";
    return {{MergeRecipe(u"Emergency1", Emergency, 0.01), MergeRecipe(u"Emergency2", Emergency, 0.02),
             MergeRecipe(u"Emergency3", Emergency, 0.05), MergeRecipe(u"Merge01", Merge, 0.1),
             MergeRecipe(u"Merge03", Merge, 0.3), MergeRecipe(u"Merge1", Merge, 1), MergeRecipe(u"Merge3", Merge, 3),
             MergeRecipe(u"Merge10", Merge, 10), MergeRecipe(u"Merge30", Merge, 30),
             MergeRecipe(u"Merge100", Merge, 100)},
            2,
            DocumentOperationDocumentCount};
}

// A cluster whose letters mix fixed-pitch and proportional faces this evenly has no one pitch to learn.
constexpr double MinPitchShare = 0.35;
constexpr double MaxPitchShare = 0.65;

bool IsFixedPitch(const Typeset::CTextStyle& style)
{
    const Host::CFontFamily* family = Host::FindFontFamily(style.family);
    return family != nullptr && family->fontClass == Host::FontClass::Monospaced;
}

// Class 1 where most of the cluster's letters were set in a fixed-pitch face.
std::optional<bool> IsSetInFixedPitch(const CPartsTruth& truth)
{
    const auto [fixedPitch, letterCount] = truth.CountLetters(0, IsFixedPitch);
    if (letterCount == 0) {
        return std::nullopt;
    }
    const double share = static_cast<double>(fixedPitch) / letterCount;
    if (share > MinPitchShare && share < MaxPitchShare) {
        return std::nullopt;
    }
    return share > MaxPitchShare;
}

CStage MonospaceStage()
{
    constexpr std::u16string_view File = u"Lumora.Monospace.pat";
    static const CForestShape shape = {.treeCount = 200, .depth = 5};
    return {{{.name = u"BigHasMonospace1.", .files = {File}, .partsLabel = IsSetInFixedPitch, .shape = shape},
             {.name = u"SmallHasMonospace8.", .files = {File}, .partsLabel = IsSetInFixedPitch, .shape = shape}},
            1,
            DocumentOperationDocumentCount};
}

// A group of words is letter-spaced when most of its letters were set with added spacing; a few plain letters at its
// ends, where the detector gives it the stretches between words, do not make it plain.
constexpr double MinSpacedShare = 0.5;

std::optional<bool> IsSetLetterSpaced(const CPartsTruth& truth)
{
    const auto [spaced, letterCount] =
        truth.CountLetters(0, [](const Typeset::CTextStyle& style) { return style.letterSpacing > 0; });
    if (letterCount == 0) {
        return std::nullopt;
    }
    return static_cast<double>(spaced) / letterCount > MinSpacedShare;
}

// The detector, which the library runs only when asked, judges a group or two of a few clusters of a document, so
// the model has few samples and small trees.
CStage SpacingStage()
{
    static const CForestShape shape = {.treeCount = 100, .depth = 4};
    return {{{.name = u"Spacing", .files = {u"Lumora.FSSpacing.pat"}, .partsLabel = IsSetLetterSpaced, .shape = shape}},
            1,
            DocumentOperationDocumentCount,
            0,
            true};
}

// The model of a break answers yes, class 1, where the paragraph after it does not go on from the one before: the last
// line before the break and the first after it were set in different paragraphs.
std::optional<bool> EndsAtBreak(const CPartsTruth& truth)
{
    const std::vector<Typeset::CLineTruth> last = truth.LinesOf(0);
    const std::vector<Typeset::CLineTruth> first = truth.LinesOf(1);
    if (last.size() != 1 || first.size() != 1) {
        return std::nullopt;
    }
    return last[0].paragraph != first[0].paragraph;
}

// The one paragraph that every line of a part was set in, and how many of its lines the part holds; nothing for a
// part that mixes paragraphs or that holds no line of the truth.
struct CPartParagraph {
    const Typeset::CParagraphTruth* paragraph = nullptr;
    int lineCount = 0;
};

std::optional<CPartParagraph> ParagraphOf(const CPartsTruth& truth, int part)
{
    const std::vector<Typeset::CLineTruth> lines = truth.LinesOf(part);
    if (lines.empty() || std::ranges::any_of(lines, [&](const Typeset::CLineTruth& line) {
            return line.paragraph != lines[0].paragraph;
        })) {
        return std::nullopt;
    }
    return CPartParagraph{lines[0].paragraph, static_cast<int>(lines.size())};
}

template<Side side>
std::optional<bool> IsSetTo(const CPartsTruth& truth)
{
    const std::optional<CPartParagraph> found = ParagraphOf(truth, 0);
    if (!found) {
        return std::nullopt;
    }
    return SideOf(found->paragraph->format) == side;
}

// A single line does not show whether it would have been stretched.
std::optional<bool> IsJustified(const CPartsTruth& truth)
{
    const std::optional<CPartParagraph> found = ParagraphOf(truth, 0);
    if (!found) {
        return std::nullopt;
    }
    return found->lineCount >= 2 && found->paragraph->format.alignment == Typeset::Alignment::Justified;
}

// Less than half a pixel is no indent.
constexpr double MaxNullIndent = 0.5;

template<Indent indent>
std::optional<bool> IsIndentNull(const CPartsTruth& truth)
{
    const std::optional<CPartParagraph> found = ParagraphOf(truth, 0);
    if (!found) {
        return std::nullopt;
    }
    return std::abs(IndentOf(found->paragraph->format, indent)) < MaxNullIndent;
}

// Two paragraphs go together when they were set alike: to one side, both justified or neither, with equal indents.
std::optional<bool> IsSetAlike(const CPartsTruth& truth)
{
    const std::optional<CPartParagraph> current = ParagraphOf(truth, 0);
    const std::optional<CPartParagraph> reference = ParagraphOf(truth, 1);
    if (!current || !reference) {
        return std::nullopt;
    }
    const Typeset::CParagraphFormat& one = current->paragraph->format;
    const Typeset::CParagraphFormat& other = reference->paragraph->format;
    const auto isJustified = [](const Typeset::CParagraphFormat& format) {
        return format.alignment == Typeset::Alignment::Justified;
    };
    return SideOf(one) == SideOf(other) && isJustified(one) == isJustified(other) &&
           std::ranges::all_of(std::array{Indent::Left, Indent::Right, Indent::FirstLine}, [&](Indent indent) {
               return std::abs(IndentOf(one, indent) - IndentOf(other, indent)) < MaxNullIndent;
           });
}

// A line of a run of paragraphs starts one where it was set as the first line of its paragraph; a line that the
// truth does not know teaches nothing.
std::optional<bool> StartsParagraphOfFlow(const CPartsTruth& truth, int part)
{
    const std::vector<Typeset::CLineTruth> lines = truth.LinesOf(part);
    if (lines.size() != 1) {
        return std::nullopt;
    }
    return lines[0].StartsParagraph();
}

CStage AlignmentStage()
{
    constexpr std::u16string_view File = u"Lumora.ParagraphAlignment.pat";
    return {
        {{.name = u"Alignment_IsLeft_0.5", .files = {File}, .partsLabel = IsSetTo<Side::Left>},
         {.name = u"Alignment_IsCenter_4.", .files = {File}, .partsLabel = IsSetTo<Side::Centre>},
         {.name = u"Alignment_IsRight_0.5", .files = {File}, .partsLabel = IsSetTo<Side::Right>},
         {.name = u"OneLineAlignment_IsLeft_0.25", .files = {File}, .partsLabel = IsSetTo<Side::Left>},
         {.name = u"OneLineAlignment_IsCenter_8.", .files = {File}, .partsLabel = IsSetTo<Side::Centre>},
         {.name = u"OneLineAlignment_IsRight_4.", .files = {File}, .partsLabel = IsSetTo<Side::Right>},
         {.name = u"LeftAlignment_IsJustify_2.", .files = {File}, .partsLabel = IsJustified},
         // Centred text is seldom justified, so this model may see no justified paragraph, or none at all.
         {.name = u"CenterAlignment_IsJustify_4.", .files = {File}, .partsLabel = IsJustified, .constantAnswer = false},
         {.name = u"RightAlignment_IsJustify_0.25",
          .files = {File},
          .partsLabel = IsJustified,
          .constantAnswer = false}},
        1,
        ParagraphLayoutDocumentCount};
}

// The indent models are chosen by the decided alignment. Four of them are never asked, as the measured indent on the
// aligned side is always right, but the file must hold them.
CStage IndentStage()
{
    constexpr std::u16string_view File = u"Lumora.ParagraphIndents.pat";
    const auto recipe = [&](std::u16string_view name, PartsLabelRule label) {
        return CRecipe{.name = name, .files = {File}, .partsLabel = label, .constantAnswer = false};
    };
    return {{recipe(u"LeftAlignment_IsLeftIndentNull_0.125", IsIndentNull<Indent::Left>),
             recipe(u"LeftAlignment_IsRightIndentNull_0.125", IsIndentNull<Indent::Right>),
             recipe(u"LeftAlignment_IsFirstLineIndentNull_1.", IsIndentNull<Indent::FirstLine>),
             recipe(u"CenterAlignment_IsLeftIndentNull_0.5", IsIndentNull<Indent::Left>),
             recipe(u"CenterAlignment_IsRightIndentNull_1.", IsIndentNull<Indent::Right>),
             recipe(u"CenterAlignment_IsFirstLineIndentNull_0.125", IsIndentNull<Indent::FirstLine>),
             recipe(u"RightAlignment_IsLeftIndentNull_0.5", IsIndentNull<Indent::Left>),
             recipe(u"RightAlignment_IsRightIndentNull_0.5", IsIndentNull<Indent::Right>),
             recipe(u"RightAlignment_IsFirstLineIndentNull_1.", IsIndentNull<Indent::FirstLine>)},
            1,
            ParagraphLayoutDocumentCount};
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
        MergeStage(),
        // It judges the clusters that the merges leave, and its answer weighs the faces among which the families of
        // the clusters are chosen.
        MonospaceStage(),
        // It measures the letters against the faces that the formattings chose.
        SpacingStage(),
        // The running titles are found before the list search. The second pass of the series search reads the series
        // that the first accepted.
        RunningTitleStage(u"Final", true),
        RunningTitleStage(u"Pre", false),
        // The moves that the search asks about come from the trees that it has read so far. The first round reads the
        // true trees; the second learns as well from the trees that the search builds with the model of the first.
        {.recipes = {{u"IsChildItem2.", {u"Lumora.SimpleListHypothesis.pat"}, nullptr, JoinsListNode}},
         .roundCount = 2,
         .documentCount = DocumentOperationDocumentCount,
         .learnsEveryRound = true},
        // Each reads the decisions of the one before.
        AlignmentStage(),
        IndentStage(),
        {{{.name = u"ParagraphClusters_8.", .files = {u"Lumora.ParagraphClusters.pat"}, .partsLabel = IsSetAlike}},
         1,
         ParagraphLayoutDocumentCount},
        // Last: it reads all that the other steps of the document wrote into the paragraphs.
        {{{u"OverflowedParagraphs_2.", {u"Lumora.OverflowedParagraphs.pat"}, nullptr, EndsAtBreak}},
         1,
         BreakDocumentCount},
        // Asked in the place of the model of breaks, only where the lines of whole flows are split anew: it reads the
        // paragraphs that all other steps have left.
        {.recipes = {{.name = u"ParagraphsDoclevel",
                      .files = {u"Lumora.ParagraphsDoclevelRNN.pat"},
                      .sequenceLabel = StartsParagraphOfFlow,
                      .network = {.stateSize = 32, .epochCount = 16}}},
         .documentCount = DocumentOperationDocumentCount,
         .splitsFlowsAnew = true},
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
