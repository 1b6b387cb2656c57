#pragma once

#include "tessil/Array.h"

#include <algorithm>
#include <span>

namespace Lumora {

/// A dense histogram of the integers from Min to Max. All ranges include both of their ends.
/// Counts may be negative, so that the histogram can be filled as differences and then accumulated.
class CHisto {
public:
    CHisto(int min, int max);

    int Min() const { return min; }
    int Max() const { return max; }

    /// 0 for a value outside the histogram.
    int Count(int value) const { return min <= value && value <= max ? counts[value - min] : 0; }
    int CountInRange(int first, int last) const;

    /// A value outside the histogram counts as the nearer of its ends.
    void Add(int value, int count = 1) { counts[std::clamp(value, min, max) - min] += count; }
    void Clear();
    /// Replaces each count by the sum of the counts up to it.
    void Accumulate();

    /// Rounded with halves away from zero. The middle of the range when nothing is counted in it.
    int MeanInRange(int first, int last) const;
    /// The variance, rounded up. 0 when nothing is counted in the range.
    int SecondMomentInRange(int first, int last) const;

    /// The value with the highest count; of several, the largest.
    int Mode() const;

    /// Counts the values, of which there must be some. Of more than ten, a tenth at each end is left out.
    static CHisto BuildLayoutHistogram(Tsl::CArray<int> values);
    /// The one bin, from 0 to binCount - 1, that all entries from first up to but not including end name.
    /// Entries of -1 are skipped. -1 when the others differ or are fewer than two.
    static int FindMaximumInWindow(int binCount, std::span<const int> bins, int first, int end);

private:
    struct CMoments;

    int min;
    int max;
    Tsl::CArray<int> counts;

    CMoments MomentsInRange(int first, int last) const;
};

} // namespace Lumora
