#include "tessil/FlatMap.h"
#include "tessil/Map.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace Tsl {
namespace {

struct CPairKey {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    std::uint32_t HashKey() const { return (first << 5) + second; }
    friend bool operator==(const CPairKey&, const CPairKey&) = default;
};

template<class Map>
std::vector<std::pair<std::uint32_t, int>> Walk(const Map& map)
{
    std::vector<std::pair<std::uint32_t, int>> entries;
    for (const auto& entry : map) {
        entries.emplace_back(entry.key.HashKey(), entry.value);
    }
    return entries;
}

// Results that depend on the walk of a map stay the same when a flat map takes its place only if it meets the keys
// in the same order after any mix of additions, deletions and clearings: through overflow groups, their reuse, a
// rebuild at the same size and every growth.
TEST(FlatMap, WalksAsAMapOfTheSameKeys)
{
    struct CCase {
        int operations;
        std::uint32_t keyRange;
        int deleteShare;
    };
    for (const CCase& c : {CCase{3000, 8, 45}, CCase{3000, 40, 30}, CCase{4000, 12, 60}, CCase{8000, 400, 10}}) {
        std::mt19937 random(c.operations + c.keyRange);
        CFlatMap<CPairKey, int> map;
        CMap<CPairKey, int> expected;
        for (int step = 0; step < c.operations; ++step) {
            // Keys of one hash modulo the first prime collide, and so do pairs whose hashes are equal.
            const CPairKey key = random() % 3 == 0
                                     ? CPairKey{0, static_cast<std::uint32_t>(31 * (random() % c.keyRange))}
                                     : CPairKey{static_cast<std::uint32_t>(random() % c.keyRange),
                                                static_cast<std::uint32_t>(random() % 40)};
            const int share = static_cast<int>(random() % 100);
            if (share < c.deleteShare) {
                ASSERT_EQ(map.Delete(key), expected.Delete(key));
            } else if (share == 99 && random() % 4 == 0) {
                map.DeleteAll();
                expected.DeleteAll();
            } else if (int* value = map.Find(key)) {
                *value += step;
                expected.Get(key) += step;
            } else {
                map.Add(key, step);
                expected.Add(key, step);
            }
            ASSERT_EQ(map.Size(), expected.Size());
            ASSERT_EQ(map.GetOr(key, -1), expected.GetOr(key, -1));
            ASSERT_EQ(Walk(map), Walk(expected)) << "after step " << step;
        }
    }
}

// A map moved from is left as a new one, which holds nothing and takes keys again, as a map moved from does.
TEST(FlatMap, AMapMovedFromIsEmptyAndTakesKeysAgain)
{
    CFlatMap<CPairKey, int> map;
    for (std::uint32_t i = 0; i < 50; ++i) {
        map.Add({i, 1}, static_cast<int>(i));
    }
    CFlatMap<CPairKey, int> taken(std::move(map));
    EXPECT_EQ(taken.Size(), 50);
    EXPECT_EQ(taken.GetOr({3, 1}, -1), 3);
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_FALSE(map.Has({3, 1}));
    EXPECT_TRUE(Walk(map).empty());
    map.Add({3, 1}, 7);
    EXPECT_EQ(map.GetOr({3, 1}, -1), 7);

    CFlatMap<CPairKey, int> assigned;
    assigned.Add({1, 2}, 3);
    assigned = std::move(taken);
    EXPECT_EQ(assigned.Size(), 50);
    EXPECT_FALSE(assigned.Has({1, 2}));
    EXPECT_TRUE(taken.IsEmpty());
    EXPECT_FALSE(taken.Has({3, 1}));
}

} // namespace
} // namespace Tsl
