#include "layout/sections/SingleColumnHypothesesCorrector.h"

#include "pagemodel/results/ColumnBaseModifier.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The typesetter's pages have 300 dots per inch: a pixel is 24 units of 1/7200 inch.
constexpr int UnitsPerPixel = 24;

// A section of one column whose extent is given; its vertical extent is that of its element.
CColumnHypothesis& AddColumn(CPageStructureHypotheses& hypotheses, const std::string& word, int left, int right)
{
    CColumnHypothesis& column = *AddSection(hypotheses, {{word}}).layouts[0]->columns[0];
    column.left = left;
    column.right = right;
    return column;
}

std::pair<int, int> Extent(const CColumnHypothesis& column)
{
    return {column.left, column.right};
}

TEST(SingleColumnHypothesesCorrector, WidensTheColumnsOfARunToItsSpanShortOfTheFramesBesideThem)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    Tsl::CPointerArray<CPageStructureHypotheses> pages;
    CPageStructureHypotheses& hypotheses = pages.AddNew();
    hypotheses.page = &document.Page(0);
    CColumnHypothesis& alpha = AddColumn(hypotheses, "Alpha", 100, 500);
    CColumnHypothesis& beta = AddColumn(hypotheses, "Beta", 90, 520);
    // Delta's column stands beside the picture, which is a frame of its section.
    CColumnHypothesis& delta = AddColumn(hypotheses, "Delta", 100, 480);
    delta.bottom = ElementOf(document.Page(0), "picture").GetRect().bottom;
    hypotheses.sections[2]->layouts[0]->frameElements.Add(&ElementOf(document.Page(0), "picture"));
    delta.right = 1200;
    // A column that does not overlap the run starts another.
    CColumnHypothesis& gamma = AddColumn(hypotheses, "Gamma", 1300, 1400);

    CSingleColumnHypothesesCorrector::CorrectPageRuns(pages);
    EXPECT_THAT(Extent(alpha), Pair(90, 1200));
    EXPECT_THAT(Extent(beta), Pair(90, 1200));
    EXPECT_THAT(Extent(delta), Pair(90, 1200));
    EXPECT_THAT(Extent(gamma), Pair(1300, 1400));
    EXPECT_TRUE(alpha.isFirstOfRun && alpha.isInRun && beta.isInRun && !beta.isFirstOfRun);
    EXPECT_EQ(beta.runWidth, 1110);
    EXPECT_TRUE(gamma.isFirstOfRun);

    // The picture stops a wider run at its left edge.
    delta.right = 1250;
    hypotheses.sections[0]->layouts[0]->columns[0]->right = 1600;
    CSingleColumnHypothesesCorrector::CorrectPageRuns(pages);
    EXPECT_THAT(Extent(delta), Pair(90, 1300));
    EXPECT_THAT(Extent(alpha), Pair(90, 1600));
}

TEST(SingleColumnHypothesesCorrector, TakesTheWidthOfTheNeighboursColumnWhenALittleNarrower)
{
    struct CCase {
        int left;
        int right;
        std::pair<int, int> widened;
        int neighbourBaseLeft = 100;
    };
    // The neighbour's column is [100, 1000]; a column's base left is its left side.
    const CCase cases[] = {
        {110, 990, {110, 990}},   // narrower by less than a thirtieth
        {50, 1050, {50, 1050}},   // wider
        {200, 700, {100, 1000}},  // within its sides
        {500, 1100, {200, 1100}}, // out on the right: it grows to the left
        {50, 600, {50, 950}},     // out on the left: it grows to the right
        {0, 0, {100, 1000}},      // empty
        // The neighbour's lines are indented by 100 and these not: the left side first moves out by the indent,
        // which leaves too little to take the whole width.
        {300, 1090, {200, 1090}, 200},
    };
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture(), TwoColumnsAndAPicture()});
    for (const CCase& test : cases) {
        CColumnLayoutHypothesis first;
        CColumnHypothesis& neighbour = first.columns.AddNew();
        neighbour.left = 100;
        neighbour.right = 1000;
        neighbour.baseLeft = test.neighbourBaseLeft;
        CColumnLayoutHypothesis second;
        CColumnHypothesis& column = second.columns.AddNew();
        column.left = test.left;
        column.right = test.right;
        column.baseLeft = test.left;
        CSingleColumnHypothesesCorrector::WidenFromNeighbour(document.Page(0), first, document.Page(1), second);
        EXPECT_EQ(Extent(column), test.widened) << test.left << " " << test.right;
    }
}

TEST(SingleColumnHypothesesCorrector, WidensTheSingleColumnsOfAListsPagesToTheWidestAboutTheListsEdge)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture(), TwoColumnsAndAPicture()});
    Tsl::CPointerArray<CPageStructureHypotheses> pages;
    for (int i = 0; i < 2; ++i) {
        pages.AddNew().page = &document.Page(i);
    }
    CColumnHypothesis& wide = AddColumn(*pages[0], "Alpha", 300, 1300);
    CColumnHypothesis& narrow = AddColumn(*pages[1], "Alpha", 300, 800);
    CColumnBaseModifier modifier;
    modifier.entries.Add({0, 300 * UnitsPerPixel});
    modifier.entries.Add({1, 300 * UnitsPerPixel});
    const CColumnBaseModifier* modifiers[] = {&modifier};

    // A page of two columns stops it for the whole list.
    CColumnHypothesis& second = pages[0]->sections[0]->layouts[0]->columns.AddNew();
    CSingleColumnHypothesesCorrector::CorrectBetweenPages(modifiers, pages);
    EXPECT_THAT(Extent(narrow), Pair(300, 800));

    pages[0]->sections[0]->layouts[0]->columns.DeleteAt(pages[0]->sections[0]->layouts[0]->columns.Find(&second));
    CSingleColumnHypothesesCorrector::CorrectBetweenPages(modifiers, pages);
    EXPECT_THAT(Extent(narrow), Pair(300, 1300));
    EXPECT_THAT(Extent(wide), Pair(300, 1300));

    // Without a list, the last column of a page with lines widens the first of the next.
    narrow.right = 1200;
    wide.lineCount = 4;
    CSingleColumnHypothesesCorrector::CorrectBetweenPages({}, pages);
    EXPECT_THAT(Extent(narrow), Pair(300, 1300));
}

} // namespace
} // namespace Lumora
