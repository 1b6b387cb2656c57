/*
 * Checks how the elements of a page are gathered into groups, how the main group is chosen, and
 * how the other groups leave their columns for frames. An item ties an element to a group number
 * and a column index; -1 stands for no group yet in the first and for a frame in the second.
 * CollectGroup fills in the group numbers that FindMainGroup and MoveGroupsToFrames rely on.
 */
#include "layout/sections/LogicalGroupsFinder.h"

#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tests/src/layout/StructureTestPages.h"
#include "tests/support/BriefDocument.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;
using CItem = CLogicalGroupsFinder::CItem;

TEST(LogicalGroupsFinder, MainGroupHoldsTheLargestColumnAreaAndFramesCountNothing)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    const CBriefPage& page = document.Page(0);
    CBriefPageElement* alpha = &ElementOf(page, "Alpha");
    CBriefPageElement* picture = page.GetElements().back();
    // The picture is the largest, but only as a frame.
    EXPECT_EQ(CLogicalGroupsFinder::FindMainGroup({{alpha, 0, 0}, {picture, 1, -1}}), 0);
    // The same picture now stands in column 1, so its area counts and its group wins.
    EXPECT_EQ(CLogicalGroupsFinder::FindMainGroup({{alpha, 0, 0}, {picture, 1, 1}}), 1);
    // All sums 0: the first group.
    EXPECT_EQ(CLogicalGroupsFinder::FindMainGroup({{picture, 1, -1}, {alpha, 0, -1}}), 0);
    // An item without a group is refused, so grouping has to be finished before the main group is
    // sought.
    EXPECT_THROW(CLogicalGroupsFinder::FindMainGroup({{alpha, -1, 0}}), Tsl::CInternalError);
}

TEST(LogicalGroupsFinder, MovesEachGroupButTheMainOneIntoOneFrame)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    const CBriefPage& page = document.Page(0);
    CColumnLayoutHypothesis layout;
    CColumnHypothesis& left = layout.columns.AddNew();
    CColumnHypothesis& right = layout.columns.AddNew();
    for (const char* word : {"Alpha", "Beta"}) {
        CStructureHypotheses::AddElement(left, ElementOf(page, word));
    }
    for (const char* word : {"Gamma", "Delta"}) {
        CStructureHypotheses::AddElement(right, ElementOf(page, word));
    }
    CBriefPageElement* picture = page.GetElements().back();
    CStructureHypotheses::AddFrameElement(layout, *picture);
    // Group 1 mixes two texts of the right column with a picture that already has a frame.
    const Tsl::CArray<CItem> items = {{&ElementOf(page, "Alpha"), 0, 0},
                                      {&ElementOf(page, "Beta"), 0, 0},
                                      {&ElementOf(page, "Gamma"), 1, 1},
                                      {&ElementOf(page, "Delta"), 1, 1},
                                      {picture, 1, -1}};
    CLogicalGroupsFinder::MoveGroupsToFrames(items, layout);
    EXPECT_THAT(Words(left.elements.Span()), ElementsAre("Alpha", "Beta"));
    EXPECT_TRUE(right.elements.IsEmpty());
    // The line count has to fall together with the elements, although the emptied column itself
    // stays in the layout.
    EXPECT_EQ(right.lineCount, 0);
    // The picture's earlier frame does not remain beside the new one.
    ASSERT_EQ(layout.frames.Size(), 1);
    EXPECT_THAT(Words(layout.frames[0]->elements.Span()), ElementsAre("Gamma", "Delta", "picture"));
}

TEST(LogicalGroupsFinder, GroupsWhatNoRuleParts)
{
    const CBriefDocumentOfPages document({TwoColumnsAndAPicture()});
    const CBriefPage& page = document.Page(0);
    Tsl::CArray<CItem> items;
    for (CBriefPageElement* element : page.GetElements()) {
        items.Add({element, -1, 0});
    }
    CLogicalGroupsFinder::CollectGroup(page, items, 0, 0);
    for (const CItem& item : items) {
        EXPECT_EQ(item.group, 0);
    }
    // By now each item has a group, and starting another group among them throws.
    EXPECT_THROW(CLogicalGroupsFinder::CollectGroup(page, items, 1, 1), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
