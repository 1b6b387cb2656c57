/*
 * Checks that the sort orders values like the standard one and that it places equal keys in one
 * fixed order, which is not their original order.
 */
#include "tessil/Sort.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace Tsl {
namespace {

using testing::ElementsAre;

// The original positions of the keys, in sorted order.
std::vector<int> SortedPositions(const std::vector<int>& keys)
{
    std::vector<int> positions(keys.size());
    std::iota(positions.begin(), positions.end(), 0);
    QuickSortBy(positions, [&keys](int position) { return keys.at(position); });
    return positions;
}

TEST(QuickSort, AgreesWithTheStandardSort)
{
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        // Sizes run from 0 to 49, with 2000 in every hundredth round. The values come from a range
        // of 1 to 61 numbers, so many are equal.
        std::vector<int> values(round % 100 == 0 ? 2000 : round % 50);
        std::ranges::generate(values, [&] { return random() % (1 + round % 61); });
        std::vector<int> expected = values;
        std::ranges::sort(expected);
        QuickSort(values);
        ASSERT_EQ(values, expected);
    }
}

TEST(QuickSort, LeavesEqualKeysInItsOwnFixedOrder)
{
    // The two threes come out as positions 3 and 1, so replacing the algorithm by a stable sort
    // would fail here.
    EXPECT_THAT(SortedPositions({5, 3, 5, 3}), ElementsAre(3, 1, 0, 2));
    EXPECT_THAT(SortedPositions(std::vector(9, 0)), ElementsAre(0, 4, 6, 5, 7, 3, 2, 1, 8));
}

} // namespace
} // namespace Tsl
