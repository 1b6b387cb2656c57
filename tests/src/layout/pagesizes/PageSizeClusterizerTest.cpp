/*
 * Checks which paper size pages and sections receive, from scans of various sizes and resolutions.
 * The fixture records pages and groups their sections into primary sections, then Clusterize
 * passes both to the clusterizer along with the parameters. Results are read from Paper() of the
 * pages and sections, which is meaningful only after that call.
 */
#include "layout/pagesizes/PageSizeClusterizer.h"

#include "lumora/LumoraParams.h"
#include "tessil/Registry.h"

#include <gmock/gmock.h>

using namespace Lumora;

namespace {

// In pixels, while the paper below is in units of 1/7200 inch. The scan comes to 59520 by 84192
// units, close to the paper's 59500 by 84200 but not equal, which lets tests tell a standard
// format from a size taken from the image.
constexpr Tsl::CSize A4At300{2480, 3508};
constexpr Tsl::CSize A4Paper{59500, 84200};

/// Pages of the batch, each with one section that is a primary section of its own or joins the one before.
class PageSizes : public testing::Test {
protected:
    /// `content` is in pixels.
    CPageSectionsGeometry& AddPage(Tsl::CSize image, int resolution, const Tsl::CRect& content, bool joinsPrevious,
                                   int imageKind = 0)
    {
        auto& page = pages.AddNew();
        page.page = {pages.Size() - 1, resolution, image, imageKind, true, {}};
        page.page.contentRect = Tsl::CRect::FromSize(page.PageSize());
        // The product is formed before the division, so at 300 dots per inch 250 pixels give
        // exactly 6000 units.
        const auto units = [resolution](int pixels) { return pixels * 7200 / resolution; };
        const Tsl::CRect rect{units(content.left), units(content.top), units(content.right), units(content.bottom)};
        // An empty content rectangle makes a blank page: it is in the list of pages but has no
        // section and belongs to no primary section.
        if (!rect.IsEmpty()) {
            auto& info = page.sections.AddNew();
            info.geometry = &page;
            info.columnBounds.Add({rect.left, rect.right});
            info.contentRect = rect;
            info.sectionRect = rect;
            info.hasColumnElements = true;
            page.AddSectionRects(rect, rect);
            // The first page with content opens a primary section even when it asks to join the
            // one before.
            if (!joinsPrevious || sections.IsEmpty()) {
                sections.AddNew().endsPage = true;
            }
            sections.Last()->pages.Add({page.page.index, 0});
        }
        return page;
    }

    void Clusterize()
    {
        Tsl::CArray<CDocumentPrimarySection*> primary;
        for (CDocumentPrimarySection* section : sections) {
            primary.Add(section);
        }
        CPageSizeClusterizer(pages.Span(), primary.Span(), *params).Clusterize();
    }

    Tsl::CPointerArray<CPageSectionsGeometry> pages;
    Tsl::CPointerArray<CDocumentPrimarySection> sections;
    const Tsl::CPtr<ILumoraParams> params = Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
};

} // namespace

TEST_F(PageSizes, ThreeA4ScansGetA4WithMarginsThatAddUp)
{
    for (int i = 0; i < 3; ++i) {
        // Pages after the first join its section, and their content gets 10 pixels shorter each
        // time, so the pages are similar but not identical.
        AddPage(A4At300, 300, {250, 300, 2230, 3200 - 10 * i}, i > 0);
    }
    Clusterize();

    ASSERT_EQ(sections.Size(), 1);
    const CSectionPaper& paper = sections[0]->Paper();
    EXPECT_EQ(paper.pageSize, A4Paper);
    const Tsl::CSize content = pages[0]->Paper().pageRect.Size();
    EXPECT_EQ(content, A4Paper);
    const int contentWidth = sections[0]->Columns()[0].right - sections[0]->Columns()[0].left;
    // The margins must fill exactly what the column leaves of the paper's width, with no unit lost
    // to rounding.
    EXPECT_EQ(paper.margins.left + contentWidth + paper.margins.right, A4Paper.width);
    for (const CPageSectionsGeometry* page : pages) {
        EXPECT_EQ(page->Paper().formatId, static_cast<int>(PaperSizeId::A4));
        EXPECT_FALSE(page->Paper().isLandscape);
    }
}

TEST_F(PageSizes, TwiceTheResolutionGivesTheSamePaper)
{
    // 4960 pixels at 600 dots per inch are 59520 units, the same as 2480 at 300, and the content
    // matches the first A4 scan as well.
    AddPage({4960, 7016}, 600, {500, 600, 4460, 6400}, false);
    Clusterize();
    EXPECT_EQ(sections[0]->Paper().pageSize, A4Paper);
}

