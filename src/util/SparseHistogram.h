#pragma once

#include "tessil/Array.h"

#include <optional>

namespace Lumora {

/// An envelope: a step function that keeps, for each integer key, the largest or the smallest value given for it.
/// It is a row of touching segments, in which no two neighbours are equal.
class CSparseHistogram {
public:
    /// The keys from `from` up to but not including `to`. A gap between the added ranges has no value.
    struct CSegment {
        int from = 0;
        int to = 0;
        std::optional<int> value;

        bool operator==(const CSegment&) const = default;
    };

    /// Raises the envelope to the value over [from, to).
    void AddRange(int from, int to, int value);
    /// Lowers the envelope to the value over [from, to).
    void AddRangeWeighted(int from, int to, int value);

    bool IsEmpty() const { return values.IsEmpty(); }
    int SegmentCount() const { return values.Size(); }
    CSegment Segment(int index) const { return {bounds[index], bounds[index + 1], values[index]}; }

    /// The index of the last segment with the largest or the smallest value; Tsl::NotFound while the histogram is
    /// empty.
    int MaxSegment() const { return maxSegment; }
    int MinSegment() const { return minSegment; }
    /// The histogram must not be empty.
    int MaxValue() const;
    int MinValue() const;

private:
    enum class Keep { Larger, Smaller };
    static constexpr int InlineSegments = 100;

    Tsl::CFastArray<int, InlineSegments + 1> bounds;
    Tsl::CFastArray<std::optional<int>, InlineSegments> values;
    int maxSegment = Tsl::NotFound;
    int minSegment = Tsl::NotFound;

    void Add(int from, int to, int value, Keep keep);
    int CutAt(int key, int firstBound);
    void JoinEqualSegments(int first, int last);
    void FindExtremes();
};

} // namespace Lumora
