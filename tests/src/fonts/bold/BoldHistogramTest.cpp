/*
 * Fills histograms of stroke values and checks where they are split into a lighter and a bolder
 * population. FindSplits gives the gaps in rising order, and its argument, the number of words in
 * the group, decides how narrow a gap may be. Widen then moves the edges of a given split outwards
 * into the empty values around it.
 */
#include "fonts/bold/BoldHistogram.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The counts of neighbouring stroke values.
struct CStretch {
    // The count at index i belongs to the value first + i.
    int first;
    std::vector<int> counts;
};

CBoldHistogram Histogram(const std::vector<CStretch>& stretches, ImageSource source = ImageSource::Scan)
{
    CBoldHistogram histogram(source);
    // The binding is a copy, so value can count upwards without touching the stretch that was
    // passed in.
    for (auto [value, counts] : stretches) {
        for (const int count : counts) {
            histogram.Add(value++, count);
        }
    }
    return histogram;
}

// Both ends belong to the gap: populations that end at 30 and start again at 60 give 31 and 59.
std::vector<std::pair<int, int>> Gaps(const CBoldHistogram& histogram, int groupCount = 50)
{
    std::vector<std::pair<int, int>> gaps;
    for (const CBoldSplit& split : histogram.FindSplits(groupCount)) {
        gaps.emplace_back(split.low, split.high);
    }
    return gaps;
}

TEST(BoldHistogram, OnePopulationHasNoSplit)
{
    EXPECT_THAT(Gaps(Histogram({})), IsEmpty());
    EXPECT_THAT(Gaps(Histogram({{30, {1, 5, 9, 5, 1}}})), IsEmpty());
    EXPECT_THAT(Gaps(Histogram({{0, std::vector<int>(101, 1)}})), IsEmpty());
}

TEST(BoldHistogram, AnEmptyStretchBetweenTwoPopulationsIsTheGap)
{
    const auto splits = Histogram({{28, {10, 30, 10}}, {60, {2, 2, 8}}}).FindSplits(50);

    ASSERT_EQ(splits.Size(), 1);
    // The last field of each side is its total: 10 + 30 + 10 = 50 and 2 + 2 + 8 = 12.
    EXPECT_THAT(splits[0], testing::FieldsAre(31, 59, testing::FieldsAre(29, 29, 50), testing::FieldsAre(62, 62, 12)));
    EXPECT_THAT(Gaps(Histogram({{20, {9}}, {40, {9}}, {70, {9}}})), ElementsAre(Pair(21, 39), Pair(41, 69)));
}

TEST(BoldHistogram, AValleyReachesToWhereTheCountsPassAFifthOfTheLesserPeak)
{
    // The lesser peak is 20, so the limit is 4. Going outwards from the valley, 33 and 40 are the
    // first values whose count, 5, passes it, and they still belong to the gap.
    EXPECT_THAT(Gaps(Histogram({{30, {50, 90, 50, 5, 4, 2, 1, 1, 2, 4, 5, 20, 9}}})), ElementsAre(Pair(33, 40)));
}

TEST(BoldHistogram, ImplausibleSplitsAreRejected)
{
    // The upper side holds 39 of 49 here, just under four fifths. One more makes it 40 of 50, and
    // the split is dropped.
    EXPECT_THAT(Gaps(Histogram({{30, {10}}, {60, {39}}})), ElementsAre(Pair(31, 59)));
    EXPECT_THAT(Gaps(Histogram({{30, {10}}, {60, {40}}})), IsEmpty()) << "too much bold";

    EXPECT_THAT(Gaps(Histogram({{30, {10}}, {38, {10}}})), ElementsAre(Pair(31, 37)));
    EXPECT_THAT(Gaps(Histogram({{30, {10}}, {37, {10}}})), IsEmpty()) << "too close";
    EXPECT_THAT(Gaps(Histogram({{30, {10}}, {41, {10}}}, ImageSource::Photo)), IsEmpty()) << "too close for a photo";

    // The gap from 31 to 40 is ten values wide, which is enough for ten words but not for nine.
    EXPECT_THAT(Gaps(Histogram({{30, {10}}, {41, {10}}}), 10), ElementsAre(Pair(31, 40)));
    EXPECT_THAT(Gaps(Histogram({{30, {10}}, {41, {10}}}), 9), IsEmpty()) << "too narrow for so few words";

    EXPECT_THAT(Gaps(Histogram({{5, {10}}, {14, {10}}})), IsEmpty()) << "too thin to be bold";
}

TEST(BoldHistogram, WideningIsInProportionToEachSide)
{
    CBoldSplit split{.low = 40, .high = 43};
    // The nearest count is 8 below the low edge and 22 above the high one, so the edges move by 1
    // and by 3.
    Histogram({{32, {1}}, {65, {1}}}).Widen(split);
    EXPECT_THAT(std::pair(split.low, split.high), Pair(39, 46));
}

} // namespace
} // namespace Lumora