TEST_F(PageSizes, PortraitLandscapeAndBlankPagesEachGetASize)
{
    AddPage(A4At300, 300, {250, 300, 2230, 3200}, false);
    AddPage(A4At300.Transposed(), 300, {300, 250, 3200, 2230}, false);
    AddPage(A4At300, 300, {}, false);
    AddPage(A4At300.Transposed(), 300, {300, 250, 3200, 2230}, false);
    // This is 61200 by 79200 units: 1680 wider and 4992 shorter than the A4 scan.
    AddPage({1700, 2200}, 200, {100, 100, 1600, 2100}, false);
    AddPage(A4At300, 300, {250, 300, 2230, 3200}, false);
    Clusterize();

    for (const CPageSectionsGeometry* page : pages) {
        // Asserted for all pages first, as the checks below read the paper of single pages.
        ASSERT_TRUE(page->HasPaper()) << page->page.index;
    }
    EXPECT_FALSE(pages[0]->Paper().isLandscape);
    EXPECT_TRUE(pages[1]->Paper().isLandscape);
    EXPECT_EQ(pages[2]->Paper().formatId, static_cast<int>(PaperSizeId::FromContent));
    // The blank page keeps the size of its own scan instead of being rounded to the A4 format.
    EXPECT_EQ(pages[2]->Paper().pageRect, Tsl::CRect::FromSize({59520, 84192}));
    // A letter page among A4 pages, within a tenth of their size, shares their paper.
    EXPECT_EQ(pages[4]->Paper().formatId, static_cast<int>(PaperSizeId::A4));
}

TEST_F(PageSizes, ByImageSizeTriesNoStandardPaper)
{
    // The mode must be set before Clusterize, which hands the parameters to the clusterizer. The
    // same scan that otherwise becomes A4 then keeps its 59520 by 84192 units.
    params->SetPageSizeDetectionMode(PageSizeDetectionMode::ByImageSize);
    AddPage(A4At300, 300, {250, 300, 2230, 3200}, false);
    Clusterize();
    EXPECT_EQ(pages[0]->Paper().formatId, static_cast<int>(PaperSizeId::FromContent));
    EXPECT_EQ(sections[0]->Paper().pageSize, (Tsl::CSize{59520, 84192}));
}

TEST_F(PageSizes, ManyClustersMayLeaveABlankPageBetweenTheirRuns)
{
    AddPage(A4At300, 300, {250, 300, 2230, 3200}, false);
    AddPage(A4At300.Transposed(), 300, {300, 250, 3200, 2230}, false);
    AddPage(A4At300, 300, {}, false);
    // 84192 by 119064 units, which is matched to A3; the next page, 41952 by 59520, is matched to
    // A5. With the two A4 orientations this gives four differing sizes around the blank page.
    AddPage({3508, 4961}, 300, {300, 300, 3200, 4600}, false);
    AddPage({1748, 2480}, 300, {150, 150, 1600, 2300}, false);
    Clusterize();

    EXPECT_FALSE(pages[0]->Paper().isLandscape);
    EXPECT_TRUE(pages[1]->Paper().isLandscape);
    EXPECT_EQ(pages[2]->Paper().formatId, static_cast<int>(PaperSizeId::FromContent));
    EXPECT_EQ(pages[3]->Paper().formatId, static_cast<int>(PaperSizeId::A3));
    EXPECT_EQ(pages[4]->Paper().formatId, static_cast<int>(PaperSizeId::A5));
}

TEST_F(PageSizes, InterleavedSectionsOfNearlyOneSizeShareAPaper)
{
    // The even and the odd pages are two sections, the odd pages a little shorter: within a tenth of the others' size,
    // which is near enough for neighbours, though not for sections far apart.
    constexpr int PageCount = 6;
    for (int i = 0; i < PageCount; ++i) {
        // 3300 pixels are 79200 units against 84192, about 6 percent less.
        AddPage(i % 2 == 0 ? A4At300 : Tsl::CSize{2480, 3300}, 300, {250, 300, 2230, 3000}, i > 0);
    }
    // AddPage has put the six pages into one section, so this is replaced by two: pages 0, 2, 4
    // and pages 1, 3, 5. The page records stay, since sections refer to them by index.
    sections.DeleteAll();
    for (int parity = 0; parity < 2; ++parity) {
        CDocumentPrimarySection& section = sections.AddNew();
        section.endsPage = true;
        for (int i = parity; i < PageCount; i += 2) {
            section.pages.Add({i, 0});
        }
    }
    Clusterize();

    for (const CPageSectionsGeometry* page : pages) {
        EXPECT_EQ(page->Paper().formatId, pages[0]->Paper().formatId) << page->page.index;
        EXPECT_EQ(page->Paper().pageRect.Size(), pages[0]->Paper().pageRect.Size()) << page->page.index;
    }
}
