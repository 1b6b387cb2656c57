#include "tools/train/DocumentTruth.h"

#include "fontstyles/merge/FSPairFeatureInfo.h"
#include "tools/train/Recipes.h"
#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/generator/Generator.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <optional>
#include <set>

namespace Train {
namespace {

using Typeset::CPrintedLetter;
using Typeset::CPrintedLine;

// Parts given by boxes on pages, as an analysis of the document operation gives them.
struct CBoxParts final : Lumora::IClassifiedParts {
    std::vector<std::vector<std::pair<std::int32_t, Tsl::CRect>>> parts;
    std::map<int, Lumora::CStoredLetters> stored;

    int Count() const override { return static_cast<int>(parts.size()); }
    std::optional<Lumora::CStoredLetters> StoredLetters(int part) const override
    {
        const auto found = stored.find(part);
        return found != stored.end() ? std::optional(found->second) : std::nullopt;
    }
    void ForEachBox(int part, const CBoxVisitor& visit) const override
    {
        for (const auto& [page, box] : parts.at(part)) {
            visit(page, box);
        }
    }
};

std::vector<const CPrintedLine*> LinesOf(const Typeset::CDocument& document, int page)
{
    std::vector<const CPrintedLine*> lines;
    for (const Typeset::CPrintedText* text : document.pages[page].print.Texts()) {
        for (const CPrintedLine& line : text->lines) {
            lines.push_back(&line);
        }
    }
    return lines;
}

std::vector<const CPrintedLetter*> LettersOf(const CPrintedLine& line)
{
    std::vector<const CPrintedLetter*> letters;
    for (const Typeset::CPrintedWord& word : line.words) {
        for (const CPrintedLetter& letter : word.letters) {
            letters.push_back(&letter);
        }
    }
    return letters;
}

TEST(PartsTruth, GivesAPartTheFormattingOfMostOfItsLettersWhateverTheirUnderlinesSpacingAndColours)
{
    Typeset::CDocument document;
    document.pages.push_back({Typeset::CPageBuilder()
                                  .Text({100, 100},
                                        {"plain <u>under</u> <color=FF0000>red</color> "
                                         "<spacing=2>wide</spacing> <b>bold</b> <sup>up</sup>"},
                                        {.family = "Times New Roman", .size = 12})
                                  .Print()});
    constexpr std::int32_t PageId = 7;
    const std::int32_t pageIds[] = {PageId};
    const CDocumentTruth truth(document, pageIds);
    const auto words = LinesOf(document, 0).at(0)->words;
    ASSERT_EQ(words.size(), 6);

    const auto boxesOf = [&](std::initializer_list<int> wordIndexes) {
        std::vector<std::pair<std::int32_t, Tsl::CRect>> boxes;
        for (const int index : wordIndexes) {
            for (const CPrintedLetter& letter : words[index].letters) {
                boxes.emplace_back(PageId, letter.Box());
            }
        }
        return boxes;
    };
    CBoxParts parts;
    parts.parts = {boxesOf({0, 1, 2, 3}), boxesOf({0, 4}), boxesOf({4, 5}), {{PageId + 1, words[0].Box()}}, {}};
    const CPartsTruth partsTruth(truth, parts);

    const auto plain = partsTruth.FormattingOf(0);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->letterCount, 17);
    EXPECT_EQ(plain->Share(), 1);
    EXPECT_EQ(plain->key, Typeset::CFormattingKey(words[0].letters[0].style));
    EXPECT_FALSE(plain->key.isBold);

    const auto mixed = partsTruth.FormattingOf(1);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->count, 5) << "plain letters are the most";
    EXPECT_EQ(mixed->letterCount, 9);
    EXPECT_NE(partsTruth.FormattingOf(2)->key, plain->key) << "bold and raised letters differ from plain ones";
    EXPECT_NE(partsTruth.FormattingOf(2)->key, Typeset::CFormattingKey(words[5].letters[0].style));
    EXPECT_FALSE(partsTruth.FormattingOf(3)) << "no such page";
    EXPECT_FALSE(partsTruth.FormattingOf(4));
}

