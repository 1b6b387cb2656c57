/*
 * Checks the map and the hash table against plain models and against exact walking orders. The
 * random tests apply each edit to a map and to a vector of pairs, compare the results of single
 * calls as they go and hand over the full contents every 200 steps. Pointer and GUID keys must be
 * walked in insertion order, while for int and string keys only the entries themselves are
 * compared. The remaining tests pin down slot reuse, value addresses and the growth of the table.
 */
#include "tessil/Map.h"
#include "tessil/Guid.h"
#include "tessil/UnicodeString.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace Tsl {
namespace {

using testing::ElementsAre;

// Makes random edits to a map and to a list of its entries in insertion order, and hands both to `compare`.
template<class Key, class MakeKey, class Compare>
void EditAtRandom(MakeKey makeKey, Compare compare)
{
    // The fixed seed repeats the same choice of edits in each run, so a failure can be reproduced.
    std::mt19937 random(1);
    CMap<Key, int> map;
    std::vector<std::pair<Key, int>> expected;
    for (int step = 1; step <= 12000; ++step) {
        const Key key = makeKey(static_cast<int>(random() % 600));
        const auto hasKey = [&](const auto& entry) { return entry.first == key; };
        const auto first = std::ranges::find_if(expected, hasKey);
        ASSERT_EQ(map.Has(key), first != expected.end());
        // Steps 2000 to 3999, 6000 to 7999 and 10000 to 11999 add in about one case of ten, the
        // others in about seven of ten, so the map both fills and drains.
        const bool isShrinking = step / 2000 % 2 == 1;
        if (random() % 10 >= (isShrinking ? 9U : 3U)) {
            map.Add(key, step);
            expected.emplace_back(key, step);
        } else if (first != expected.end() && random() % 2 == 0) {
            // Values are step numbers and so unique: the pair names exactly one entry even when
            // the key has several.
            ASSERT_EQ(map.Delete(key, first->second), 1);
            expected.erase(first);
        } else {
            ASSERT_EQ(map.Delete(key), std::erase_if(expected, hasKey));
        }
        if (step % 200 == 0) {
            // The following edits go on with the copy, so a copy that lost entries or their order
            // would show up later too.
            map = CMap<Key, int>(map);
            std::vector<std::pair<Key, int>> walked;
            for (const auto& [walkedKey, value] : map) {
                walked.emplace_back(walkedKey, value);
            }
            compare(walked, expected);
        }
    }
}

TEST(Map, AgreesWithAListOverRandomEdits)
{
    const auto haveSameEntries = [](auto walked, auto expected) {
        std::ranges::sort(walked);
        std::ranges::sort(expected);
        ASSERT_TRUE(walked == expected);
    };
    // Non-negative multiples of 31 share one slot in a table of 31 primary slots, which forces
    // collisions.
    EditAtRandom<int>([](int number) { return (number - 300) * 31; }, haveSameEntries);
    EditAtRandom<CUnicodeString>(IntToString, haveSameEntries);
}

TEST(Map, WalksPointerKeysInInsertionOrder)
{
    std::array<double, 600> objects{};
    EditAtRandom<double*>([&](int number) { return &objects[number]; },
                          [](const auto& walked, const auto& expected) { ASSERT_TRUE(walked == expected); });
}

TEST(Map, WalksRandomIdentifiersInInsertionOrder)
{
    std::array<CGuid, 600> guids;
    std::ranges::generate(guids, CGuid::Create);
    EditAtRandom<CGuid>([&](int number) { return guids[number]; },
                        [](const auto& walked, const auto& expected) { ASSERT_TRUE(walked == expected); });
}

TEST(Map, KeepsTheValuesOfAPointerKeyInInsertionOrderWhenASlotIsReused)
{
    int key = 0;
    CMap<int*, char> map{{&key, 'a'}, {&key, 'b'}, {&key, 'c'}};
    map.Delete(&key, 'a');
    // The new value may take the place freed by 'a', yet it must be listed after 'c'.
    map.Add(&key, 'd');
    EXPECT_THAT(map.GetAll(&key), ElementsAre('b', 'c', 'd'));
    EXPECT_EQ(map.Get(&key), 'b');
}

TEST(Map, KeepsValuesInPlaceWhileItGrows)
{
    CMap<int, int> map;
    const int* value = &map.GetOrAdd(7);
    for (int key = 0; key < 1000; ++key) {
        // Key 7 is overwritten rather than added again, so the size ends at 1000 and the early
        // pointer reads 7.
        map.Set(key, key);
    }
    EXPECT_EQ(map.Size(), 1000);
    EXPECT_EQ(map.Find(7), value);
    EXPECT_EQ(*value, 7);
    EXPECT_THROW(map.Get(1000), CInternalError);
}

TEST(HashTable, WalksPrimarySlotsAndThenOverflowGroups)
{
    // 31 primary slots: 2, 33 and 64 collide, and so do 1 and 32.
    CHashTable<int> table{30, 2, 33, 1, 64, 5, 32, 5};
    // Lone keys come first by slot, then the groups in the order they arose: 33 opened the group
    // of slot 2 before 32 opened that of slot 1.
    EXPECT_THAT(table, ElementsAre(5, 30, 2, 33, 64, 1, 32));

    table.Delete(33);
    // 95 is 2 modulo 31, so it joins the group of 2 and 64 and fills the gap left by 33.
    table.Add(95);
    EXPECT_THAT(table, ElementsAre(5, 30, 2, 95, 64, 1, 32));

    table.IntersectWith({1, 30, 64, 100});
    EXPECT_THAT(table, ElementsAre(30, 64, 1));
}

TEST(HashTable, MovesToTheNextPrimeWhenAFifthGroupIsNeeded)
{
    CHashTable<int> table{0, 31, 1, 32, 2, 33, 3, 34, 4};
    EXPECT_THAT(table, ElementsAre(4, 0, 31, 1, 32, 2, 33, 3, 34));
    // 35 collides with 4 and would open a fifth group; in the larger table all ten keys have their
    // own slots.
    table.Add(35);
    EXPECT_THAT(table, ElementsAre(0, 1, 2, 3, 4, 31, 32, 33, 34, 35));

    table.DeleteAll();
    // DeleteAll keeps the larger table, where 2 lies before 32; after FreeAll, 32 is back in slot
    // 1.
    table.Add(32);
    table.Add(2);
    EXPECT_THAT(table, ElementsAre(2, 32));

    table.FreeAll();
    table.Add(32);
    table.Add(2);
    EXPECT_THAT(table, ElementsAre(32, 2));
}

} // namespace
} // namespace Tsl
