/*
 * Maps a binarisation threshold to the nearest measured level, given as an index or as that
 * level's measurements. Both lookups share one search, which relies on the levels being sorted by
 * ascending threshold.
 */
#include "util/BinarizationDependentData.h"

#include "tessil/Errors.h"

namespace Lumora {

using namespace DocumentProcessing;

namespace {

constexpr int MaxThreshold = 255;

int FindNearestLevel(const CStrokeMeasures& strokes, int threshold)
{
    // Ends as the index of the first level above the threshold, or as the level count when there
    // is none.
    int above = BinarizationLevelCount;
    while (above > 0 && strokes.levels[above - 1].threshold > threshold) {
        --above;
    }
    if (above == 0) {
        return 0;
    }
    const int below = above - 1;
    if (above == BinarizationLevelCount) {
        return below;
    }
    // With levels at 100 and 110, a threshold of 104 takes the lower one (6 > 4), while 105 takes
    // the higher one because 5 > 5 fails.
    return strokes.levels[above].threshold - threshold > threshold - strokes.levels[below].threshold ? below : above;
}

} // namespace

int CBinarizationDependentData::GetNearestLevelIndex(const CStrokeMeasures& strokes)
{
    if (strokes.threshold == NoThreshold) {
        return 0;
    }
    TSL_ASSERT(0 <= strokes.threshold && strokes.threshold <= MaxThreshold);
    TSL_ASSERT(strokes.levels.front().threshold >= 0 && strokes.levels.back().threshold <= MaxThreshold);
    return FindNearestLevel(strokes, strokes.threshold);
}

const CLevelMeasures& CBinarizationDependentData::FindNearestLevelValues(const CStrokeMeasures& strokes, int threshold)
{
    const CLevelMeasures& level = strokes.levels[FindNearestLevel(strokes, threshold)];
    TSL_ASSERT(level.inkArea >= 0 && level.stemThickness >= 0);
    return level;
}

} // namespace Lumora
