/*
 * Keeps one count per integer in an array indexed by value minus min, and derives means, variances
 * and the mode from it. The range queries share MomentsInRange, which cuts the range to the
 * histogram, so a range may reach outside it. Accumulate overwrites the counts, and later queries
 * work on the running sums.
 */
#include "util/Histo.h"

#include "tessil/Errors.h"
#include "tessil/Sort.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace Lumora {

struct CHisto::CMoments {
    std::int64_t count = 0;
    std::int64_t sum = 0;
    std::int64_t sumOfSquares = 0;
};

CHisto::CHisto(int min, int max) : min(min), max(max)
{
    // Keeps max - min + 1 within an int.
    TSL_ASSERT(min <= max && std::int64_t{max} - min < std::numeric_limits<int>::max());
    counts.SetSize(max - min + 1);
}

int CHisto::CountInRange(int first, int last) const
{
    return static_cast<int>(MomentsInRange(first, last).count);
}

void CHisto::Clear()
{
    counts.Fill(0);
}

void CHisto::Accumulate()
{
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
}

int CHisto::MeanInRange(int first, int last) const
{
    const CMoments moments = MomentsInRange(first, last);
    // Values 2 and 3 counted once each give 5 / 2, rounded to 3. An empty range from 3 to 6 gives
    // 9 / 2, rounded to 5.
    return moments.count > 0 ? RoundDiv(moments.sum, moments.count) : RoundDiv(std::int64_t{first} + last, 2);
}

int CHisto::SecondMomentInRange(int first, int last) const
{
    const CMoments moments = MomentsInRange(first, last);
    if (moments.count <= 0) {
        return 0;
    }
    const auto count = static_cast<double>(moments.count);
    const auto sum = static_cast<double>(moments.sum);
    const double variance = static_cast<double>(moments.sumOfSquares) / count - sum * sum / (count * count);
    // Values 1 and 2 counted once each give 5 / 2 - 9 / 4 = 0.25, rounded up to 1. The cap must
    // precede the cast, which is undefined for a double too large for an int.
    return static_cast<int>(std::min<double>(std::ceil(variance), std::numeric_limits<int>::max()));
}

int CHisto::Mode() const
{
    int best = 0;
    for (int index = 1; index < counts.Size(); ++index) {
        // Because ties move on to the later bin, a histogram with all counts 0 yields max.
        if (counts[index] >= counts[best]) {
            best = index;
        }
    }
    return min + best;
}

CHisto CHisto::BuildLayoutHistogram(Tsl::CArray<int> values)
{
    constexpr int ValuesPerOutlier = 10;
    TSL_ASSERT(!values.IsEmpty());
    Tsl::QuickSort(values);
    // For 15 values, 1.5 rounds to 2, so 11 are kept. Sorting has put the outliers at both ends.
    const int outlierCount = values.Size() > ValuesPerOutlier ? RoundDiv(values.Size(), ValuesPerOutlier) : 0;
    const std::span<const int> kept = values.Span(outlierCount, values.Size() - 2 * outlierCount);

    CHisto histogram(kept.front(), kept.back());
    for (const int value : kept) {
        histogram.Add(value);
    }
    return histogram;
}

int CHisto::FindMaximumInWindow(int binCount, std::span<const int> bins, int first, int end)
{
    constexpr int NoBin = -1;
    int common = NoBin;
    int count = 0;
    for (int i = first; i < end; ++i) {
        if (bins[i] == NoBin) {
            continue;
        }
        // Clamped only after the test for -1, which would otherwise turn into bin 0. With a
        // binCount of 4, entries 3 and 7 agree on bin 3.
        const int bin = std::clamp(bins[i], 0, std::max(binCount - 1, 0));
        if (count > 0 && bin != common) {
            return NoBin;
        }
        common = bin;
        ++count;
    }
    return count >= 2 ? common : NoBin;
}

CHisto::CMoments CHisto::MomentsInRange(int first, int last) const
{
    CMoments moments;
    // The 64-bit counter can step past the largest int without overflow.
    for (std::int64_t value = std::max(first, min); value <= std::min(last, max); ++value) {
        const std::int64_t count = counts[static_cast<int>(value - min)];
        moments.count += count;
        moments.sum += count * value;
        moments.sumOfSquares += count * value * value;
    }
    return moments;
}

} // namespace Lumora
