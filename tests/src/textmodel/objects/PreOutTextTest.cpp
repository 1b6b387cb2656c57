/*
 * Checks how a text and its paragraphs stay in order while lines are split off, inserted and
 * appended. Paragraphs divide the lines among them without gaps, and each line has its own stretch
 * of the host text, so most tests compare paragraph sizes, host characters and host indices
 * together. The last test groups texts by the table their cells belong to. Both suite names stand
 * for the same fixture.
 */
#include "tests/src/textmodel/HandMadeText.h"

#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/TextTable.h"

namespace Lumora {
namespace {

using PreOutText = CHandMadeTextTest;
using PreOutParagraph = CHandMadeTextTest;
using testing::ElementsAre;
using Tsl::CRect;

std::vector<int> ParagraphSizesOf(const IPreOutText& text)
{
    std::vector<int> sizes;
    for (const IPreOutParagraph& paragraph : text.Paragraphs()) {
        sizes.push_back(paragraph.GetLineCount());
    }
    return sizes;
}

// The left edge counts as hidden when enough lines are beside something: three of five are enough,
// two of five are not. Different kinds add up, so a line with edge letters and one beside an
// object hide two of four. Three lines that are all beside the cut-out count as free, whereas two
// such lines do not.
TEST_F(PreOutParagraph, TellsWhenObstaclesHideItsLeftEdge)
{
    constexpr LineFlags Free;
    constexpr LineFlags CutOut = LineFlag::BesideLeftCutOut;
    constexpr LineFlags DropCap = LineFlag::LeadingEdgeLetters;
    const struct {
        std::vector<LineFlags> lines;
        bool isBesideObstacle;
        bool isBesideCutOut;
    } cases[] = {
        {{Free, LineFlag::BesideRightCutOut}, false, false},
        {{CutOut, CutOut}, true, true},
        {{CutOut, CutOut, CutOut}, false, false},
        {{CutOut | DropCap, CutOut, CutOut}, true, false},
        {{CutOut, CutOut, CutOut, Free, Free}, true, true},
        {{CutOut, CutOut, Free, Free, Free}, false, false},
        {{DropCap, LineFlag::BesideLeftObject, Free, Free}, true, false},
    };
    for (const auto& [lines, isBesideObstacle, isBesideCutOut] : cases) {
        SCOPED_TRACE(testing::PrintToString(lines));
        // The text gets as many lines "a" as the case has flags.
        IPreOutParagraph& paragraph = MakeText({lines.size(), u"a"}).GetParagraph(0);
        for (int index = 0; index < paragraph.GetLineCount(); ++index) {
            paragraph.GetLine(index).SetFlags(lines[index]);
        }
        EXPECT_EQ(paragraph.IsBesideLeftObstacle(), isBesideObstacle);
        EXPECT_EQ(paragraph.IsBesideLeftCutOut(), isBesideCutOut);
    }
}

TEST_F(PreOutParagraph, TurnsItsOwnTabsWithItsDirection)
{
    CPreOutText& text = MakeText({u"a\tb", u"c\td"});
    text.SplitParagraph(0, 1, {});
    // The direction is set to true twice, because a setter that merely swapped the ends of the
    // tabs would turn them back the second time. The first line belongs to the other paragraph and
    // must keep its tab start of 110.
    for (const bool isRightToLeft : {true, true, false}) {
        text.GetParagraph(1).SetRightToLeft(isRightToLeft);
        EXPECT_EQ(text.GetLine(0).GetWord(1).GetTabStart(), 110);
        EXPECT_EQ(text.GetLine(1).GetWord(1).GetTabStart(), isRightToLeft ? 120 : 110);
        EXPECT_EQ(text.GetLine(1).GetWord(1).GetTabEnd(), isRightToLeft ? 110 : 120);
    }
}

TEST_F(PreOutParagraph, RefusesALineOfAnotherText)
{
    IPreOutParagraph& paragraph = MakeText({u"a"}).GetParagraph(0);
    // Both lines are at index 0 of their texts, so only the owner of the line tells them apart.
    EXPECT_THROW(paragraph.ReplaceLine(0, &MakeText({u"b"}).GetLine(0)), Tsl::CInternalError);
}

TEST_F(PreOutText, ASplitCopiesAllButTheFlagsAndTheDropCapital)
{
    CPreOutText& text = MakeText({u"a", u"b", u"cd"});
    IPreOutParagraph& head = text.GetParagraph(0);
    head.SetAlignment(PreOutAlignment::Center);
    head.SetDropCapRecord({1, {100, 100, 110, 120}});
    EXPECT_THROW(text.SplitParagraph(0, 0, {}), Tsl::CInternalError);
    EXPECT_THROW(text.SplitParagraph(0, 3, {}), Tsl::CInternalError);
    text.SplitParagraph(0, 1, ParagraphFlag::Classified);

    EXPECT_THAT(ParagraphSizesOf(text), ElementsAre(1, 2));
    // The head keeps its own flags, and the tail gets only those passed in. A copied StartOfText
    // would mark a second start, and a copied drop capital would name a letter in a line the tail
    // does not have.
    EXPECT_EQ(head.GetFlags(), ParagraphFlag::StartOfText);
    const IPreOutParagraph& tail = text.GetParagraph(1);
    EXPECT_EQ(tail.GetFlags(), ParagraphFlag::Classified);
    EXPECT_EQ(tail.GetAlignment(), PreOutAlignment::Center);
    EXPECT_EQ(tail.GetDropCapRecord(), CDropCapRecord());
    EXPECT_EQ(tail.ImageRect(), CRect(100, 130, 120, 180));
}

// The text has the paragraphs {a, b} and {c}. At 1 and 3 the new line follows a line of a
// paragraph that it can extend. At 0 and 2 it comes in front of a paragraph's first line and
// becomes a paragraph of its own. In these cases the place argument makes no difference to the
// result.
TEST_F(PreOutText, AnEmptyLineJoinsAParagraphUnlessItComesInFrontOfOne)
{
    const struct {
        int lineIndex;
        std::u16string hostChars;
        std::vector<int> paragraphSizes;
    } cases[] = {{0, u"\na\nb\nc\n", {1, 2, 1}},
                 {1, u"a\n\nb\nc\n", {3, 1}},
                 {2, u"a\nb\n\nc\n", {2, 1, 1}},
                 {3, u"a\nb\nc\n\n", {2, 2}}};
    for (const auto& [lineIndex, hostChars, paragraphSizes] : cases) {
        for (const EmptyLinePlace place : {EmptyLinePlace::AfterPreviousLine, EmptyLinePlace::BeforeNextLine}) {
            // Each pass needs a new text, since the insertion changes it.
            CPreOutText& text = MakeText({u"a", u"b", u"c"});
            text.SplitParagraph(0, 2, {});
            const IPreOutLine& line = text.InsertEmptyLine(lineIndex, place, 77);
            EXPECT_EQ(text.FindLine(line), lineIndex);
            EXPECT_EQ(line.GetBaseline(), 77);
            // Each line before the new one has a letter and a break, two host characters.
            EXPECT_THAT(HostIndicesOf(line), ElementsAre(2 * lineIndex));
            EXPECT_EQ(HostCharsOf(text), hostChars);
            EXPECT_EQ(ParagraphSizesOf(text), paragraphSizes);
        }
    }
}

TEST_F(PreOutText, WithoutLinesItGetsItsFirstParagraphFromAnEmptyLine)
{
    CPreOutText& text = MakeEmptyText();
    // A paragraph cannot be empty, so one cannot be made before there is a line.
    EXPECT_THROW(text.CreateSingleParagraph(), Tsl::CInternalError);
    text.InsertEmptyLine(0, EmptyLinePlace::AfterPreviousLine, 0);
    EXPECT_THAT(ParagraphSizesOf(text), ElementsAre(1));
    EXPECT_EQ(HostCharsOf(text), u"\n");
}

TEST_F(PreOutText, AppendingTakesOverLinesParagraphsAndCharactersOnce)
{
    CPreOutText& text = MakeText({u"ab"});
    CPreOutText& other = MakeText({u"c\td", u"e"}, {100, 200});
    other.SplitParagraph(0, 1, ParagraphFlag::Classified);
    other.GetParagraph(1).SetLeftIndent(25);
    // The appended lines come behind the three host characters of "ab" and its break. "c\td" and
    // its break take 3 to 6, which leaves 7 and 8 for e and its break.
    text.Append(other);

    EXPECT_EQ(HostCharsOf(text), u"ab\nc\td\ne\n");
    EXPECT_THAT(HostIndicesOf(text.GetLine(2)), ElementsAre(7, 8));
    EXPECT_THAT(ParagraphSizesOf(text), ElementsAre(1, 1, 1));
    EXPECT_EQ(text.GetParagraph(2).GetLeftIndent(), 25);
    EXPECT_EQ(text.GetParagraph(2).GetFlags(), ParagraphFlag::Classified);
    EXPECT_EQ(text.ImageRect(), CRect(100, 100, 130, 250));
    // The region also covers the gap between the two texts, from 120 to 200.
    EXPECT_TRUE(text.GetRegion().Contains(CRect(100, 100, 120, 250)));
    // The first call took the contents of the other text, so it cannot be appended again.
    EXPECT_THROW(MakeText({u"f"}).Append(other), Tsl::CInternalError);
}

TEST_F(PreOutText, WithoutLinesItBecomesTheTextThatIsAppended)
{
    CPreOutText& text = MakeEmptyText();
    text.Append(MakeText({u"ab"}));
    // The empty text has no paragraph of its own, so the appended one becomes its first and the
    // host indices start at 0.
    EXPECT_THAT(HostIndicesOf(text.GetParagraph(0).GetLine(0)), ElementsAre(0, 1, 2));
    EXPECT_EQ(text.GetRegion().GetBoundingRect(), CRect(100, 100, 120, 120));
}

TEST_F(PreOutText, CellsAreCollectedTableByTableFromTheEnd)
{
    const auto& x = page->AddTable({0, 10, 20}, {0, 10});
    const auto& y = page->AddTable({0, 10}, {20, 30});
    TextLayout::ITextTable& element = page->GetElementStore().CreateTable(x.GetId());
    element.SetGrid(std::array{1}, std::array{1});
    TextLayout::ITextTableCell& outputCell = element.AddCell({0, 0, 1, 1});
    // The cell texts all share one output cell, even the one from table y, so only the host cell
    // can tell the tables apart.
    const auto makeCell = [&](const DocumentProcessing::CTableCell& cell) {
        return &MakeEmptyText({.hostCell = &cell, .hostTableCell = &outputCell});
    };
    const Tsl::CArray<IPreOutText*> all{makeCell(x.GetCells()[0]), makeCell(y.GetCells()[0]), makeCell(x.GetCells()[1]),
                                        &MakeEmptyText()};

    Tsl::CArray<IPreOutText*> texts = all;
    Tsl::CArray<IPreOutText*> group;
    // The search runs from the end. It passes over the text without a cell and meets a cell of x,
    // and then takes all cells of x, last one first. Those leave the list, the next call finds y,
    // and the third finds no cell and returns false, leaving the text without a cell in place.
    EXPECT_TRUE(CollectTrailingSameTextItems(texts, group));
    EXPECT_THAT(group, ElementsAre(all[2], all[0]));
    EXPECT_TRUE(CollectTrailingSameTextItems(texts, group));
    EXPECT_THAT(group, ElementsAre(all[1]));
    EXPECT_FALSE(CollectTrailingSameTextItems(texts, group));
    EXPECT_THAT(texts, ElementsAre(all[3]));
}

} // namespace
} // namespace Lumora
