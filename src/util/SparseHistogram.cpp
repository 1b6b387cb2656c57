/*
 * Keeps a value for each stretch between neighbouring sorted bounds, or none where nothing was
 * added. Adding a range cuts the segments at its two ends, merges the value into those between,
 * and joins equal neighbours again. The indices of the extreme segments are recomputed last,
 * because cutting and joining shift them.
 */
#include "util/SparseHistogram.h"

#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

void CSparseHistogram::AddRange(int from, int to, int value)
{
    Add(from, to, value, Keep::Larger);
}

// Applies no weight: where ranges overlap, the smaller value stays.
void CSparseHistogram::AddRangeWeighted(int from, int to, int value)
{
    Add(from, to, value, Keep::Smaller);
}

int CSparseHistogram::MaxValue() const
{
    TSL_ASSERT(!IsEmpty());
    return *values[maxSegment];
}

int CSparseHistogram::MinValue() const
{
    TSL_ASSERT(!IsEmpty());
    return *values[minSegment];
}

void CSparseHistogram::Add(int from, int to, int value, Keep keep)
{
    TSL_ASSERT(from <= to);
    if (bounds.IsEmpty()) {
        bounds.Add(from);
    }
    const int first = CutAt(from, 0);
    // Searching behind the first cut gives the range at least one segment, even when from equals
    // to.
    const int end = CutAt(to, first + 1);
    for (int i = first; i < end; ++i) {
        const int old = values[i].value_or(value);
        values[i] = keep == Keep::Larger ? std::max(old, value) : std::min(old, value);
    }
    // Only the changed segments and one neighbour on each side can have become equal. If 0 to 10
    // holds 3, AddRange(5, 15, 4) leaves 3 on 0 to 5 and 4 on 5 to 15.
    JoinEqualSegments(std::max(first - 1, 0), std::min(end, SegmentCount() - 1));
    FindExtremes();
}

// Makes the key one of the bounds from firstBound on, and returns its index.
int CSparseHistogram::CutAt(int key, int firstBound)
{
    const int index =
        static_cast<int>(std::lower_bound(bounds.begin() + firstBound, bounds.end(), key) - bounds.begin());
    if (index < bounds.Size() && bounds[index] == key) {
        return index;
    }
    const bool isInsideSegment = 0 < index && index < bounds.Size();
    // A split segment passes its value to both halves. A key outside the bounds opens a segment
    // without a value, which Add fills or leaves as a gap.
    const std::optional<int> value = isInsideSegment ? values[index - 1] : std::nullopt;
    values.InsertAt(value, std::min(index, SegmentCount()));
    bounds.InsertAt(key, index);
    return index;
}

void CSparseHistogram::JoinEqualSegments(int first, int last)
{
    // Runs backwards so that a deletion does not shift the segments still to be compared.
    for (int i = last; i > first; --i) {
        if (values[i] == values[i - 1]) {
            values.DeleteAt(i);
            bounds.DeleteAt(i);
        }
    }
}

void CSparseHistogram::FindExtremes()
{
    // The first segment always has a value.
    maxSegment = 0;
    minSegment = 0;
    for (int i = 1; i < SegmentCount(); ++i) {
        if (values[i].has_value()) {
            maxSegment = values[i] >= values[maxSegment] ? i : maxSegment;
            minSegment = values[i] <= values[minSegment] ? i : minSegment;
        }
    }
}

} // namespace Lumora
