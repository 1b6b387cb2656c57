/*
 * Gathers what a frame's margins must not enter, and judges whether the text around the frame
 * keeps an even distance from it, as if along an unseen border. CollectObstacles fills the list
 * once per finder from the columns and the neighbouring sections, growing each rectangle by the
 * room it should keep, but not into the frame. FindBorderDistance does not use that list: it
 * measures the ungrown column items, so the distance it returns can be larger than the obstacles
 * allow, and the caller has to limit it.
 */
#include "layout/frames/FrameMarginsInvisibleBorderFinder.h"

#include "layout/frames/ColumnContent.h"
#include "layout/frames/FrameMarginsRecord.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace Lumora {

CFrameMarginsInvisibleBorderFinder::CFrameMarginsInvisibleBorderFinder(const CColumnObstacles& columnObstacles,
                                                                       const CFrameMarginsRecord& record)
    : columnObstacles(columnObstacles), record(record), box(record.GetBox())
{
}

void CFrameMarginsInvisibleBorderFinder::CollectObstacles()
{
    TSL_ASSERT(obstacles.IsEmpty());
    // The box is included because a frame may stick out of its section, and the bands of the other
    // columns have to cover its full height.
    const Tsl::CRect united = columnObstacles.GetSection().GetRect7200() | box;
    for (const CColumnObstacles::CColumn* column : columnObstacles.GetColumns()) {
        if (ReachesAcrossBox(*column)) {
            CollectColumnObstacles(*column);
            continue;
        }
        // A column that lies wholly to one side counts as one solid band, whatever gaps its
        // content has.
        const Tsl::CRect band{column->left, united.top, column->right, united.bottom};
        obstacles.Add(GrowObstacle(band, OtherColumnGrowth, 0, OtherColumnGrowth, 0));
    }
    AddNeighbourSection(NeighbourSide::Previous);
    AddNeighbourSection(NeighbourSide::Next);
}

// A line keeps clear half its height above and below, and down to the next item of its column.
void CFrameMarginsInvisibleBorderFinder::CollectColumnObstacles(const CColumnObstacles::CColumn& column)
{
    const Tsl::CArray<CColumnObstacles::CItem>& items = column.items;
    for (int i = 0; i < items.Size(); ++i) {
        const Tsl::CRect& rect = items[i].rect;
        if (rect.IsEmpty()) {
            continue;
        }
        const int height = rect.Height();
        const int vertical = items[i].line != nullptr ? height / 2 : 0;
        const int side = items[i].line != nullptr ? std::max(height / LineSideGrowthDivisor, LineSideGrowth) : 0;
        int below = vertical;
        if (i + 1 < items.Size()) {
            // For a line from 1000 to 1200 whose next item starts at 1500, the obstacle runs from
            // 900 to 1500, so no margin slips between the two. An overlapping next item gives a
            // negative distance, and half the height is kept.
            below = std::max(vertical, items[i + 1].rect.top - rect.bottom);
        }
        obstacles.Add(GrowObstacle(rect, side, vertical, side, below));
    }
}

void CFrameMarginsInvisibleBorderFinder::AddNeighbourSection(NeighbourSide side)
{
    const CLumoraSection& section = columnObstacles.GetSection();
    const CPagePrimaryStructure* structure = section.GetPage().GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    const int index = section.GetIndexInPage() + (side == NeighbourSide::Next ? 1 : -1);
    // The first section has no previous neighbour and the last has no next one.
    if (index < 0 || index >= structure->GetSections().Size()) {
        return;
    }
    const Tsl::CRect& rect = structure->GetSections()[index]->GetRect7200();
    if (!rect.IsEmpty()) {
        obstacles.Add(GrowObstacle(rect, NeighbourSectionGrowth, NeighbourSectionGrowth, NeighbourSectionGrowth,
                                   NeighbourSectionGrowth));
    }
}

// Content that already meets the frame is returned unchanged, so that a real overlap stays visible
// to the caller. Otherwise the result does not intersect the box, even where the growth has to be
// cut.
Tsl::CRect CFrameMarginsInvisibleBorderFinder::GrowObstacle(const Tsl::CRect& rect, int left, int top, int right,
                                                            int bottom) const
{
    TSL_ASSERT(left >= 0 && top >= 0 && right >= 0 && bottom >= 0);
    if (rect.IsEmpty() || rect.Intersects(box)) {
        return rect;
    }
    const Tsl::CRect grown{rect.left - left, rect.top - top, rect.right + right, rect.bottom + bottom};
    if (!grown.Intersects(box)) {
        return grown;
    }
    return GrowSidesApart(rect, left, top, right, bottom);
}

// Each side grows on its own and stops at the frame's facing edge when it would reach into the frame.
Tsl::CRect CFrameMarginsInvisibleBorderFinder::GrowSidesApart(const Tsl::CRect& rect, int left, int top, int right,
                                                              int bottom) const
{
    // Top and bottom grow before the sides, so at a corner the sideways growth gives way. With a
    // box from 0 to 1000 both ways, a rectangle {1200, 1100, 2000, 1300} and a growth of 300, the
    // top goes to 800 unhindered, while the left side stops at 1000 instead of 900.
    Tsl::CRect grown = rect;
    grown.top -= top;
    if (grown.Intersects(box)) {
        TSL_ASSERT(box.bottom <= rect.top);
        grown.top = box.bottom;
    }
    grown.bottom += bottom;
    if (grown.Intersects(box)) {
        TSL_ASSERT(box.top >= rect.bottom);
        grown.bottom = box.top;
    }
    grown.left -= left;
    if (grown.Intersects(box)) {
        TSL_ASSERT(box.right <= rect.left);
        grown.left = box.right;
    }
    grown.right += right;
    if (grown.Intersects(box)) {
        TSL_ASSERT(box.left >= rect.right);
        grown.right = box.left;
    }
    TSL_ASSERT(grown.Contains(rect) && !grown.Intersects(box));
    return grown;
}

