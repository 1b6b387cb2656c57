/*
 * Checks how the sections of single pages are joined into primary sections that run over several
 * pages. No page is typeset or recognised: AddPage fills in the geometry from a few rectangles, a
 * test may then adjust single fields, and Build runs the builder and returns the page indexes of
 * each resulting section. The builder may also change the page geometry, so some tests look at
 * `pages` again afterwards.
 */
#include "output/document/DocumentSectionsBuilder.h"

#include "lumora/LumoraParams.h"
#include "tessil/Registry.h"

#include <gmock/gmock.h>

using namespace Lumora;
using testing::ElementsAre;

namespace {

constexpr int PageWidth = 59520;
constexpr int PageHeight = 84192;
const CColumnEntry FullWidth{5000, 54000};
const CColumnEntry LeftHalf{5000, 28000};
const CColumnEntry RightHalf{31000, 54000};

/// A section drawn by its columns and its top and bottom, on an A4 page.
struct CSectionShape {
    // Needs at least one column, listed from left to right, because AddPage takes the left edge
    // from the first and the right edge from the last: LeftHalf and RightHalf give 5000 to 54000.
    // The list does not own its entries, so AddPage copies them.
    std::initializer_list<CColumnEntry> columns;
    int top = 5000;
    int bottom = 79000;
};

class DocumentSections : public testing::Test {
protected:
    void AddPage(std::initializer_list<CSectionShape> shapes)
    {
        auto& page = pages.AddNew();
        // The new page is already in the array, so its index is the size less one, 0 for the
        // first. An empty list of shapes gives a page without sections.
        page.page = {pages.Size() - 1, 7200, {PageWidth, PageHeight}, 0, true, {}};
        page.page.contentRect = Tsl::CRect::FromSize(page.PageSize());
        for (const CSectionShape& shape : shapes) {
            auto& info = page.sections.AddNew();
            info.geometry = &page;
            info.columnBounds = CColumnEntries(shape.columns);
            info.contentRect = {shape.columns.begin()->left, shape.top, (shape.columns.end() - 1)->right, shape.bottom};
            info.sectionRect = info.contentRect;
            info.hasColumnElements = true;
            info.hasText = true;
            page.AddSectionRects(info.sectionRect, info.contentRect);
        }
        // Waits until all shapes are in, as the last section is not known before. A lone section
        // is both first and last.
        for (int i = 0; i < page.sections.Size(); ++i) {
            page.sections[i]->isFirst = i == 0;
            page.sections[i]->isLast = i == page.sections.Size() - 1;
        }
    }

    /// The page indexes of each primary section.
    std::vector<std::vector<int>> Build()
    {
        CDocumentSectionsBuilder(pages.Span(), *params, sections).BuildSections();
        std::vector<std::vector<int>> result;
        // Reads back all that `sections` holds, so a test that builds twice empties the array in
        // between.
        for (const CDocumentPrimarySection* section : sections) {
            auto& pageIndexes = result.emplace_back();
            for (const CSectionPageReference& reference : section->pages) {
                pageIndexes.push_back(reference.pageIndex);
            }
        }
        return result;
    }

    Tsl::CPointerArray<CPageSectionsGeometry> pages;
    Tsl::CPointerArray<CDocumentPrimarySection> sections;
    const Tsl::CPtr<ILumoraParams> params = Tsl::CreateObject<ILumoraParams>(ILumoraParams::ClassName);
};

} // namespace

TEST_F(DocumentSections, TwoColumnPagesThenOneColumnGiveTwoSections)
{
    AddPage({{{LeftHalf, RightHalf}}});
    AddPage({{{LeftHalf, RightHalf}}});
    AddPage({{{LeftHalf, RightHalf}}});
    AddPage({{{FullWidth}}});
    EXPECT_THAT(Build(), ElementsAre(ElementsAre(0, 1, 2), ElementsAre(3)));
    EXPECT_TRUE(sections[0]->startsPage);
    EXPECT_TRUE(sections[0]->endsPage);
    EXPECT_TRUE(sections[0]->hasMainText);
}