TEST(PartsTruth, FindsALetterFromAGrownOrShrunkBoxAndNoneFarAway)
{
    Typeset::CDocument document;
    document.pages.push_back({Typeset::CPageBuilder().Text({100, 100}, {"ab <size=30>C</size>"}).Print()});
    const Typeset::CPageTruth truth(document, 0);
    const auto letters = LettersOf(*LinesOf(document, 0).at(0));
    ASSERT_EQ(letters.size(), 3);
    for (const CPrintedLetter* letter : letters) {
        const Tsl::CRect box = letter->Box();
        EXPECT_EQ(truth.LetterAt(box), letter);
        EXPECT_EQ(truth.LetterAt({box.left - 3, box.top - 3, box.right + 3, box.bottom + 3}), letter);
        const Tsl::CPoint centre = box.CenterPoint();
        EXPECT_EQ(truth.LetterAt({centre.x - 1, centre.y - 1, centre.x + 1, centre.y + 1}), letter);
    }
    EXPECT_EQ(truth.LetterAt({2000, 2000, 2010, 2010}), nullptr);
}

TEST(MergeRecipe, LabelsPairsOfClustersByTheFormattingsOfMostOfTheirLetters)
{
    Typeset::CDocument document;
    document.pages.push_back(
        {Typeset::CPageBuilder()
             .Text({100, 100}, {"plain <u>under</u> <b>bold</b> <b>strong</b> plain"}, {.family = "Arial", .size = 11})
             .Print()});
    document.pages.push_back(
        {Typeset::CPageBuilder().Text({100, 100}, {"<b>heavy</b>"}, {.family = "Arial", .size = 11}).Print()});
    const std::int32_t pageIds[] = {1, 2};
    const CDocumentTruth truth(document, pageIds);
    const auto words = LinesOf(document, 0).at(0)->words;
    const auto boxesOf = [&](std::initializer_list<int> wordIndexes) {
        std::vector<std::pair<std::int32_t, Tsl::CRect>> boxes;
        for (const int index : wordIndexes) {
            for (const CPrintedLetter& letter : words[index].letters) {
                boxes.emplace_back(1, letter.Box());
            }
        }
        return boxes;
    };
    const Lumora::CStoredLetters storedBold{
        .key = 1000000000,
        .pageIds = {2},
        .charCounts = {{u'h', 1}, {u'e', 1}, {u'a', 1}, {u'v', 1}, {u'y', 1}, {u' ', 3}}};
    struct CCase {
        std::vector<std::pair<std::int32_t, Tsl::CRect>> first;
        std::vector<std::pair<std::int32_t, Tsl::CRect>> second;
        bool isSecondStored;
        std::optional<bool> label;
    };
    const CCase cases[] = {
        {boxesOf({0}), boxesOf({1, 4}), false, true},         // an underline is no formatting of its own
        {boxesOf({0}), boxesOf({2, 3}), false, false},        // bold is
        {boxesOf({0, 2}), boxesOf({4}), false, std::nullopt}, // a cluster of two formattings teaches nothing
        {boxesOf({2}), {}, true, true},                       // a stored cluster is known by its characters
        {boxesOf({0}), {}, true, false},
        {{}, boxesOf({4}), false, std::nullopt},
    };
    for (const CCase& test : cases) {
        CBoxParts parts;
        parts.parts = {test.first, test.second};
        if (test.isSecondStored) {
            parts.stored[1] = storedBold;
        }
        for (const std::u16string_view model : {u"Merge100", u"Emergency1"}) {
            EXPECT_EQ(GetRecipe(model).partsLabel(CPartsTruth(truth, parts)), test.label)
                << &test - cases << ' ' << Tsl::ToUtf8(model);
        }
    }
}

TEST(MergeRecipe, LeavesSomePairsOfOneFormattingApartBelowThePageInTheFirstRound)
{
    const CRecipe& recipe = GetRecipe(u"Merge10");
    const Tsl::CArray<Tsl::CUnicodeString> names = {Tsl::CUnicodeString(Lumora::GetPairFeatureInfo(0).name),
                                                    Tsl::CUnicodeString(Lumora::GetPairFeatureInfo(95).name)};
    int refusedLow = 0;
    int refusedHigh = 0;
    constexpr int PairCount = 400;
    for (int pair = 0; pair < PairCount; ++pair) {
        const std::array<float, 2> low = {static_cast<float>(pair), 0};
        const std::array<float, 2> high = {static_cast<float>(pair), 1};
        refusedLow += recipe.oracle(true, names, low) ? 0 : 1;
        refusedHigh += recipe.oracle(true, names, high) ? 0 : 1;
        EXPECT_FALSE(recipe.oracle(false, names, low));
        EXPECT_EQ(recipe.oracle(true, names, low), recipe.oracle(true, names, low)) << "the same pair, the same answer";
    }
    EXPECT_EQ(refusedHigh, 0);
    EXPECT_GT(refusedLow, PairCount / 8);
    EXPECT_LT(refusedLow, PairCount / 2);
}

