/*
 * Checks how the content rectangles of a section's pages are brought to a common size and kept
 * clear of running titles. The fixture builds page records by hand, and Find runs the finder over
 * them, returning one rectangle per page in the order the pages were added.
 */
#include "layout/pagesizes/ContentSizeFinder.h"

#include <gmock/gmock.h>

using namespace Lumora;
using testing::Each;
using testing::ElementsAre;
using testing::Property;

namespace {

class ContentSize : public testing::Test {
protected:
    /// A page of 60000 x 80000 units with one section.
    CPageSectionsGeometry& AddPage(const Tsl::CRect& sectionRect, int columnCount = 1)
    {
        auto& page = pages.AddNew();
        // At 7200 dots per inch a pixel equals a unit, so sizes can be written directly in units.
        page.page = {pages.Size() - 1, 7200, {60000, 80000}, 0, true, {}};
        auto& info = page.sections.AddNew();
        info.geometry = &page;
        for (int i = 0; i < columnCount; ++i) {
            info.columnBounds.Add({sectionRect.left, sectionRect.right});
        }
        // Without columns the content rectangle stays empty and only the section rectangle tells
        // where the page has something.
        info.contentRect = columnCount > 0 ? sectionRect : Tsl::CRect{};
        info.sectionRect = sectionRect;
        page.AddSectionRects(sectionRect, info.contentRect);
        section.pages.Add({page.page.index, 0});
        return page;
    }

    const Tsl::CArray<Tsl::CRect>& Find()
    {
        Tsl::CArray<const CPageSectionsGeometry*> records;
        for (const CPageSectionsGeometry* page : pages) {
            records.Add(page);
        }
        CContentSizeFinder finder(section, result, records.Span());
        finder.Find();
        // Margins are gathered from the rectangles that Find has just settled, so the order
        // matters.
        finder.AccumulateMarginsByParity();
        return result.contentRects;
    }

    Tsl::CPointerArray<CPageSectionsGeometry> pages;
    CDocumentPrimarySection section;
    CPageSizeClusterSection result{&section};
};

} // namespace

// The header's bottom 1000 plus 500 gives 1500, and the footer's top 5200 less 500 gives 4700.
TEST_F(ContentSize, PageWithoutColumnsKeepsClearOfItsRunningTitles)
{
    CPageSectionsGeometry& page = AddPage({1000, 600, 5000, 5000}, 0);
    page.headerRect = {1000, 500, 5000, 1000};
    page.footerRect = {1000, 5200, 5000, 5400};
    // 1500 to 4700, then the bottom grows by its gap to the footer.
    EXPECT_THAT(Find(), ElementsAre(Tsl::CRect{1000, 1500, 5000, 5200}));
}

TEST_F(ContentSize, TitleToContentGapsOfSeveralPagesBecomeTheSmallest)
{
    const int gaps[] = {800, 300, 1200};
    for (const int gap : gaps) {
        CPageSectionsGeometry& page = AddPage({1000, 2000 + gap, 9000, 50000});
        page.headerRect = {1000, 1000, 9000, 2000};
        // AddPage records only the section's rectangles, so the header is joined to the whole
        // rectangle here.
        page.wholeRect |= page.headerRect;
    }
    const auto& rects = Find();
    // The headers end at 2000 and the smallest gap is 300, hence 2300 on each page; the margin of
    // 1300 is the distance from the header's top at 1000.
    EXPECT_THAT(rects, Each(testing::Field(&Tsl::CRect::top, 2300)));
    EXPECT_THAT(rects, Each(Property(&Tsl::CRect::Height, rects[0].Height())));
    EXPECT_EQ(result.margins.top, 1300);
}

TEST_F(ContentSize, NarrowerPagesWidenTowardsTheRight)
{
    AddPage({1000, 2000, 9005, 50000});
    AddPage({1000, 2000, 9000, 50000});
    const auto& rects = Find();
    // The second page lacks 5 units of width: 2 go to the left and the larger remainder, 3, to the
    // right.
    EXPECT_EQ(rects[1].left, 998);
    EXPECT_EQ(rects[1].right, 9003);
}