TEST_F(DocumentSections, ASkippedPageEndsTheRun)
{
    AddPage({{{FullWidth}}});
    AddPage({});
    AddPage({{{FullWidth}}});
    // Pages 0 and 2 have the same column, but the page without sections between them keeps them
    // apart.
    EXPECT_THAT(Build(), ElementsAre(ElementsAre(0), ElementsAre(2)));
}

TEST_F(DocumentSections, AShortPictureAboveContinuedColumnsBecomesAFrame)
{
    AddPage({{{LeftHalf, RightHalf}}});
    AddPage({{{LeftHalf, RightHalf}}});
    AddPage({{{FullWidth}, 5000, 9000}, {{LeftHalf, RightHalf}, 10000, 79000}});
    // Having no text is what makes this section, 4000 units high, stand for a picture. Building
    // removes it from the page, and the columns below take over its place as the first section.
    pages[2]->sections[0]->hasText = false;
    AddPage({{{LeftHalf, RightHalf}}});
    EXPECT_THAT(Build(), ElementsAre(ElementsAre(0, 1, 2, 3)));
    ASSERT_EQ(pages[2]->sections.Size(), 1);
    EXPECT_TRUE(pages[2]->sections[0]->hasFrames);
    EXPECT_TRUE(pages[2]->sections[0]->isFirst);
    // The columns were section 1 of their page; with the picture's section gone they are section
    // 0.
    EXPECT_EQ(sections[0]->pages[2], (CSectionPageReference{2, 0}));
}

TEST_F(DocumentSections, ByImageSizeAPageOfAnotherSizeStartsASection)
{
    params->SetPageSizeDetectionMode(PageSizeDetectionMode::ByImageSize);
    AddPage({{{FullWidth}}});
    AddPage({{{FullWidth}}});
    pages[1]->page.imageSize = {PageWidth + 100, PageHeight};
    EXPECT_THAT(Build(), ElementsAre(ElementsAre(0), ElementsAre(1)));
}

TEST(UniformColumns, HeightsWithinATwentiethOfTheTallestSoFar)
{
    const int even[] = {1000, 1040, 990};
    const int uneven[] = {1000, 1060};
    const int one[] = {1000};
    // 1040 is 40 above 1000, within its twentieth of 50, and 990 is 50 below 1040, within 52. In
    // the uneven pair the gap is 60, more than a twentieth of either height. A single column does
    // not count as uniform.
    EXPECT_TRUE(HasUniformColumns(even, 1300));
    EXPECT_FALSE(HasUniformColumns(even, 1200));
    EXPECT_FALSE(HasUniformColumns(uneven, 1300));
    EXPECT_FALSE(HasUniformColumns(one, 1300));
}

// The first page ends 34192 units, almost five inches, above its bottom: the text goes on after a page break, unless a
// footer stands close below it or the next page opens with a tall picture that did not fit.
TEST_F(DocumentSections, ASectionEndingHighOnItsPageEndsTheRun)
{
    AddPage({{{FullWidth}, 5000, 50000}});
    AddPage({{{FullWidth}}});
    EXPECT_THAT(Build(), ElementsAre(ElementsAre(0), ElementsAre(1)));

    sections.DeleteAll();
    pages[1]->nonTextElementRects.Add({5000, 5000, 30000, 30000});
    EXPECT_THAT(Build(), ElementsAre(ElementsAre(0, 1)));

    // The next page's text must keep clear of where the footer stands.
    sections.DeleteAll();
    // Replaces the page that had the picture; the new one gets index 1 again. Its text ends at
    // 51000, above the footer's top at 52000, where the default bottom of 79000 would run past it.
    pages.DeleteLast();
    AddPage({{{FullWidth}, 5000, 51000}});
    pages[0]->footerRect = {5000, 52000, 54000, 52500};
    EXPECT_THAT(Build(), ElementsAre(ElementsAre(0, 1)));
}
