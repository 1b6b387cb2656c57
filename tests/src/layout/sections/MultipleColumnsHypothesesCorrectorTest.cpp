/*
 * Checks the steps that even out the columns of a layout: widening them to a common width,
 * comparing widths, copying bounds between similar layouts, dropping a narrower column, and
 * testing whether frames cover a place where a column is missing. Most of these are static
 * functions tried on bare column bounds. Correct is run on a whole page hypothesis and changes it
 * in place.
 */
#include "layout/sections/MultipleColumnsHypothesesCorrector.h"

#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using CInterval = CMultipleColumnsHypothesesCorrector::CInterval;

CColumnLayoutHypothesis Columns(const std::vector<CInterval>& extents)
{
    // These columns hold no elements, which makes each of them free for FindNarrowestFreeColumn.
    CColumnLayoutHypothesis layout;
    for (const CInterval& extent : extents) {
        CColumnHypothesis& column = layout.columns.AddNew();
        column.left = extent.left;
        column.right = extent.right;
    }
    return layout;
}

TEST(MultipleColumnsHypothesesCorrector, WidensIntervalsIntoTheRoomBesideThem)
{
    struct CCase {
        std::vector<CInterval> intervals;
        bool isWidened;
        std::vector<CInterval> widened;
    };
    const CCase cases[] = {
        // The first grows to the right up to the gap before the second, the last to the right up to the page.
        {{{100, 400}, {600, 900}}, true, {{100, 500}, {600, 1000}}},
        // Without room on the right, a column grows to the left.
        {{{200, 500}, {600, 900}}, true, {{100, 500}, {600, 1000}}},
        // One column is already wider than the target.
        {{{100, 400}, {500, 1010}}, false, {}},
        // Not room enough on either side.
        {{{20, 300}, {350, 650}}, false, {}},
    };
    for (const CCase& test : cases) {
        Tsl::CArray<CInterval> intervals;
        for (const CInterval& interval : test.intervals) {
            intervals.Add(interval);
        }
        // The target width is 400 and the gap to keep is 100. In the second case the first column
        // ends at 500, exactly 100 before its neighbour, so it takes the missing 100 on its left.
        // In the last case the first column lacks 120, but its neighbour is only 50 away and there
        // are just 20 units down to 0.
        EXPECT_EQ(CMultipleColumnsHypothesesCorrector::WidenIntervals(400, 100, 1100, intervals), test.isWidened);
        // After a refusal the intervals are not compared, so callers should not count on their
        // values then.
        if (test.isWidened) {
            EXPECT_THAT(intervals.Span(), testing::ElementsAreArray(test.widened));
        }
    }
}

TEST(MultipleColumnsHypothesesCorrector, TellsEqualWidthsAndFindsTheNarrowestFreeColumn)
{
    EXPECT_TRUE(CMultipleColumnsHypothesesCorrector::HasEqualColumnWidths(Columns({})));
    // The widths 100 and 86 differ by 14, and 6 x 14 = 84 is still below 86, so they pass as
    // equal.
    EXPECT_TRUE(CMultipleColumnsHypothesesCorrector::HasEqualColumnWidths(Columns({{0, 100}, {200, 286}})));
    // A difference of 20 is not below a sixth of 80.
    const CColumnLayoutHypothesis unequal = Columns({{0, 100}, {200, 280}, {300, 380}});
    EXPECT_FALSE(CMultipleColumnsHypothesesCorrector::HasEqualColumnWidths(unequal));
    // Columns 1 and 2 are both 80 wide; the first of them is returned.
    EXPECT_EQ(CMultipleColumnsHypothesesCorrector::FindNarrowestFreeColumn(unequal), 1);
}

TEST(MultipleColumnsHypothesesCorrector, CopiesBoundsOnlyOntoNestedColumns)
{
    const CColumnLayoutHypothesis source = Columns({{100, 500}, {600, 1000}});
    CColumnLayoutHypothesis nested = Columns({{110, 500}, {600, 990}});
    // Both columns lie within their counterparts, 110..500 in 100..500 and 600..990 in 600..1000,
    // so the outer bounds are taken over.
    CMultipleColumnsHypothesesCorrector::CopyColumnBounds(source, nested);
    EXPECT_EQ(nested.columns[0]->left, 100);
    EXPECT_EQ(nested.columns[1]->right, 1000);

    // A column that reaches out of its counterpart.
    EXPECT_FALSE(CMultipleColumnsHypothesesCorrector::AreColumnsNested(source, Columns({{90, 500}, {600, 1000}})));
}

TEST(MultipleColumnsHypothesesCorrector, ThinsOutTheNarrowerColumnsThatHoldNoMainText)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    Tsl::CPointerArray<CPageStructureHypotheses> pages;
    CPageStructureHypotheses& page = pages.AddNew();
    CSectionHypothesis& section = page.sections.AddNew();
    CColumnLayoutHypothesis& layout = section.layouts.AddNew();
    // This column is 100 wide and empty, the next one 80 wide with a text that is not main text.
    // The difference of 20 is too large for equal widths.
    layout.columns.AddNew(CColumnHypothesis{100, 200, 0, 0, {}});
    layout.columns.AddNew(CColumnHypothesis{300, 380, 0, 0, {&ElementOf(document.Page(0), "Alpha")}});
    CMultipleColumnsHypothesesCorrector::Correct(pages);
    ASSERT_EQ(layout.columns.Size(), 1);
    // Width decides, not content: the empty column stays, and Alpha is kept as a frame element.
    EXPECT_EQ(layout.columns[0]->left, 100);
    EXPECT_THAT(Words(layout.frameElements.Span()), ElementsAre("Alpha"));
}

TEST(MultipleColumnsHypothesesCorrector, CoversAMissingColumnOnlyWithFramesOverMostOfIt)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    const CBriefPage& page = document.Page(0);
    CColumnLayoutHypothesis layout;
    EXPECT_FALSE(CMultipleColumnsHypothesesCorrector::AreFramesCovering(Tsl::CRect(0, 0, 10, 10), layout));
    CBriefPageElement& picture = *page.GetElements().back();
    CStructureHypotheses::AddFrameElement(layout, picture);
    const Tsl::CRect& rect = picture.GetRect();
    EXPECT_TRUE(CMultipleColumnsHypothesesCorrector::AreFramesCovering(rect, layout));
    // The added 1 makes up for the rounding of the division, so the picture covers just under four
    // fifths of the rectangle. At a width of 400 it covers 400 of 501.
    const Tsl::CRect wider(rect.left, rect.top, rect.right + rect.Width() / 4 + 1, rect.bottom);
    EXPECT_FALSE(CMultipleColumnsHypothesesCorrector::AreFramesCovering(wider, layout));
}

} // namespace
} // namespace Lumora
