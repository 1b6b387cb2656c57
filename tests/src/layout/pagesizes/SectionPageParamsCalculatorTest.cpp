#include "layout/pagesizes/SectionPageParamsCalculator.h"

#include <gmock/gmock.h>

using namespace Lumora;

namespace {

struct CExpandCase {
    int imageExtent;
    int first;
    int second;
    int target;
    int expectedFirst;
    int expectedSecond;
};

class SectionPageParams : public testing::Test {
protected:
    /// A page of 10000 x 20000 units at 7200 dots per inch, so that pixels are units.
    CPageSectionsGeometry& AddPage(int index, const Tsl::CRect& content)
    {
        auto& page = pages.AddNew();
        page.page = {index, 7200, {10000, 20000}, 0, true, {}};
        series.pages.Add(&page);
        series.contentRects.Add(content);
        series.contentSize = content.Size();
        return page;
    }

    CSectionPageParams Calculate(Tsl::CSize paper, bool isMirrored = false)
    {
        CSectionPageParams entry;
        CSectionPageParamsCalculator(series, paper, isMirrored, entry).Calculate();
        return entry;
    }

    Tsl::CPointerArray<CPageSectionsGeometry> pages;
    CDocumentPrimarySection section;
    CPageSizeClusterSection series{&section};
};

} // namespace

TEST(SectionPageParamsExpand, SharesTheGrowthByTheFreeImageSpace)
{
    const CExpandCase cases[] = {
        // 100 free before and 300 after: a quarter of the growth goes before.
        {1000, 100, 700, 800, 50, 850},
        // Touching the far edge: all of it goes before.
        {1000, 300, 1000, 900, 100, 1000},
        // No room on either side: the second side takes the larger half.
        {600, 0, 600, 605, -2, 603},
        // Only room after.
        {1000, 0, 500, 700, 0, 700},
        // Wider than the image: what the image lacks is shared evenly.
        {1000, 100, 700, 1400, -200, 1200},
    };
    for (const CExpandCase& test : cases) {
        int first = test.first;
        int second = test.second;
        CSectionPageParamsCalculator::Expand(test.imageExtent, test.target, first, second);
        EXPECT_EQ(first, test.expectedFirst) << test.first << ".." << test.second << " to " << test.target;
        EXPECT_EQ(second, test.expectedSecond) << test.first << ".." << test.second << " to " << test.target;
    }
}

TEST_F(SectionPageParams, MarginsAndContentMakeUpThePaper)
{
    AddPage(0, {1000, 2000, 9000, 18000});
    AddPage(1, {1200, 2200, 9200, 18200});
    const CSectionPageParams entry = Calculate({9600, 17000});

    const CSectionMargins& margins = entry.margins;
    EXPECT_EQ(margins.left + 8000 + margins.right, 9600);
    EXPECT_EQ(margins.top + 16000 + margins.bottom, 17000);
    ASSERT_EQ(entry.paperRects.Size(), 2);
    EXPECT_EQ(entry.paperRects[1],
              (Tsl::CRect{1200 - margins.left, 2200 - margins.top, 9200 + margins.right, 18200 + margins.bottom}));
}

TEST_F(SectionPageParams, OnePageThatEndsItsPageIsBalancedAboveTheFooter)
{
    AddPage(0, {1000, 1000, 9000, 16000});
    section.endsPage = true;
    // The page leaves 1000 above and 4000 below the content; the paper takes all of it.
    CSectionPageParams entry = Calculate({10000, 20000});
    EXPECT_EQ(entry.margins.top, 1000);
    EXPECT_EQ(entry.margins.bottom, 1000);
    EXPECT_EQ(entry.extraOffset, 3000);
    EXPECT_EQ(entry.paperRects[0].bottom, 20000);

    pages[0]->footerRect = {1000, 17000, 9000, 17500};
    entry = Calculate({10000, 20000});
    EXPECT_EQ(entry.extraOffset, 1000);
    EXPECT_EQ(entry.margins.bottom, 3000);

    section.endsPage = false;
    EXPECT_EQ(Calculate({10000, 20000}).extraOffset, 0);
}

TEST_F(SectionPageParams, AveragedMarginsBelowTheirMinimumAreRaised)
{
    // A header 3000 above the content on the first page needs a top margin of 3000; the mean of the two pages gives
    // less, on paper that holds the content with every minimum.
    AddPage(0, {1000, 3000, 9000, 19000});
    AddPage(2, {1000, 0, 9000, 16000});
    series.margins.top = 3000;
    const CSectionPageParams entry = Calculate({8000, 19000});
    EXPECT_EQ(entry.margins.top, 3000);
    EXPECT_EQ(entry.margins.bottom, 0);
}

TEST_F(SectionPageParams, FacingPagesExchangeTheSidesOnOddPages)
{
    AddPage(0, {3000, 2000, 9000, 18000});
    AddPage(1, {1000, 2000, 7000, 18000});
    const CSectionPageParams entry = Calculate({10000, 20000}, true);
    EXPECT_EQ(entry.margins.left, 3000);
    EXPECT_EQ(entry.margins.right, 1000);
    EXPECT_EQ(entry.paperRects[1].left, 0);
    EXPECT_EQ(entry.paperRects[1].right, 10000);
}

TEST_F(SectionPageParams, FacingPapersKeepTheRoomEachPageNeedsBesideItsContent)
{
    // A running title reaches 2500 right of the content on the even page and 1500 left of it on the odd one; on
    // facing pages both fall to the margin that the odd page turns to its left.
    AddPage(0, {3000, 2000, 7000, 18000});
    AddPage(1, {3000, 2000, 7000, 18000});
    series.margins.evenRight = 2500;
    series.margins.oddLeft = 1500;
    const CSectionPageParams entry = Calculate({8000, 20000}, true);
    EXPECT_GE(entry.paperRects[0].right, 7000 + 2500);
    EXPECT_LE(entry.paperRects[1].left, 3000 - 1500);
    EXPECT_EQ(entry.paperRects[0].Width(), 8000);
    EXPECT_EQ(entry.paperRects[1].Width(), 8000);
}