// A generated document whose first page has a list of at least two levels.
struct CListDocument {
    Typeset::CDocument document;
    std::vector<const CPrintedLine*> items;
};

CListDocument FindListDocument()
{
    for (int seed = 0;; ++seed) {
        CListDocument found{Typeset::GenerateDocument(seed, {.pageCount = 1, .genre = Typeset::Genre::Contract})};
        std::set<int> levels;
        for (const CPrintedLine* line : LinesOf(found.document, 0)) {
            const Typeset::CParagraphTruth& paragraph = found.document.paragraphs[line->paragraph];
            if (paragraph.role == Typeset::Role::ListItem && line->indexInParagraph == 0) {
                found.items.push_back(line);
                levels.insert(paragraph.level);
            }
        }
        if (levels.size() > 1) {
            return found;
        }
    }
}

TEST(ListTreeRecipe, JoinsALineToTheItemsOfItsOwnListAndLevel)
{
    const CListDocument list = FindListDocument();
    const std::int32_t pageIds[] = {1};
    const CDocumentTruth truth(list.document, pageIds);
    const auto levelOf = [&](const CPrintedLine* line) { return list.document.paragraphs[line->paragraph].level; };
    const auto label = [&](const CPrintedLine* line, const CPrintedLine* parent, const CPrintedLine* previous) {
        CBoxParts parts;
        for (const CPrintedLine* part : {line, parent, previous}) {
            auto& boxes = parts.parts.emplace_back();
            if (part != nullptr) {
                boxes.emplace_back(1, part->Box());
            }
        }
        return GetRecipe(u"IsChildItem2.").partsLabel(CPartsTruth(truth, parts));
    };

    int checked = 0;
    for (std::size_t index = 1; index < list.items.size(); ++index) {
        const CPrintedLine* item = list.items[index];
        const CPrintedLine* before = list.items[index - 1];
        if (levelOf(item) == levelOf(before)) {
            EXPECT_EQ(label(item, nullptr, before), true) << item->Text();
            ++checked;
        } else if (levelOf(item) == levelOf(before) + 1) {
            EXPECT_EQ(label(item, before, nullptr), true) << item->Text();
            EXPECT_EQ(label(item, nullptr, before), false) << item->Text();
            ++checked;
        }
    }
    EXPECT_GT(checked, 1);
    const std::vector<const CPrintedLine*> lines = LinesOf(list.document, 0);
    const auto body = std::ranges::find_if(lines, [&](const CPrintedLine* line) {
        return list.document.paragraphs[line->paragraph].role == Typeset::Role::Body;
    });
    ASSERT_NE(body, lines.end());
    EXPECT_EQ(label(*body, nullptr, list.items[0]), false) << "not an item";
    EXPECT_EQ(label(list.items[0], nullptr, nullptr), std::nullopt) << "nothing to join";
}

// The list tree's label of a move whose parts are the boxes of these lines; null for a part without a line. Where
// the move knows the tree, the items that it sets below the line make one part after the item placed last, the sixth.
std::optional<bool> ListMoveLabel(const CDocumentTruth& truth, const std::vector<const CPrintedLine*>& parts,
                                  const std::vector<const CPrintedLine*>& lowered = {})
{
    constexpr std::size_t LoweredPart = 6;
    CBoxParts boxes;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index == LoweredPart) {
            auto& loweredBoxes = boxes.parts.emplace_back();
            for (const CPrintedLine* item : lowered) {
                loweredBoxes.emplace_back(1, item->Box());
            }
        }
        auto& partBoxes = boxes.parts.emplace_back();
        if (parts[index] != nullptr) {
            partBoxes.emplace_back(1, parts[index]->Box());
        }
    }
    if (parts.size() == LoweredPart) {
        boxes.parts.emplace_back();
    }
    return GetRecipe(u"IsChildItem2.").partsLabel(CPartsTruth(truth, boxes));
}

