#include "fontstyles/spacing/FSSpacingGroup.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(FSSpacingGroup, WeighsTheRunsByTheirPairsBeyondTheProductsThatAnIntHolds)
{
    // A word of thousands of pairs, each a million units apart, as glyphs far larger than the page are measured.
    CFSSpacingGroup group;
    group.AddRun(0, {.begin = 0, .end = 3001, .pairCount = 3000, .median = 1'000'000, .deviation = 900'000});
    group.AddRun(4, {.begin = 0, .end = 1001, .pairCount = 1000, .median = -1'000'000, .deviation = 100'000});
    EXPECT_EQ(group.letterCount, 4002);
    EXPECT_EQ(group.pairCount, 4000);
    EXPECT_EQ(group.MeanSpacing(), 500'000);
    EXPECT_EQ(group.MeanDeviation(), 700'000);
}

} // namespace
} // namespace Lumora
