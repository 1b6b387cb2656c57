#include "fontstyles/merge/FSTreeSumsCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace Lumora {
namespace {

// A vector is found only under the same bits, and a cache that is full starts again rather than growing.
TEST(FSTreeSumsCache, FindsAVectorOnlyUnderTheSameBitsAndStartsAgainWhenFull)
{
    CFSTreeSumsCache cache;
    const std::vector<float> inputs{0.5F, 0.F, 3.F};
    const std::vector<float> negativeZero{0.5F, -0.F, 3.F};
    EXPECT_EQ(cache.Find(inputs), nullptr);
    cache.Put(inputs, Tsl::CArray<float>{1.F, 2.F});
    ASSERT_NE(cache.Find(inputs), nullptr);
    EXPECT_EQ(cache.Find(inputs)->Size(), 2);
    EXPECT_EQ((*cache.Find(inputs))[1], 2.F);
    EXPECT_EQ(cache.Find(negativeZero), nullptr);
    EXPECT_EQ(cache.Find(std::vector<float>{0.5F, 0.F}), nullptr);

    for (int index = 1; index < CFSTreeSumsCache::MaxVectorCount; ++index) {
        cache.Put(std::vector<float>{static_cast<float>(index)}, Tsl::CArray<float>{});
    }
    EXPECT_NE(cache.Find(inputs), nullptr);
    cache.Put(negativeZero, Tsl::CArray<float>{4.F});
    EXPECT_EQ(cache.Find(inputs), nullptr);
    ASSERT_NE(cache.Find(negativeZero), nullptr);
    EXPECT_EQ((*cache.Find(negativeZero))[0], 4.F);
}

} // namespace
} // namespace Lumora