// The first lines of the list items on the first page of the document, in order.
std::vector<const CPrintedLine*> ListItemLines(const Typeset::CDocument& document)
{
    std::vector<const CPrintedLine*> items;
    for (const CPrintedLine* line : LinesOf(document, 0)) {
        if (document.paragraphs[line->paragraph].role == Typeset::Role::ListItem && line->indexInParagraph == 0) {
            items.push_back(line);
        }
    }
    return items;
}

// Four items of one list on the first page of a generated document: two at one level, the second of which holds the
// third a level down, and a fourth back at the first level.
struct CNestedItems {
    Typeset::CDocument document;
    const CPrintedLine* first = nullptr;
    const CPrintedLine* parent = nullptr;
    const CPrintedLine* child = nullptr;
    const CPrintedLine* after = nullptr;
};

CNestedItems FindNestedItems()
{
    for (int seed = 0;; ++seed) {
        CNestedItems found{Typeset::GenerateDocument(seed, {.pageCount = 1, .genre = Typeset::Genre::Contract})};
        const std::vector<const CPrintedLine*> items = ListItemLines(found.document);
        const auto paragraphOf = [&](const CPrintedLine* line) { return found.document.paragraphs[line->paragraph]; };
        for (std::size_t index = 0; index + 3 < items.size(); ++index) {
            const auto& first = paragraphOf(items[index]);
            const auto& parent = paragraphOf(items[index + 1]);
            const auto& child = paragraphOf(items[index + 2]);
            const auto& after = paragraphOf(items[index + 3]);
            if (first.target == parent.target && first.level == parent.level && child.level == parent.level + 1 &&
                after.target == parent.target && after.level == parent.level) {
                found.first = items[index];
                found.parent = items[index + 1];
                found.child = items[index + 2];
                found.after = items[index + 3];
                return found;
            }
        }
    }
}

// The moves whose parent and item before have no line are labelled by where they put the line in the tree.
TEST(ListTreeRecipe, LabelsTheMovesAboveAListAndUnderAnEmptyNodeByTheTree)
{
    const CNestedItems items = FindNestedItems();
    const std::int32_t pageIds[] = {1};
    const CDocumentTruth truth(items.document, pageIds);
    // The line, its parent, the item before it, the node that will hold it, the node at that depth on the branch of
    // the item placed last, that item, and the branch from it up to the line's depth; null for a node without a line.
    // Above the list, all the items read so far go a level below the line.
    const auto label = [&](const std::vector<const CPrintedLine*>& parts,
                           const std::vector<const CPrintedLine*>& lowered = {}) {
        return ListMoveLabel(truth, parts, lowered);
    };
    const CPrintedLine* const none = nullptr;
    const CPrintedLine* const child = items.child;
    const CPrintedLine* const parent = items.parent;

    // Above a list of the nested item alone, or at the top after it under an empty node: the next item stands there.
    EXPECT_EQ(label({items.after, none, none, none, none, child, child, none}, {child}), true);
    EXPECT_EQ(label({items.after, none, none, none, none, child, child, none}), true);
    // Above a list that already holds its parent, two levels over the nested item, it does not.
    EXPECT_EQ(label({items.after, none, none, none, none, child, child, parent, none}, {parent, child}), false);
    // Nor where the list read so far has the nested item beside its parent: the item placed last is a level below the
    // line, but the parent would be too.
    EXPECT_EQ(label({items.after, none, none, none, none, child, child, none}, {parent, child}), false);
    // Under an empty node beside its own parent the nested item is wrong: it belongs under the parent itself.
    EXPECT_EQ(label({child, none, none, none, parent, parent}), false);
    // Beside an earlier item of the list, whose next item, its parent, was not read, the empty node is right.
    EXPECT_EQ(label({child, none, none, none, items.first, items.first}), true);
    // Not an item of that tree or level: the item after is not one level under the item before.
    EXPECT_EQ(label({items.after, none, none, none, items.first, items.first}), false);
    // The relations with lines keep their own rule: the next item follows the parent at its level.
    EXPECT_EQ(label({items.after, none, parent, none, none, child, child}), true);
    // Where the tree read so far has put the parent under the first item, the item after belongs beside the parent
    // there, under the first item, and not under an empty node beside it.
    EXPECT_EQ(label({items.after, none, none, none, items.first, parent, parent}), false);
    // Below the first level the empty node is asked about as a join at the top would be: no label.
    EXPECT_EQ(label({items.after, none, items.first, none, parent, child, child}), std::nullopt);
}

