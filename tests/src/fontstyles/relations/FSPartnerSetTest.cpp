#include "fontstyles/relations/FSPartnerSet.h"

#include "tessil/Errors.h"
#include "tessil/Map.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Lumora {
namespace {

template<class Set>
std::vector<std::uint32_t> Walk(const Set& set)
{
    return {set.begin(), set.end()};
}

// Relation tables walk partners in the order of the hash tables they once kept, and the merges depend on it: the
// set must give that order after any mix of additions, deletions and fresh starts, through its overflow groups,
// their reuse and every growth of its slots.
TEST(FSPartnerSet, WalksAsAHashTableOfTheSameIds)
{
    struct CCase {
        int operations;
        std::uint32_t idRange;
        int deleteShare;
        std::uint32_t collidingIds;
    };
    // Few ids with frequent deletions, ids colliding modulo the first prime that fill the overflow groups of a set
    // that holds few, and sets that grow to thousands.
    for (const CCase& c : {CCase{2000, 40, 45, 8}, CCase{3000, 31 * 12, 30, 8}, CCase{3000, 40, 60, 20},
                           CCase{6000, 5000, 10, 8}, CCase{4000, 200, 50, 8}}) {
        std::mt19937 random(c.operations + c.idRange + c.collidingIds);
        CFSPartnerSet set;
        Tsl::CHashTable<std::uint32_t> expected;
        for (int step = 0; step < c.operations; ++step) {
            const std::uint32_t id = random() % 3 == 0 ? 31 * (random() % c.collidingIds) : random() % c.idRange;
            if (static_cast<int>(random() % 100) < c.deleteShare) {
                set.Delete(id);
                expected.Delete(id);
                if (set.IsEmpty() && random() % 2 == 0) {
                    set.FreeAll();
                    expected.FreeAll();
                }
            } else {
                ASSERT_EQ(set.Add(id), expected.Add(id));
            }
            ASSERT_EQ(set.Size(), expected.Size());
            ASSERT_EQ(set.Has(id), expected.Has(id));
            ASSERT_EQ(Walk(set), Walk(expected)) << "after step " << step;
        }
    }
}

TEST(FSPartnerSet, RebuildsOverflowGroupsThatDeletionsLeftEmpty)
{
    // Four colliding pairs take all the overflow room; once most ids are gone, a fifth collision rebuilds the slots
    // at the same size rather than growing them.
    CFSPartnerSet set;
    Tsl::CHashTable<std::uint32_t> expected;
    for (const std::uint32_t id : {0U, 31U, 1U, 32U, 2U, 33U, 3U, 34U}) {
        set.Add(id);
        expected.Add(id);
    }
    for (const std::uint32_t id : {31U, 32U, 33U, 34U, 0U, 1U}) {
        set.Delete(id);
        expected.Delete(id);
    }
    for (const std::uint32_t id : {35U, 4U, 66U}) {
        set.Add(id);
        expected.Add(id);
        EXPECT_EQ(Walk(set), Walk(expected));
    }
}

TEST(FSPartnerSet, RefusesAnIdBeyondItsRange)
{
    CFSPartnerSet set;
    EXPECT_TRUE(set.Add(CFSPartnerSet::MaxId - 1));
    EXPECT_THROW(set.Add(CFSPartnerSet::MaxId), Tsl::CInternalError);
    EXPECT_EQ(Walk(set), std::vector<std::uint32_t>{CFSPartnerSet::MaxId - 1});
}

} // namespace
} // namespace Lumora
