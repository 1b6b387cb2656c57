/*
 * Checks how sections of consecutive pages are joined into series when their columns agree. The
 * fixture keeps the page records and a flat list of their sections in page order; SeriesSizes runs
 * the finder over that list and leaves the series in a member for closer checks.
 */
#include "layout/pagesizes/PageSectionSeriesFinder.h"

#include <gmock/gmock.h>

using namespace Lumora;
using testing::ElementsAre;

namespace {

class PageSeries : public testing::Test {
protected:
    /// A page of 60000 x 80000 units with one section of these columns.
    CPageSectionInfo& AddPage(int index, std::initializer_list<CColumnEntry> columns)
    {
        auto& page = pages.AddNew();
        page.page = {index, 7200, {60000, 80000}, 0, true, {}};
        auto& info = page.sections.AddNew();
        info.geometry = &page;
        info.columnBounds = CColumnEntries(columns);
        info.hasColumnElements = true;
        // The content covers half the width and half the height of the page, which makes 25
        // percent.
        info.contentRect = {0, 0, 30000, 40000};
        infos.Add(&info);
        return info;
    }

    std::vector<int> SeriesSizes()
    {
        CPageSectionSeriesFinder::FindSeries(infos.Span(), series);
        std::vector<int> sizes;
        for (const CPageSeries* one : series) {
            sizes.push_back(one->items.Size());
        }
        return sizes;
    }

    Tsl::CPointerArray<CPageSectionsGeometry> pages;
    Tsl::CArray<CPageSectionInfo*> infos;
    Tsl::CPointerArray<CPageSeries> series;
};

struct CWidthCase {
    int lastWidth;
    int nextWidth;
    bool isSame;
};

} // namespace

TEST_F(PageSeries, ColumnWidthsAgreeWithinTheirTolerance)
{
    // A difference of 1100 is accepted at a width of 20000 but refused at 8000, so the tolerance
    // depends on the width of the column.
    const CWidthCase cases[] = {{20000, 20900, true}, {20000, 21100, true}, {8000, 9100, false}};
    for (const CWidthCase& test : cases) {
        // The list points into the page records, so it is emptied before they are destroyed.
        infos.DeleteAll();
        pages.DeleteAll();
        const CPageSectionInfo& last = AddPage(0, {{0, test.lastWidth}});
        const CPageSectionInfo& next = AddPage(1, {{0, test.nextWidth}});
        EXPECT_EQ(CPageSectionSeriesFinder::HaveSameColumns(last, next, {}, {}, false), test.isSame)
            << test.lastWidth << " and " << test.nextWidth;
    }
}

TEST_F(PageSeries, GapsAgreeWithinASixthOfTheColumn)
{
    // A sixth of 3000 is 500. The gaps are 1000, 1500 and 1501, so the second page just passes and
    // the third just fails; equal widths leave the gap to decide.
    const CPageSectionInfo& last = AddPage(0, {{0, 3000}, {4000, 7000}});
    const CPageSectionInfo& near = AddPage(1, {{0, 3000}, {4500, 7500}});
    const CPageSectionInfo& far = AddPage(2, {{0, 3000}, {4501, 7501}});
    EXPECT_TRUE(CPageSectionSeriesFinder::HaveSameColumns(last, near, {}, {}, false));
    EXPECT_FALSE(CPageSectionSeriesFinder::HaveSameColumns(last, far, {}, {}, false));
}

TEST_F(PageSeries, ConsecutivePagesWithOneLayoutFormOneSeries)
{
    AddPage(0, {{0, 20000}, {22000, 42000}});
    AddPage(1, {{0, 20000}, {22000, 42000}});
    AddPage(2, {{0, 42000}});
    EXPECT_THAT(SeriesSizes(), ElementsAre(2, 1));
    EXPECT_EQ(infos[0]->next, infos[1]);
    EXPECT_EQ(series[0]->distinctPages, 2);
    // Coverage is summed over the pages of the series, 25 for each.
    EXPECT_EQ(series[0]->coverage, 2 * 25);
}

TEST_F(PageSeries, ASkippedPageEndsTheSeries)
{
    AddPage(0, {{0, 42000}});
    // The columns are identical, so only the missing index 1 can separate the pages.
    AddPage(2, {{0, 42000}});
    EXPECT_THAT(SeriesSizes(), ElementsAre(1, 1));
}

TEST_F(PageSeries, AHeadingAboveColumnsStartsASeries)
{
    AddPage(0, {{0, 20000}, {22000, 42000}});
    // Two records share page index 1: the heading and the section under it. The heading opens the
    // new series and the section with the same column joins it, giving sizes 1 and 2.
    AddPage(1, {{0, 42000}}).isHeadingSection = true;
    AddPage(1, {{0, 42000}});
    EXPECT_THAT(SeriesSizes(), ElementsAre(1, 2));
}
