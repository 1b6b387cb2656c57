/*
 * Checks how column bounds from several pages are merged into one set for a section, with gaps and
 * widths evened out. The fixture adds pages by their column bounds, and Calculate returns what the
 * calculator has stored in the section.
 */
#include "layout/pagesizes/DocumentColumnsBoundsCalculator.h"

#include <gmock/gmock.h>

using namespace Lumora;
using testing::ElementsAre;

namespace {

class DocumentColumnsBounds : public testing::Test {
protected:
    void AddPage(std::initializer_list<CColumnEntry> columns, bool isRightToLeft = false)
    {
        auto& page = pages.AddNew();
        page.page.index = pages.Size() - 1;
        auto& info = page.sections.AddNew();
        info.geometry = &page;
        info.isRightToLeft = isRightToLeft;
        info.columnBounds = CColumnEntries(columns);
        section.pages.Add({page.page.index, 0});
        // The direction is kept on the section as well as on the page, and the page added last
        // decides it.
        section.isRightToLeft = isRightToLeft;
    }

    CColumnEntries Calculate()
    {
        Tsl::CArray<const CPageSectionsGeometry*> records;
        for (const CPageSectionsGeometry* page : pages) {
            records.Add(page);
        }
        CDocumentColumnsBoundsCalculator(section, records.Span()).Calculate();
        return section.Columns();
    }

    Tsl::CPointerArray<CPageSectionsGeometry> pages;
    CDocumentPrimarySection section;
};

} // namespace

TEST_F(DocumentColumnsBounds, NearlyEvenSpacingBecomesEven)
{
    // Gaps of 1000 and 1300 become 1150 each. The outer columns stay, and the middle one moves by
    // 150.
    AddPage({{0, 9000}, {10000, 19000}, {20300, 29300}});
    EXPECT_THAT(Calculate(),
                ElementsAre(CColumnEntry{0, 9000}, CColumnEntry{10150, 19150}, CColumnEntry{20300, 29300}));
}

// The wider one stands until the gap is shrunk to 500, and then both take the narrower width.
TEST_F(DocumentColumnsBounds, WidthsWithinATenthBecomeOne)
{
    // Widths are 9000 and 9900. The starts lie 10000 apart, so a gap of 500 leaves 9500 for both
    // columns.
    AddPage({{0, 9000}, {10000, 19900}});
    EXPECT_THAT(Calculate(), ElementsAre(CColumnEntry{0, 9500}, CColumnEntry{10000, 19500}));
}

TEST_F(DocumentColumnsBounds, WidthsFarApartStay)
{
    // The widths differ by 2500, more than a tenth of either.
    AddPage({{0, 20000}, {30000, 52500}});
    EXPECT_THAT(Calculate(), ElementsAre(CColumnEntry{0, 20000}, CColumnEntry{30000, 52500}));
}

TEST_F(DocumentColumnsBounds, ThePagesShareTheWiderColumnsAndAMeanPlace)
{
    // Measured from the first column, the second starts at 11000 and 11100, on average 11050. The
    // wider width, 9100, is used for both columns, and the result starts at 0.
    AddPage({{1000, 10000}, {12000, 21000}});
    AddPage({{1100, 10200}, {12200, 21300}});
    EXPECT_THAT(Calculate(), ElementsAre(CColumnEntry{0, 9100}, CColumnEntry{11050, 20150}));
}

TEST_F(DocumentColumnsBounds, TouchingColumnsKeepAGap)
{
    AddPage({{0, 10000}, {10000, 20000}});
    const CColumnEntries columns = Calculate();
    EXPECT_GE(columns[1].left - columns[0].right, 1);
}

TEST_F(DocumentColumnsBounds, RightToLeftColumnsStayInTheirOrder)
{
    // The right column comes first in the list, and the calculator must not sort it by position.
    AddPage({{10150, 19150}, {0, 9000}}, true);
    EXPECT_THAT(Calculate(), ElementsAre(CColumnEntry{10150, 19150}, CColumnEntry{0, 9000}));
}

TEST_F(DocumentColumnsBounds, PagesWithoutColumnsGiveNone)
{
    AddPage({});
    EXPECT_TRUE(Calculate().IsEmpty());
}

TEST(SectionSpaceAbove, IsRoundedDownAndReducedByTwoHundred)
{
    const auto spaceOfFirst = [](int top) {
        const CSpaceAboveSection sections[] = {{{0, top, 1000, 5000}, 2, false}};
        return CalcSectionSpaceAbove(sections, 0, 0);
    };
    // 950 is rounded down to 900 and loses 200. By the same steps 550 would leave 300, but so
    // small a space becomes 0.
    EXPECT_EQ(spaceOfFirst(950), 700);
    EXPECT_EQ(spaceOfFirst(650), 400);
    EXPECT_EQ(spaceOfFirst(550), 0);

    const CSpaceAboveSection oneColumn[] = {{{0, 950, 1000, 5000}, 1, false}};
    // A section with a single column gets no space, although 950 gave 700 with two.
    EXPECT_EQ(CalcSectionSpaceAbove(oneColumn, 0, 0), 0);

    const CSpaceAboveSection belowFrames[] = {{{0, 0, 1000, 1000}, 0, true}, {{0, 2950, 1000, 5000}, 2, false}};
    // The gap from 1000 to 2950 is 1950, yet the result is that of 950, so a further 1000 is taken
    // off below this section.
    EXPECT_EQ(CalcSectionSpaceAbove(belowFrames, 1, 0), 700);
}