// Items in a row on the first page of a generated document at the given levels over the first's; those at the first's
// level are of its list.
std::pair<Typeset::CDocument, std::vector<const CPrintedLine*>> FindItemsAtLevels(const std::vector<int>& levels)
{
    for (int seed = 0;; ++seed) {
        Typeset::CDocument document =
            Typeset::GenerateDocument(seed, {.pageCount = 1, .genre = Typeset::Genre::Contract});
        const std::vector<const CPrintedLine*> items = ListItemLines(document);
        for (std::size_t start = 0; start + levels.size() <= items.size(); ++start) {
            const auto matches = [&](std::size_t index) {
                const Typeset::CParagraphTruth& first = document.paragraphs[items[start]->paragraph];
                const Typeset::CParagraphTruth& item = document.paragraphs[items[start + index]->paragraph];
                return item.level == first.level + levels[index] && (levels[index] != 0 || item.target == first.target);
            };
            bool all = true;
            for (std::size_t index = 0; index < levels.size() && all; ++index) {
                all = matches(index);
            }
            if (all) {
                std::vector<const CPrintedLine*> found(items.begin() + static_cast<std::ptrdiff_t>(start),
                                                       items.begin() +
                                                           static_cast<std::ptrdiff_t>(start + levels.size()));
                return {std::move(document), std::move(found)};
            }
        }
    }
}

// An item with two nested items, then another of its list with one: a, a1, a2, b, b1. The moves under an empty node
// are right only where the item that the empty node stands for was not read.
TEST(ListTreeRecipe, LabelsAnEmptyNodeRightOnlyForAParentThatWasNotRead)
{
    const auto [document, items] = FindItemsAtLevels({0, 1, 1, 0, 1});
    const CPrintedLine* const a = items[0];
    const CPrintedLine* const a1 = items[1];
    const CPrintedLine* const a2 = items[2];
    const CPrintedLine* const b1 = items[4];
    const CPrintedLine* const none = nullptr;
    const std::int32_t pageIds[] = {1};
    const CDocumentTruth truth(document, pageIds);
    const auto label = [&](const std::vector<const CPrintedLine*>& parts,
                           const std::vector<const CPrintedLine*>& lowered = {}) {
        return ListMoveLabel(truth, parts, lowered);
    };

    // Above a list read from a1, whose parent a was missed, b stands over both of a's items.
    EXPECT_EQ(label({items[3], none, none, none, none, a2, a2, none}, {a1, a2}), true);
    // The line, the root, the empty node before it, the empty node that will hold it, the node beside that, the item
    // placed last and its branch from the line's depth.
    // Beside a, which holds a1, b was not read, so b1 stands under an empty node.
    EXPECT_EQ(label({b1, none, none, none, a, a1, a1}), true);
    // a2 belongs under a, beside a1.
    EXPECT_EQ(label({a2, none, none, none, a, a1, a1}), false);
    // Beside an empty node that holds a1, a new empty node for a2 is wrong: it goes under the empty node with a1.
    EXPECT_EQ(label({a2, none, none, none, none, a1, a1}), false);
    // For b1 the empty node beside the one with a1 stands for b.
    EXPECT_EQ(label({b1, none, none, none, none, a1, a1}), true);
    // At the top after the empty node with a1, the level of a is right for b, not for b1.
    EXPECT_EQ(label({items[3], none, none, none, none, a1, a1, none}), true);
    EXPECT_EQ(label({b1, none, none, none, none, a1, a1, none}), false);
}

} // namespace
} // namespace Train

