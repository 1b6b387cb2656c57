/*
 * Stores a step function as points sorted by key, one per key, each holding the jump at that key.
 * Readers rebuild the values by adding up the jumps from left to right, starting at 0. AddPoint
 * may be called in any key order, but the jumps must sum to 0 before MinimumInRange or either
 * interval query runs.
 */
#include "util/PiecewiseFunction.h"

#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

void CPiecewiseFunction::AddPoint(int key, int jump)
{
    // Finds the first point whose key is not below the new one, which is either the point to
    // change or the place to insert.
    const auto place = std::ranges::partition_point(points, [key](const CPoint& point) { return point.key < key; });
    const int index = static_cast<int>(place - points.begin());
    if (place != points.end() && place->key == key) {
        InsertPointAt(index, jump);
    } else {
        points.InsertAt(CPoint{key, jump}, index);
    }
}

int CPiecewiseFunction::Maximum() const
{
    int value = 0;
    int maximum = 0;
    for (const CPoint& point : points) {
        value += point.jump;
        maximum = std::max(maximum, value);
    }
    return maximum;
}

int CPiecewiseFunction::MinimumInRange(int from, int to) const
{
    if (IsEmpty() || from < points.First().key || to > points.Last().key) {
        return 0;
    }
    int value = 0;
    int minimum = 0;
    for (const CPoint& point : points) {
        value += point.jump;
        // The last point at or before the start sets the value there; later ones count only before
        // the end. With jumps +1 at 0, +1 at 10, -1 at 20 and -1 at 30, [10, 20) gives 2 and [5,
        // 25) gives 1.
        if (point.key <= from) {
            minimum = value;
        } else if (point.key < to) {
            minimum = std::min(minimum, value);
        }
    }
    TSL_ASSERT(value == 0);
    return minimum;
}

Tsl::CArray<CPiecewiseFunction::CInterval> CPiecewiseFunction::GetIntervalsAtLeast(int threshold) const
{
    Tsl::CArray<CInterval> intervals;
    int value = 0;
    int start = MinusInfinity;
    for (const CPoint& point : points) {
        const bool wasCovered = value >= threshold;
        value += point.jump;
        const bool isCovered = value >= threshold;
        // Only crossings of the threshold matter. With the same jumps, threshold 1 gives the
        // single interval [0, 30) and threshold 2 gives [10, 20).
        if (isCovered && !wasCovered) {
            start = point.key;
        } else if (wasCovered && !isCovered) {
            intervals.Add(CInterval{start, point.key});
        }
    }
    TSL_ASSERT(value == 0);
    // The function is back at 0 here, which still meets such a threshold, so the last interval is
    // open. Its start is still MinusInfinity if the function never fell below the threshold.
    if (threshold <= 0) {
        intervals.Add(CInterval{start, PlusInfinity});
    }
    return intervals;
}

Tsl::CArray<CPiecewiseFunction::CInterval> CPiecewiseFunction::GetTrimmedIntervals(int threshold) const
{
    Tsl::CArray<CInterval> trimmed;
    if (IsEmpty()) {
        return trimmed;
    }
    for (const CInterval& interval : GetIntervalsAtLeast(threshold)) {
        const CInterval part{std::max(interval.from, points.First().key), std::min(interval.to, points.Last().key)};
        // Drops an outer interval that lies wholly before the first or after the last key, since
        // cutting leaves it empty.
        if (part.from < part.to) {
            trimmed.Add(part);
        }
    }
    return trimmed;
}

void CPiecewiseFunction::InsertPointAt(int index, int jump)
{
    points[index].jump += jump;
    if (points[index].jump == 0) {
        points.DeleteAt(index);
    }
}

} // namespace Lumora
