/*
 * Checks two sets of small integers. The bit set gets the same random edits as a std::set, and
 * after each one its contents and its answers to queries are compared with those worked out from
 * the model; a second pair of sets serves as the other operand. The Unicode set is tested at the
 * ends of the range of 16-bit code units.
 */
#include "tessil/DynamicBitSet.h"
#include "tessil/UnicodeSet.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

namespace Tsl {
namespace {

using testing::ElementsAre;

TEST(DynamicBitSet, AgreesWithSetOverRandomEdits)
{
    std::mt19937 random(1);
    CDynamicBitSet bits;
    CDynamicBitSet otherBits;
    std::set<int> set;
    std::set<int> otherSet;
    const auto isInOther = [&](int member) { return otherSet.contains(member); };
    for (int step = 0; step < 10000; ++step) {
        // Ranges reach up to 129 + 69 - 1 = 197, and a count of 0 must change nothing.
        const int at = static_cast<int>(random() % 130);
        const int count = static_cast<int>(random() % 70);
        switch (random() % 8) {
        case 0:
            bits.Set(at);
            set.insert(at);
            break;
        case 1:
            bits.Clear(at);
            set.erase(at);
            break;
        case 2:
            bits.AddRange(at, count);
            for (int i = 0; i < count; ++i) {
                set.insert(at + i);
            }
            break;
        case 3:
            bits.ClearRange(at, count);
            set.erase(set.lower_bound(at), set.lower_bound(at + count));
            break;
        case 4:
            bits.UnionWith(otherBits);
            set.insert(otherSet.begin(), otherSet.end());
            break;
        case 5:
            bits.IntersectWith(otherBits);
            std::erase_if(set, std::not_fn(isInOther));
            break;
        case 6:
            bits.Subtract(otherBits);
            std::erase_if(set, isInOther);
            break;
        default:
            // The part below the position goes to the other set and the rest stays. This is the
            // one edit that changes the other set, which is empty until then. The model copies the
            // lower part before erasing it.
            std::tie(otherBits, bits) = bits.Split(at);
            otherSet = {set.begin(), set.lower_bound(at)};
            set.erase(set.begin(), set.lower_bound(at));
        }
        ASSERT_TRUE(std::ranges::equal(bits, set)) << "step " << step;
        ASSERT_EQ(bits.Count(), set.size());
        ASSERT_EQ(bits.Has(at), set.contains(at));
        ASSERT_EQ(bits.FindLastElement(), set.empty() ? NotFound : *set.rbegin());
        const auto above = set.lower_bound(at);
        // The search is for an element strictly below the position, so one at the position itself
        // does not count.
        ASSERT_EQ(bits.FindPrevElement(at), above == set.begin() ? NotFound : *std::prev(above));
        ASSERT_EQ(bits.HasIntersection(otherBits), std::ranges::any_of(set, isInOther));
        ASSERT_EQ(bits.IsSubsetOf(otherBits), std::ranges::all_of(set, isInOther));
        ASSERT_EQ(bits == otherBits, set == otherSet);
    }
}

TEST(UnicodeSet, CoversEveryCodeUnitAndNoMore)
{
    CUnicodeSet set = CUnicodeSet::FromRange(0xFFFE, 0xFFFF) | CUnicodeSet(u"бa");
    set.Add(u'\0');
    EXPECT_THAT(set, ElementsAre(0, u'a', u'б', 0xFFFE, 0xFFFF));
    // The search may start one past the last code unit and then finds nothing.
    EXPECT_EQ(set.FindNext(0x10000), NotFound);
    // The second element would be 0x10000, which is no code unit.
    EXPECT_THROW(set.AddRange(0xFFFF, 2), CInternalError);
    EXPECT_THAT((set & CUnicodeSet(u"abб")) - CUnicodeSet(u"a"), ElementsAre(u'б'));
}

} // namespace
} // namespace Tsl