namespace Train {
namespace {

// Three paragraphs of a page with their true formats: justified, set to the right, and indented on its first line;
// each question is about the lines of one paragraph, or of two.
class ParagraphLayoutRecipes : public testing::Test {
protected:
    ParagraphLayoutRecipes()
    {
        const Typeset::CTexts texts = {"The harbour master keeps a record of every vessel that enters the port.",
                                       "Readings are taken twice a day and written down in the same book.",
                                       "The book is kept in the office by the harbour gate, for all to read."};
        Typeset::CPageBuilder builder;
        for (int index = 0; index < static_cast<int>(texts.size()); ++index) {
            builder.Paragraphs({300, 300 + 400 * index}, {texts[index]}, {.width = 900});
        }
        document.pages.push_back({builder.Print()});
        // A page of the builder knows no paragraphs; here each text is one.
        const std::vector<Typeset::CPrintedText*> printed = document.pages[0].print.Texts();
        for (int index = 0; index < static_cast<int>(printed.size()); ++index) {
            for (CPrintedLine& line : printed[index]->lines) {
                line.paragraph = index;
                linesOf[index].push_back(&line);
            }
        }
        document.paragraphs.resize(linesOf.size());
        document.paragraphs[0].format = {.alignment = Typeset::Alignment::Justified};
        document.paragraphs[1].format = {.alignment = Typeset::Alignment::End};
        document.paragraphs[2].format = {.alignment = Typeset::Alignment::Start, .firstLineIndent = 60};
    }

    // The label of the model for the lines of the paragraphs, each list one part; a line is named by its index.
    std::optional<bool> Label(std::u16string_view model,
                              const std::vector<std::vector<std::pair<int, int>>>& parts) const
    {
        const std::int32_t pageIds[] = {1};
        const CDocumentTruth truth(document, pageIds);
        CBoxParts boxes;
        for (const auto& part : parts) {
            auto& own = boxes.parts.emplace_back();
            for (const auto& [paragraph, line] : part) {
                own.emplace_back(1, linesOf.at(paragraph).at(line)->Box());
            }
        }
        return GetRecipe(model).partsLabel(CPartsTruth(truth, boxes));
    }
    std::vector<std::pair<int, int>> Whole(int paragraph) const
    {
        std::vector<std::pair<int, int>> lines;
        lines.reserve(linesOf.at(paragraph).size());
        for (int line = 0; line < static_cast<int>(linesOf.at(paragraph).size()); ++line) {
            lines.emplace_back(paragraph, line);
        }
        return lines;
    }

    Typeset::CDocument document;
    std::map<int, std::vector<const CPrintedLine*>> linesOf;
};

TEST_F(ParagraphLayoutRecipes, LabelAParagraphBySideJustificationAndIndents)
{
    ASSERT_EQ(linesOf.size(), 3U);
    ASSERT_GE(linesOf.at(0).size(), 2U);
    // Justified text is set to the side where its lines start.
    EXPECT_EQ(Label(u"Alignment_IsLeft_0.5", {Whole(0)}), true);
    EXPECT_EQ(Label(u"Alignment_IsLeft_0.5", {Whole(1)}), false);
    EXPECT_EQ(Label(u"Alignment_IsRight_0.5", {Whole(1)}), true);
    EXPECT_EQ(Label(u"LeftAlignment_IsJustify_2.", {Whole(0)}), true);
    // One line does not show that it would be stretched.
    EXPECT_EQ(Label(u"LeftAlignment_IsJustify_2.", {{{0, 0}}}), false);
    EXPECT_EQ(Label(u"LeftAlignment_IsRightIndentNull_0.125", {Whole(2)}), true);
    EXPECT_EQ(Label(u"LeftAlignment_IsFirstLineIndentNull_1.", {Whole(2)}), false);
    // Lines of two paragraphs teach nothing.
    EXPECT_EQ(Label(u"Alignment_IsLeft_0.5", {{{0, 0}, {1, 0}}}), std::nullopt);
}

TEST_F(ParagraphLayoutRecipes, GroupParagraphsSetAlike)
{
    document.paragraphs[1].format = document.paragraphs[0].format;
    EXPECT_EQ(Label(u"ParagraphClusters_8.", {Whole(1), Whole(0)}), true);
    EXPECT_EQ(Label(u"ParagraphClusters_8.", {Whole(2), Whole(0)}), false);
    document.paragraphs[1].format.firstLineIndent = 60;
    EXPECT_EQ(Label(u"ParagraphClusters_8.", {Whole(1), Whole(2)}), false) << "justified or not";
}

} // namespace
} // namespace Train
