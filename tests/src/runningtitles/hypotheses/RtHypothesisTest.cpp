/*
 * Checks how a CRtHypothesis is made from the blocks of an analysed page and how two of them
 * combine, side by side with a tab between or stacked line over line. Each fixture lays out one
 * page, and its tests address the blocks by index, turn them into candidates and compare the text
 * with the data kept beside it: tab fields, character marks, unit and line starts, rectangles.
 * Candidates refer to the page's own elements, so the document has to outlive them. Pictures,
 * refused constructor arguments and a tab already present in the page are covered at the end.
 */
#include "runningtitles/hypotheses/RtHypothesis.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace Lumora {
namespace {

using testing::ElementsAre;

// The blocks of one page, each one line unless said otherwise, and candidates made of whole blocks.
class RtHypothesisTest : public testing::Test {
protected:
    // Lays out and analyses the page before a test body runs. Derived fixtures differ in nothing
    // but the builder they pass and their helpers.
    explicit RtHypothesisTest(const Typeset::CPageBuilder& builder) : document({Analysed(builder.Build())}) {}

    // The index counts blocks in the order in which the fixture adds them. If the analysis joins
    // two of them, the list is shorter than the fixture expects, and the last index throws here
    // instead of reading past the end.
    CBriefPageElement& Element(int index) const
    {
        const auto elements = document.Page(0).GetElements();
        if (index >= static_cast<int>(elements.size())) {
            throw std::out_of_range("the page operation joined some blocks");
        }
        return *elements[index];
    }
    // The unit runs from paragraph 0 to the paragraph count, so it covers the block whatever its
    // length. The block is asked for its text, so this is for text blocks; pictures have a
    // constructor of their own.
    CRtHypothesis Whole(int element, bool isHeader, int separator = CRtHypothesis::NoSeparator) const
    {
        CBriefPageElement& block = Element(element);
        return {{&block, 0, block.GetText()->GetParagraphCount()}, isHeader, separator, false, false};
    }

    // Gives one entry per tab character and none for other characters: a run of two equal tabs
    // adds its alignment twice, so the result does not depend on how the runs are split.
    static std::vector<RtTabAlignment> TabAlignments(const CRtHypothesis& hypothesis)
    {
        std::vector<RtTabAlignment> alignments;
        for (const auto& run : hypothesis.GetTabFields().Runs()) {
            if (run.value.IsTab()) {
                alignments.insert(alignments.end(), static_cast<std::size_t>(run.length), run.value.alignment);
            }
        }
        return alignments;
    }
    static std::vector<int> UnitStarts(const CRtHypothesis& hypothesis)
    {
        return {hypothesis.GetUnitStarts().begin(), hypothesis.GetUnitStarts().end()};
    }

