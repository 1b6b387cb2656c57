#pragma once

#include "tessil/Array.h"

#include <limits>

namespace Lumora {

/// An integer step function given by its jumps, such as the number of blocks that cover each x of a page.
/// It is 0 before the first jump, and must be back at 0 after the last one by the time it is read.
class CPiecewiseFunction {
public:
    static constexpr int MinusInfinity = std::numeric_limits<int>::min();
    static constexpr int PlusInfinity = std::numeric_limits<int>::max();

    /// The keys from `from` up to but not including `to`.
    struct CInterval {
        int from = 0;
        int to = 0;

        bool operator==(const CInterval&) const = default;
    };

    bool IsEmpty() const { return points.IsEmpty(); }

    /// Changes the function by the jump from the key on. A key whose jumps cancel out is forgotten.
    void AddPoint(int key, int jump);

    /// Never below 0.
    int Maximum() const;
    /// The smallest value over [from, to); 0 when that reaches beyond the first or the last key.
    int MinimumInRange(int from, int to) const;

    /// The maximal intervals where the function is at least the threshold, in order. With a threshold that is not
    /// positive, the outer ones reach to infinity.
    Tsl::CArray<CInterval> GetIntervalsAtLeast(int threshold) const;
    /// The same intervals, cut to the stretch between the first and the last key.
    Tsl::CArray<CInterval> GetTrimmedIntervals(int threshold) const;

private:
    struct CPoint {
        int key = 0;
        int jump = 0;
    };

    Tsl::CArray<CPoint> points;

    void InsertPointAt(int index, int jump);
};

} // namespace Lumora
