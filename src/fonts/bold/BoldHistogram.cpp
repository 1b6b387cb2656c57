/*
 * Finds the gaps in a histogram of stroke values that could part regular words from bold ones.
 * FindSplits takes cut points from the empty stretches and from the dips between them, and grows
 * the inner ones into gaps with statistics for both sides. Gaps with equal ends are then merged
 * and implausible ones dropped. The cut points must be sorted before BuildSplits, which treats the
 * outermost two as mere limits. Widen is a separate step for a gap that has been chosen.
 */
#include "fonts/bold/BoldHistogram.h"

#include "tessil/Rational.h"
#include "tessil/Sort.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <utility>

namespace Lumora {

namespace {

// Where regular ends and bold begins in most faces. An empty stretch is cut as near to it as possible.
constexpr int TypicalCutPoint = 50;
constexpr int MinCutPoint = 15;
constexpr int MaxCutPoint = 95;

// A narrower gap is extended over the counts that are low beside the lesser peak.
constexpr int MinEmptyGapWidth = 5;
constexpr Tsl::rational LowCountShare(1, 5);

constexpr int MaxBoldPerRegular = 4;
constexpr int MinMeanDistanceOnScan = 8;
constexpr int MinMeanDistanceOnPhoto = 12;
constexpr int SmallSetGroupCount = 10;
constexpr int MinDistanceInSmallSet = 10;
constexpr Tsl::rational MaxShareInsideGap(1, 3);

constexpr int WideningDivisor = 9;

std::pair<int, int> Bounds(const CBoldSplit& split)
{
    return {split.low, split.high};
}

void SortSplits(Tsl::CArray<CBoldSplit>& splits)
{
    // Several cut points can grow into the same gap. Sorting puts such splits side by side, as
    // unique needs.
    Tsl::QuickSortBy(splits, Bounds);
    splits.SetSize(static_cast<int>(std::ranges::unique(splits, {}, Bounds).begin() - splits.begin()));
}

} // namespace

Tsl::CArray<CBoldSplit> CBoldHistogram::FindSplits(int groupCount) const
{
    Tsl::CArray<int> cutPoints = FindGapPoints();
    cutPoints.AddArray(FindValleys(cutPoints).Span());
    Tsl::QuickSort(cutPoints);

    Tsl::CArray<CBoldSplit> splits = BuildSplits(cutPoints);
    SortSplits(splits);
    splits.DeleteIf([&](const CBoldSplit& split) { return IsSplitRejected(split, groupCount); });
    return splits;
}

void CBoldHistogram::Widen(CBoldSplit& split) const
{
    const int beforeFirst = FindAboveLevelUpwards(Min(), 0) - 1;
    const int afterLast = FindAboveLevelDownwards(Max(), 0) + 1;
    TSL_ASSERT(beforeFirst < split.low && split.high < afterLast);
    // With values occupied from 20 to 80, the limits are 19 and 81, and a gap from 48 to 50
    // becomes 45 to 53. An end moves only part of the way, so it stays inside the limits.
    split.low -= RoundDiv(split.low - beforeFirst, WideningDivisor);
    split.high += RoundDiv(afterLast - split.high, WideningDivisor);
}

// One point in each empty stretch.
Tsl::CArray<int> CBoldHistogram::FindGapPoints() const
{
    Tsl::CArray<int> points;
    for (int value = Min(); value < Max();) {
        while (Count(value) > 0) {
            ++value;
        }
        const int nextOccupied = FindAboveLevelUpwards(value, 0);
        // The stretch runs from value to nextOccupied - 1. One from 40 to 60 gives 50, one from 20
        // to 30 gives 30, and one from 60 to 70 gives 60.
        points.Add(std::max(value, std::min(TypicalCutPoint, nextOccupied - 1)));
        value = nextOccupied;
    }
    return points;
}

// The left end of each dip between two gap points.
Tsl::CArray<int> CBoldHistogram::FindValleys(const Tsl::CArray<int>& gapPoints) const
{
    Tsl::CArray<int> valleys;
    for (int i = 1; i < gapPoints.Size(); ++i) {
        // A gap point may lie past the last value; the limit keeps value + 1 inside the histogram.
        const int end = std::min(gapPoints[i], Max());
        for (int value = gapPoints[i - 1]; value < end;) {
            while (value < end && Count(value + 1) >= Count(value)) {
                ++value;
            }
            int bottom = value;
            for (; value < end && Count(value + 1) <= Count(value); ++value) {
                // Only a real drop moves the bottom, so a flat floor keeps its left end: counts 0,
                // 5, 9, 4, 4, 7 give the first 4. A descent that runs on to the end is no dip,
                // since nothing rises after it.
                bottom = Count(value + 1) < Count(value) ? value + 1 : bottom;
            }
            if (value < end) {
                valleys.Add(bottom);
            }
        }
    }
    return valleys;
}

// The first and the last point only fence the values in.
Tsl::CArray<CBoldSplit> CBoldHistogram::BuildSplits(const Tsl::CArray<int>& cutPoints) const
{
    Tsl::CArray<CBoldSplit> splits;
    for (int i = 1; i < cutPoints.Size() - 1; ++i) {
        if (MinCutPoint <= cutPoints[i] && cutPoints[i] <= MaxCutPoint) {
            splits.Add(BuildSplit(cutPoints[i]));
        }
    }
    return splits;
}

CBoldSplit CBoldHistogram::BuildSplit(int cutPoint) const
{
    const int regularPeak = FindPeak(Min(), cutPoint);
    const int boldPeak = FindPeak(cutPoint, Max());

    int low = cutPoint;
    int high = cutPoint;
    if (Count(cutPoint) == 0) {
        low = FindAboveLevelDownwards(cutPoint, 0) + 1;
        high = FindAboveLevelUpwards(cutPoint, 0) - 1;
    }
    if (high - low < MinEmptyGapWidth) {
        // With peaks of 30 and 20 letters the level is 4, and the ends move outwards to the first
        // counts above 4. If the cut point itself exceeds the level, both ends stay on it and the
        // width is 0.
        const int lowCount = (LowCountShare * std::min(Count(regularPeak), Count(boldPeak))).Round();
        low = FindAboveLevelDownwards(cutPoint, lowCount);
        high = FindAboveLevelUpwards(cutPoint, lowCount);
    }
    return {.low = low,
            .high = high,
            .regular = {regularPeak, MeanInRange(Min(), low), CountInRange(Min(), low)},
            .bold = {boldPeak, MeanInRange(high, Max()), CountInRange(high, Max())}};
}

bool CBoldHistogram::IsSplitRejected(const CBoldSplit& split, int groupCount) const
{
    // 100 regular letters allow at most 399 bold ones. The comparison also holds when the regular
    // side is empty, so such a split goes too.
    if (split.bold.sum >= MaxBoldPerRegular * split.regular.sum) {
        return true;
    }
    const int minMeanDistance = source == ImageSource::Photo ? MinMeanDistanceOnPhoto : MinMeanDistanceOnScan;
    if (split.bold.mean - split.regular.mean < minMeanDistance) {
        return true;
    }
    // With fewer than ten groups, the distance between the peaks and the width of the gap must
    // both reach 10.
    if (groupCount < SmallSetGroupCount &&
        std::min(split.bold.peak - split.regular.peak, split.Width()) < MinDistanceInSmallSet) {
        return true;
    }
    // Letters strictly between the ends may make up a third of the total at most: with 40 on each
    // side, 40 inside still pass and 41 do not.
    const int inside = CountInRange(split.low + 1, split.high - 1);
    return inside > MaxShareInsideGap * (split.regular.sum + inside + split.bold.sum);
}

int CBoldHistogram::FindPeak(int first, int last) const
{
    int peak = first;
    for (int value = first + 1; value <= last; ++value) {
        // Among equal counts the lowest value stays the peak.
        peak = Count(value) > Count(peak) ? value : peak;
    }
    return peak;
}

int CBoldHistogram::FindAboveLevelDownwards(int from, int level) const
{
    int value = from;
    while (value >= Min() && Count(value) <= level) {
        --value;
    }
    return value;
}

int CBoldHistogram::FindAboveLevelUpwards(int from, int level) const
{
    int value = from;
    while (value <= Max() && Count(value) <= level) {
        ++value;
    }
    return value;
}

} // namespace Lumora
