/*
 * Tests three structures that hold numbers along an integer axis: a dense histogram with fixed
 * bounds, a sparse one made of segments, and a step function made of jumps. The dense and step
 * cases compare hand-worked results, while the sparse one replays random updates on a plain array
 * and compares the two key by key.
 */
#include "tessil/Errors.h"
#include "util/Histo.h"
#include "util/PiecewiseFunction.h"
#include "util/SparseHistogram.h"

#include <gmock/gmock.h>

#include <random>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using CInterval = CPiecewiseFunction::CInterval;

TEST(Histo, RoundsTheMeanAwayFromZeroAndTheVarianceUp)
{
    CHisto histo(0, 10);
    histo.Add(2);
    histo.Add(5);
    // The mean of 2 and 5 is 3.5, which becomes 4; the variance is 2.25, which becomes 3. From 3
    // upwards there is just the 5, so no spread is left.
    EXPECT_EQ(histo.MeanInRange(-100, 100), 4);
    EXPECT_EQ(histo.SecondMomentInRange(0, 10), 3);
    EXPECT_EQ(histo.SecondMomentInRange(3, 10), 0);

    // Without counts, the middle of the range.
    EXPECT_EQ(histo.MeanInRange(6, 9), 8);
    // The middle is -1.5 here and 7.5 above; both go away from zero, to -2 and 8.
    EXPECT_EQ(histo.MeanInRange(-3, 0), -2);
    EXPECT_EQ(histo.MeanInRange(0, 0), 0);
}

TEST(Histo, FindsTheTypicalValueWithoutTheExtremesOfALongList)
{
    const auto typical = [](const Tsl::CArray<int>& values) { return CHisto::BuildLayoutHistogram(values).Mode(); };

    // 7 and 9 occur twice each, and the larger one wins.
    EXPECT_EQ(typical({9, 7, 9, 7, 8}), 9);
    EXPECT_EQ(typical({1, 1, 1, 2, 3, 4, 4, 5, 6, 7}), 1);
    // One more value than above makes the list long enough to lose its extremes, so 1 no longer
    // leads with three entries and 4 wins.
    EXPECT_EQ(typical({1, 1, 1, 2, 3, 4, 4, 5, 6, 7, 8}), 4);
    EXPECT_EQ(typical({1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 50, 50, 50}), 5);
}

TEST(Histo, ClampsWhatItCountsAndReadsZeroOutside)
{
    CHisto histo(-2, 2);
    histo.Add(-7, 3);
    // A count may be negative. It lands in bin 2, where the running total then falls from 3 to 2.
    histo.Add(9, -1);
    // Adding clamps but reading does not: the three entries are in bin -2, and -7 itself reads as
    // zero.
    EXPECT_EQ(histo.Count(-7), 0);
    EXPECT_EQ(histo.Count(-2), 3);

    histo.Accumulate();
    EXPECT_EQ(histo.Count(1), 3);
    EXPECT_EQ(histo.Count(2), 2);
    EXPECT_THROW(CHisto(1, 0), Tsl::CInternalError);
}

TEST(Histo, FindsTheBinThatAllEntriesShare)
{
    const std::vector<int> bins = {3, 3, -1, 3, 7, 9};
    EXPECT_EQ(CHisto::FindMaximumInWindow(5, bins, 0, 4), 3);
    EXPECT_EQ(CHisto::FindMaximumInWindow(5, bins, 0, 5), -1);
    EXPECT_EQ(CHisto::FindMaximumInWindow(5, bins, 2, 4), -1);
    // 7 and 9 differ, but both are brought down to 4, one below the first argument, and so agree.
    EXPECT_EQ(CHisto::FindMaximumInWindow(5, bins, 4, 6), 4);
}

TEST(SparseHistogram, AgreesWithADenseEnvelope)
{
    constexpr int KeyCount = 60;
    // The fixed seed repeats the same updates in each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 200; round++) {
        CSparseHistogram histogram;
        std::vector<std::optional<int>> expected(KeyCount);
        for (int step = 0; step < 12; step++) {
            // from is at most 49 and to at most 59, so a range is never empty and stays inside the
            // arrays.
            const int from = random() % (KeyCount - 10);
            const int to = from + 1 + random() % 10;
            const int value = random() % 4;
            const bool raises = random() % 2 == 0;
            raises ? histogram.AddRange(from, to, value) : histogram.AddRangeWeighted(from, to, value);
            for (int key = from; key < to; key++) {
                // A key without a value takes the new one in either case; after that AddRange can
                // just raise it and AddRangeWeighted just lower it.
                const int old = expected[key].value_or(value);
                expected[key] = raises ? std::max(old, value) : std::min(old, value);
            }
        }

        std::vector<std::optional<int>> actual(KeyCount);
        for (int i = 0; i < histogram.SegmentCount(); i++) {
            const auto [from, to, value] = histogram.Segment(i);
            std::fill(actual.begin() + from, actual.begin() + to, value);
            // Neighbouring segments with equal values must have been joined.
            ASSERT_TRUE(i == 0 || value != histogram.Segment(i - 1).value);
            if (value.has_value()) {
                // No segment after MaxSegment may reach the maximum, so in a tie the index cannot
                // be that of an earlier one. The minimum works likewise.
                ASSERT_TRUE(i <= histogram.MaxSegment() ? value <= histogram.MaxValue() : value < histogram.MaxValue());
                ASSERT_TRUE(i <= histogram.MinSegment() ? value >= histogram.MinValue() : value > histogram.MinValue());
            }
        }
        ASSERT_EQ(actual, expected);
    }
}

TEST(PiecewiseFunction, FindsTheIntervalsThatReachAThreshold)
{
    CPiecewiseFunction function;
    // Points may come in any key order. Added up, they give 5 from 10, 8 from 15, 3 from 20, 0
    // from 25 and 4 from 30 to 40.
    for (const auto& [key, jump] : {std::pair{10, 5}, {20, -5}, {15, 3}, {25, -3}, {30, 4}, {40, -4}}) {
        function.AddPoint(key, jump);
    }
    EXPECT_EQ(function.Maximum(), 8);
    EXPECT_EQ(function.MinimumInRange(12, 20), 5);
    // The end is exclusive: the drop to 3 at key 20 counts for 21 but not for 20.
    EXPECT_EQ(function.MinimumInRange(12, 21), 3);
    EXPECT_EQ(function.MinimumInRange(9, 12), 0);
    EXPECT_THAT(function.GetTrimmedIntervals(4), ElementsAre(CInterval{10, 20}, CInterval{30, 40}));
    EXPECT_THAT(function.GetTrimmedIntervals(6), ElementsAre(CInterval{15, 20}));
    // The zero stretch from 25 to 30 meets the threshold and joins both parts; the endless zeros
    // outside are trimmed.
    EXPECT_THAT(function.GetTrimmedIntervals(0), ElementsAre(CInterval{10, 40}));

    EXPECT_THAT(function.GetIntervalsAtLeast(0),
                ElementsAre(CInterval{CPiecewiseFunction::MinusInfinity, CPiecewiseFunction::PlusInfinity}));

    // This cancels the jump at 10 and leaves a sum of -5.
    function.AddPoint(10, -5);
    EXPECT_THROW(function.GetIntervalsAtLeast(1), Tsl::CInternalError) << "the jumps do not add up to zero";
    function.AddPoint(20, 5);
    // The jumps at 10 and 20 are now zero and no longer bound an interval, so the first one starts
    // at 15.
    EXPECT_THAT(function.GetTrimmedIntervals(0), ElementsAre(CInterval{15, 40}));
}

} // namespace
} // namespace Lumora