    // Owns the elements that Element() hands out and that candidates point to.
    CBriefDocumentOfPages document;
};

// Three parts of a header side by side, a body, and a footer of two lines above the page number.
class SideBySideParts : public RtHypothesisTest {
protected:
    // Indices follow the calls: 0 to 2 are the header's parts from left to right, 3 is the body, 4
    // the two-line footer and 5 the page number.
    SideBySideParts()
        : RtHypothesisTest(Typeset::CPageBuilder()
                               .Text({300, 200}, {"Chapter 1"})
                               .Text({1100, 200}, {"Boats"})
                               .Text({2000, 200}, {"12"})
                               .Text({300, 600}, {"The harbour master keeps a record", "of every vessel."})
                               .Text({300, 3000}, {"A", "B"})
                               .Text({1100, 3200}, {"7"}))
    {
    }
};

TEST_F(SideBySideParts, EveryLineEndsInALineFeedAndTheRunsCoverTheText)
{
    const CRtHypothesis footer = Whole(4, false);
    EXPECT_EQ(footer.GetText(), u"A\nB\n");
    // "A\nB\n" has four characters with its line feeds, and the tab fields and the marks must
    // cover every one of them. The second line starts at 2, after "A" and its line feed.
    EXPECT_EQ(footer.GetTabFields().Size(), 4);
    EXPECT_EQ(footer.GetCharMarks().Size(), 4);
    EXPECT_THAT(footer.GetLineStarts(), ElementsAre(0, 2));
    EXPECT_EQ(footer.GetLinesType(), RtLinesType::OneUnit);
    // One unit of the page rectangle is 24 units here: a left edge at 300 becomes 7200.
    EXPECT_EQ(footer.GetRect7200().left, footer.GetRect().left * 24);
    EXPECT_EQ(footer.GetFontAttributes().letterCount, 4);
}

TEST_F(SideBySideParts, APartOnTheRightFollowsATabWhicheverIsMergedIntoWhich)
{
    const CRtHypothesis left = Whole(0, true);
    const CRtHypothesis right = Whole(1, true);
    for (const bool leftTakesRight : {true, false}) {
        // Works on a copy, so that left and right keep their own measures for the comparisons
        // below and for the second round.
        CRtHypothesis merged = leftTakesRight ? left : right;
        ASSERT_TRUE(merged.MergeHorizontally(leftTakesRight ? right : left));
        // The left part's line feed gives way to the tab: "Chapter 1" fills 0 to 8, the tab is 9,
        // "Boats" starts at 10 and the final line feed is 15, which makes 16 characters.
        EXPECT_EQ(merged.GetText(), u"Chapter 1\tBoats\n");
        EXPECT_EQ(merged.GetLinesType(), RtLinesType::SideBySide);
        EXPECT_THAT(UnitStarts(merged), ElementsAre(0, 10));
        EXPECT_EQ(&merged.GetUnits()[1].GetElement(), &Element(1));
        EXPECT_EQ(merged.GetTabFields().Size(), 16);
        EXPECT_EQ(merged.GetCharMarks().Size(), 16);

        // Positions in a tab field are measured from the left edge of the merged candidate: the
        // tab starts where the left part ends, and its span is the extent of the right part.
        const CRtTabField& tab = merged.GetTabFields()[9];
        const int mergedLeft = left.GetRect7200().left;
        EXPECT_EQ(tab.tabPosition, left.GetRect7200().right - mergedLeft);
        EXPECT_EQ(tab.spanStart, right.GetRect7200().left - mergedLeft);
        EXPECT_EQ(tab.spanEnd, right.GetRect7200().right - mergedLeft);
        EXPECT_THAT(TabAlignments(merged), ElementsAre(RtTabAlignment::Right));
        EXPECT_EQ(merged.GetRect(), left.GetRect() | right.GetRect());
        // Character 11 is the "o" of "Boats": the second unit starts at 10, so the offset in it is
        // 1.
        EXPECT_EQ(merged.LocateTextPosition(11).unitIndex, 1);
        EXPECT_EQ(merged.LocateTextPosition(11).offset, 1);
    }
}

TEST_F(SideBySideParts, OfThreePartsTheMiddleOneIsCentredAndTheLastRightAligned)
{
    // Begins with the middle part so that the second merge puts text in front of what is already
    // merged. That moves the left edge and the unit starts, and the tab stored by the first merge
    // has to move with them.
    CRtHypothesis header = Whole(1, true);
    ASSERT_TRUE(header.MergeHorizontally(Whole(2, true)));
    ASSERT_TRUE(header.MergeHorizontally(Whole(0, true)));
    EXPECT_EQ(header.GetText(), u"Chapter 1\tBoats\t12\n");
    EXPECT_THAT(UnitStarts(header), ElementsAre(0, 10, 16));
    EXPECT_THAT(TabAlignments(header), ElementsAre(RtTabAlignment::Center, RtTabAlignment::Right));
    // The tab that was first measured from the middle part is measured from the merged left edge now.
    const int shift = Whole(1, true).GetRect7200().left - header.GetRect7200().left;
    // The tab before "12" has index 15: 9 characters, a tab and the 5 of "Boats" come before it.
    // Its first position was the width of "Boats"; the shift adds the way from the new left edge
    // to "Boats".
    EXPECT_EQ(header.GetTabFields()[15].tabPosition,
              Whole(1, true).GetRect7200().right - Whole(1, true).GetRect7200().left + shift);
}

TEST_F(SideBySideParts, OnlyOneLineTextsOfOneSideWithNothingBetweenThemMerge)
{
    // The pairs are a header with a footer, one line with two lines, and two lines with one.
    EXPECT_FALSE(Whole(0, true).CanMergeHorizontally(Whole(2, false)));
    EXPECT_FALSE(Whole(0, true).CanMergeHorizontally(Whole(3, true)));
    EXPECT_FALSE(Whole(4, false).CanMergeHorizontally(Whole(5, false)));
    // The block in the middle stands in the way of the two outer ones.
    EXPECT_FALSE(Whole(0, true).CanMergeHorizontally(Whole(2, true)));
    CRtHypothesis refused = Whole(0, true);
    // The page number is passed as a header of one line here, so the refusal comes from where it
    // stands on the page. A refused merge returns false and must leave the candidate as it was.
    EXPECT_FALSE(refused.MergeHorizontally(Whole(5, true)));
    EXPECT_EQ(refused.GetText(), u"Chapter 1\n");
    EXPECT_EQ(refused.GetLinesType(), RtLinesType::OneUnit);
}

// A header, the line below it at a gap of about one line height, and one far from it; the same over a footer.
class StackedLines : public RtHypothesisTest {
protected:
    // Indices run down the page. In the header 0 is the line at the edge, 1 the near and 2 the far
    // one; the footer mirrors this with 5, 4 and 3.
    StackedLines()
        : RtHypothesisTest(Typeset::CPageBuilder()
                               .Text({300, 200}, {"Annual report"})
                               .Text({300, 380}, {"Harbour"}, {.size = 24})
                               .Text({300, 560}, {"Far below"})
                               .Text({300, 2700}, {"Far above"})
                               .Text({300, 3000}, {"Notes"}, {.size = 24})
                               .Text({300, 3160}, {"7"}))
    {
    }
};

TEST_F(StackedLines, AHeaderTakesTheLineBelowAndAFooterTheLineAboveWithinTwoAndAHalfHeights)
{
    for (const auto& [edge, near, far, isHeader] : {std::tuple(0, 1, 2, true), std::tuple(5, 4, 3, false)}) {
        const CRtHypothesis nearLine = Whole(near, isHeader);
        const CRtHypothesis farLine = Whole(far, isHeader);
        const CRtHypothesis edgeLine = Whole(edge, isHeader);
        // Measured from the edge line inwards, down for a header and up for a footer, so that the
        // gap is positive on both sides.
        const int nearGap = isHeader ? nearLine.GetRect7200().top - edgeLine.GetRect7200().bottom
                                     : edgeLine.GetRect7200().top - nearLine.GetRect7200().bottom;
        // Twice the gap against five times the height keeps the factor 2.5 in whole numbers: a
        // height of 100 allows a gap of 250. This checks the layout itself, before the
        // expectations that rest on it.
        ASSERT_LE(nearGap * 2, 5 * nearLine.GetRect7200().Height());
        EXPECT_TRUE(edgeLine.CanAttachVertically(nearLine)) << isHeader;
        EXPECT_FALSE(edgeLine.CanAttachVertically(farLine)) << isHeader;
        // The line nearer to the edge of the page is the one that takes the other.
        EXPECT_FALSE(nearLine.CanAttachVertically(edgeLine)) << "the wrong way round";
    }
}

TEST_F(StackedLines, AStackedFooterPutsTheLineAboveFirstAndLocatesItsCharactersInTheirUnits)
{
    CRtHypothesis footer = Whole(5, false);
    // The lower line is the one that takes, yet the attached line comes first in the text and in
    // the units, because text runs from top to bottom.
    ASSERT_TRUE(footer.AttachVertically(Whole(4, false)));
    EXPECT_EQ(footer.GetText(), u"Notes\n7\n");
    EXPECT_EQ(footer.GetLinesType(), RtLinesType::Stacked);
    // Line starts count from the start of their own unit, so both are 0; the footer made of one
    // block has 0 and 2.
    EXPECT_THAT(footer.GetLineStarts(), ElementsAre(0, 0));
    EXPECT_EQ(&footer.GetUnits()[0].GetElement(), &Element(4));
    EXPECT_EQ(footer.GetCharMarks().Size(), 8);
    EXPECT_EQ(footer.GetRect(), Whole(4, false).GetRect() | Whole(5, false).GetRect());

    // "Notes" and its line feed fill 0 to 5, so character 6 is the "7" at the start of the second
    // unit. Character 5, the line feed, still belongs to the first.
    const auto second = footer.LocateTextPosition(6);
    EXPECT_EQ(second.unitIndex, 1);
    EXPECT_EQ(second.lineIndex, 0);
    EXPECT_EQ(second.offset, 0);
    EXPECT_EQ(footer.LocateTextPosition(5).offset, 5);
    EXPECT_FALSE(footer.CanMergeHorizontally(Whole(3, false)));
}

TEST_F(StackedLines, ACandidateWithARuleTakesOnlyALineWithOneAndThenBordersOnItsRule)
{
    // No rule is drawn on this page. The candidate just carries the index, which has to differ
    // from NoSeparator.
    constexpr int rule = 4;
    EXPECT_FALSE(Whole(0, true, rule).CanAttachVertically(Whole(1, true)));
    CRtHypothesis header = Whole(0, true);
    ASSERT_TRUE(header.AttachVertically(Whole(1, true, rule)));
    // The rule came with the attached line, which is now the inner one, so its index passes to the
    // whole candidate.
    EXPECT_EQ(header.GetSeparatorIndex(), rule);
    EXPECT_EQ(header.GetText(), u"Annual report\nHarbour\n");
}

// A picture in the header beside a line of text.
class PictureCandidate : public RtHypothesisTest {
protected:
    PictureCandidate()
        : RtHypothesisTest(Typeset::CPageBuilder().Picture({300, 200, 500, 260}).Text({600, 200}, {"Report"}))
    {
    }