// The border is as wide as the way to the nearest content, when the text beside the frame keeps that distance
// along it: items close to the grown frame, and lines above and below it of much the same height.
int CFrameMarginsInvisibleBorderFinder::FindBorderDistance() const
{
    if (record.GetFrame().GetPlacement() == FramePlacement::TopAndBottom ||
        columnObstacles.GetSection().GetColumns().IsEmpty()) {
        return 0;
    }
    const int distance = FindNearestItemDistance();
    // Without any items the distance is INT_MAX, which also ends here, before the box would be
    // inflated by it.
    if (distance >= MaxBorderDistance) {
        return 0;
    }
    const Tsl::CRect grown = box.Inflated(distance, distance);
    int levelCount = 0;
    int meanHeight = 0;
    const int score = ScoreCloseItems(grown, levelCount, meanHeight);
    if (levelCount == 0) {
        return 0;
    }
    const int similar = CountSimilarItems(grown, meanHeight);
    // The score needed depends on how many similar items stand above and below, so the evidence at
    // the sides and the evidence over and under the frame are weighed together.
    const bool hasBorder = (similar >= 2 && score >= ScoreForSimilarItems) ||
                           (similar == 1 && score >= ScoreForOneSimilarItem) ||
                           (similar == 0 && score >= ScoreForNoSimilarItem);
    return hasBorder ? distance : 0;
}

// Searches all columns, including those that do not reach across the box, whereas scoring and
// counting keep to those that do.
int CFrameMarginsInvisibleBorderFinder::FindNearestItemDistance() const
{
    int nearest = INT_MAX;
    for (const CColumnObstacles::CColumn* column : columnObstacles.GetColumns()) {
        for (const CColumnObstacles::CItem& item : column->items) {
            nearest = std::min(nearest, DistanceBetween(item.rect, box));
        }
    }
    return nearest;
}

// The caller passes levelCount as 0, because it is only added to here; meanHeight is overwritten.
int CFrameMarginsInvisibleBorderFinder::ScoreCloseItems(const Tsl::CRect& grown, int& levelCount, int& meanHeight) const
{
    int score = 0;
    std::int64_t heights = 0;
    for (const CColumnObstacles::CColumn* column : columnObstacles.GetColumns()) {
        if (!ReachesAcrossBox(*column)) {
            continue;
        }
        for (const CColumnObstacles::CItem& item : column->items) {
            if (!OverlapVertically(item.rect, box)) {
                continue;
            }
            ++levelCount;
            heights += item.rect.Height();
            // Measured from the grown frame, so it tells how much farther than the nearest item
            // this one stands: at a distance of 300, an item 350 to the right of the box has a gap
            // of 50.
            const int gap = std::max(item.rect.left - grown.right, grown.left - item.rect.right);
            if (gap <= CloseItemGap) {
                // Only items on the left earn a score when they are farther away; on the right, an
                // item beyond CloseItemGap adds nothing but its height and its place in the count.
                score += CloseItemScore;
            } else if (gap <= FarLeftItemGap && item.rect.right <= grown.left) {
                score += LeftItemScore;
            }
        }
    }
    meanHeight = levelCount > 0 ? static_cast<int>(heights / levelCount) : 0;
    return score;
}

int CFrameMarginsInvisibleBorderFinder::CountSimilarItems(const Tsl::CRect& grown, int meanHeight) const
{
    int count = 0;
    for (const CColumnObstacles::CColumn* column : columnObstacles.GetColumns()) {
        if (!ReachesAcrossBox(*column)) {
            continue;
        }
        for (const CColumnObstacles::CItem& item : column->items) {
            const int height = item.rect.Height();
            const int gap = std::max(item.rect.top - grown.bottom, grown.top - item.rect.bottom);
            // The height difference is compared with the sum of both heights, multiplied out so
            // that no division rounds it. For heights of 200 and 300, the divisor times 100 must
            // not exceed 500. Equal heights pass for any divisor.
            if (OverlapHorizontally(item.rect, box) && gap <= SimilarItemReach &&
                SimilarHeightDivisor * std::abs(meanHeight - height) <= height + meanHeight) {
                ++count;
            }
        }
    }
    return count;
}

bool CFrameMarginsInvisibleBorderFinder::ReachesAcrossBox(const CColumnObstacles::CColumn& column) const
{
    // A column that merely touches the box does not reach across it and is treated as a band.
    return column.left < box.right && column.right > box.left;
}

int CFrameMarginsInvisibleBorderFinder::DistanceBetween(const Tsl::CRect& first, const Tsl::CRect& second)
{
    const int vertical = std::max(first.top - second.bottom, second.top - first.bottom);
    const int horizontal = std::max(first.left - second.right, second.left - first.right);
    // The two gaps are added, not taken as a diagonal: 300 to the right and 400 below make 700.
    // Overlapping or touching rectangles give 0.
    return std::max(vertical, 0) + std::max(horizontal, 0);
}

} // namespace Lumora
