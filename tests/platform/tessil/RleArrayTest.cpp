/*
 * Applies random edits to a run-length array and to a plain vector, and after each step compares
 * size, contents and one element by index. A second test checks that positions outside the array
 * are refused.
 */
#include "tessil/RleArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace Tsl {
namespace {

TEST(RleArray, AgreesWithVectorAndKeepsEqualNeighboursInOneRun)
{
    std::mt19937 random(1);
    // The bound is included and must not be negative: -1 would lead to a remainder by zero.
    const auto upTo = [&](int last) { return static_cast<int>(random() % (last + 1)); };
    CRleArray<int> array;
    std::vector<int> expected;
    for (int step = 0; step < 10000; ++step) {
        // With only three values, equal neighbours are frequent and runs often have to merge or
        // split.
        const int value = upTo(2);
        const int position = upTo(array.Size());
        const int count = upTo(std::min(array.Size() - position, 15));
        const auto place = expected.begin() + position;
        switch (upTo(3)) {
        case 0:
            array.InsertValue(position, value, step % 6);
            expected.insert(place, step % 6, value);
            break;
        case 1:
            array.RemoveRange(position, count);
            expected.erase(place, place + count);
            break;
        case 2:
            array.Append(value, step % 3);
            expected.insert(expected.end(), step % 3, value);
            break;
        default:
            // Copied out first, because a vector can't insert a range of its own elements. The
            // array is likewise copied, since CopyRange refuses itself as the source.
            const std::vector<int> copied(place, place + count / 2);
            array.CopyRange(CRleArray<int>(array), position, count / 2);
            expected.insert(expected.end(), copied.begin(), copied.end());
        }
        ASSERT_EQ(array.Size(), expected.size());
        CRleArray<int> rebuilt;
        for (const int element : expected) {
            rebuilt.Append(element);
        }
        // Built by appending one element at a time, `rebuilt` shows whether the history of edits
        // left a trace in the array.
        ASSERT_TRUE(array == rebuilt) << "step " << step;
        if (!expected.empty()) {
            const int probe = upTo(array.Size() - 1);
            ASSERT_EQ(array[probe], expected[probe]) << "step " << step;
        }
    }
}

TEST(RleArray, RefusesPositionsOutsideIt)
{
    CRleArray<int> array(5, 7);
    EXPECT_THROW(array[5], CInternalError);
    EXPECT_THROW(array.RemoveRange(3, 3), CInternalError);
    // Position 5 would still be allowed, as inserting at the end is; 6 is not.
    EXPECT_THROW(array.InsertValue(6, 1), CInternalError);
    EXPECT_THROW(array.CopyRange(array, 0, 1), CInternalError);
    // The refused calls have left the array unchanged.
    EXPECT_TRUE(array == CRleArray<int>(5, 7));
}

} // namespace
} // namespace Tsl