    // Looks the element up by type, so the tests do not depend on whether the picture or the text
    // comes first.
    CBriefPageElement& Picture() const
    {
        for (CBriefPageElement* element : document.Page(0).GetElements()) {
            if (element->GetType() == TextLayout::PageElementType::Picture) {
                return *element;
            }
        }
        throw std::logic_error("no picture");
    }
    CBriefPageElement& Text() const
    {
        for (CBriefPageElement* element : document.Page(0).GetElements()) {
            if (element->GetType() == TextLayout::PageElementType::Text) {
                return *element;
            }
        }
        throw std::logic_error("no text");
    }
};

TEST_F(PictureCandidate, APictureHasNoTextAndNeverJoinsAnother)
{
    const CRtHypothesis picture(Picture(), true, false, false);
    const CRtHypothesis text({&Text(), 0, 1}, true, CRtHypothesis::NoSeparator, false, false);
    EXPECT_EQ(picture.GetContentType(), RtContentType::Picture);
    EXPECT_EQ(picture.GetText(), u"");
    EXPECT_EQ(picture.GetRect(), Picture().GetRect());
    Tsl::CArray<CBriefPageElement*> elements;
    picture.GetElements(elements);
    EXPECT_THAT(elements, ElementsAre(&Picture()));
    // Both directions are tried, since a refusal by one candidate does not prove that the other
    // refuses too.
    EXPECT_FALSE(picture.CanMergeHorizontally(text));
    EXPECT_FALSE(text.CanMergeHorizontally(picture));
    EXPECT_FALSE(text.CanAttachVertically(picture));
}

TEST_F(PictureCandidate, AnElementOfTheWrongKindOrARunBeyondItsTextIsAnInternalError)
{
    EXPECT_THROW(CRtHypothesis(Text(), true, false, false), Tsl::CInternalError);
    EXPECT_THROW(CRtTextUnit(&Picture(), 0, 1), Tsl::CInternalError);
    // The whole paragraph count is accepted elsewhere in these tests, so one more is the first
    // length beyond the text. An empty run is refused as well.
    EXPECT_THROW(CRtTextUnit(&Text(), 0, Text().GetText()->GetParagraphCount() + 1), Tsl::CInternalError);
    EXPECT_THROW(CRtTextUnit(&Text(), 0, 0), Tsl::CInternalError);
    EXPECT_THROW(CRtTextUnit(nullptr, 0, 1), Tsl::CInternalError);
}

TEST(RtHypothesisTabs, ATabOfThePageKeepsItsStopAndTheExtentOfTheTextAfterIt)
{
    const CBriefDocumentOfPages document(
        {Analysed(Typeset::CPageBuilder()
                      .Text({300, 200}, {"Report\t7"}, {.tabs = {{1200, Typeset::TabAlignment::End, ' '}}})
                      .Build())});
    CBriefPageElement& element = *document.Page(0).GetElements()[0];
    const CRtHypothesis header({&element, 0, 1}, true, CRtHypothesis::NoSeparator, true, false);
    ASSERT_EQ(header.GetText(), u"Report\t7\n");
    const CBriefTab& record = element.GetText()->GetTabs()[0];
    // Character 6 is the tab, right after "Report". Its neighbours 5 and 7 must carry no tab, as
    // checked at the end.
    const CRtTabField& tab = header.GetTabFields()[6];
    EXPECT_EQ(tab.tabPosition, record.tabOffset);
    // The analysis may record the stop as a left or a right one, and the check below handles both.
    // A centred stop would lie on neither end of the span.
    ASSERT_NE(record.stop.alignment, TextLayout::TabAlignment::Center);
    // The cast needs the two enumerations to give the same number to the same alignment.
    EXPECT_EQ(tab.alignment, static_cast<RtTabAlignment>(record.stop.alignment));
    // The text after the tab ends at a right stop and starts at a left one, with the width of the "7".
    const int stop = record.stop.alignment == TextLayout::TabAlignment::End ? tab.spanEnd : tab.spanStart;
    EXPECT_EQ(stop, record.stop.position);
    // The bounds are 10 and 40 page units, at 24 to the unit: wide enough for one digit in any
    // likely measure, too narrow for "Report" to be included.
    EXPECT_GT(tab.spanEnd - tab.spanStart, 10 * 24);
    EXPECT_LT(tab.spanEnd - tab.spanStart, 40 * 24);
    EXPECT_FALSE(header.GetTabFields()[5].IsTab());
    EXPECT_FALSE(header.GetTabFields()[7].IsTab());
}

} // namespace
} // namespace Lumora
