#include "layout/order/OrderFinderAbstract.h"

#include "tests/support/ResourceLimits.h"

#include <gmock/gmock.h>

#include <climits>
#include <random>
#include <tuple>
#include <vector>

using Lumora::COrderElement;
using Lumora::COrderFinderAbstract;
using Lumora::RectPrecedes;
using testing::ElementsAre;

namespace {

struct CItem {
    Tsl::CRect rect;
    int orderNumber = COrderElement::NoOrderNumber;
};

// The indices of the items in the order found; an item keeps its index as its rectangle's identity.
Tsl::CArray<int> Order(std::initializer_list<CItem> items, bool isRightToLeft = false, const Tsl::CRect& area = {},
                       const Lumora::CSeparatorTest& isSeparated = {})
{
    Tsl::CArray<COrderElement> elements;
    for (const CItem& item : items) {
        COrderElement& element = elements.AddNew();
        element.Absorb(item.rect, item.orderNumber);
    }
    const Tsl::CArray<COrderElement> original = elements;
    COrderFinderAbstract(isSeparated, isRightToLeft, area, elements).FindOrder();
    Tsl::CArray<int> order;
    for (const COrderElement& element : elements) {
        for (int i = 0; i < original.Size(); ++i) {
            if (original[i].rect == element.rect) {
                order.Add(i);
            }
        }
    }
    return order;
}

// The sort as a matrix of the relation and a full search for each next item: slow, but plainly right.
Tsl::CArray<Tsl::CRect> OrderByMatrix(const Tsl::CArray<COrderElement>& elements, bool isRightToLeft,
                                      const Tsl::CRect& area, const Lumora::CSeparatorTest& isSeparated)
{
    Tsl::CArray<COrderElement> scratch;
    const COrderFinderAbstract relation(isSeparated, isRightToLeft, area, scratch);
    const int count = elements.Size();
    std::vector<std::vector<bool>> precedes(count, std::vector<bool>(count));
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            precedes[i][j] = i != j && relation.Precedes(elements[i], elements[j]);
        }
    }
    std::vector<bool> taken(count);
    Tsl::CArray<Tsl::CRect> order;
    Tsl::CRect united;
    const auto take = [&](int i) {
        taken[i] = true;
        order.Add(elements[i].rect);
        united |= elements[i].rect;
    };
    // The best candidate after `previous`, by the key of the sorter's tie-breaks.
    const auto selectNext = [&](int previous) {
        int best = -1;
        std::tuple<int, bool, std::int64_t, int, int, int> bestKey;
        for (int j = 0; j < count; ++j) {
            bool isFree = !taken[j] && (previous < 0 || precedes[previous][j]);
            for (int k = 0; k < count && isFree; ++k) {
                isFree = k == previous || taken[k] || !precedes[k][j];
            }
            if (!isFree) {
                continue;
            }
            const Tsl::CRect& rect = elements[j].rect;
            const Tsl::CRect grown = previous < 0 ? rect : united | rect;
            std::int64_t overlap = previous < 0 ? 0 : (elements[previous].rect & rect).Area();
            overlap = overlap < rect.Area() / 4 ? 0 : overlap;
            const bool separated =
                previous >= 0 && isSeparated && isSeparated(elements[previous].rect, elements[j].rect);
            const int distance = previous < 0 ? INT_MAX : std::abs(rect.Width() - elements[previous].rect.Width());
            const std::tuple<int, bool, std::int64_t, int, int, int> key{
                elements[j].orderNumber, separated, overlap, grown.Height(), grown.Width(), distance};
            const auto& [number, isCut, shared, height, width, widthDistance] = key;
            const auto& [bestNumber, bestIsCut, bestShared, bestHeight, bestWidth, bestDistance] = bestKey;
            const bool isBetter =
                (number >= 0 && bestNumber >= 0 && number < bestNumber) || (!isCut && bestIsCut) ||
                shared > bestShared ||
                (height != bestHeight ? height < bestHeight
                                      : (width != bestWidth ? width < bestWidth : widthDistance < bestDistance));
            if (best < 0 || isBetter) {
                best = j;
                bestKey = key;
            }
        }
        return best;
    };
    for (;;) {
        int next = selectNext(-1);
        for (int i = 0, selected = next; i < count && selected < 0; ++i) {
            if (!taken[i] && (next < 0 || elements[i].rect.top < elements[next].rect.top)) {
                next = i;
            }
        }
        if (next < 0) {
            return order;
        }
        while (next >= 0) {
            take(next);
            next = selectNext(next);
        }
    }
}

} // namespace

TEST(RectPrecedes, AboveThenLeftThenTop)
{
    struct CCase {
        Tsl::CRect a;
        Tsl::CRect b;
        bool isRightToLeft;
        bool precedes;
    };
    const CCase cases[] = {
        {{0, 0, 10, 10}, {0, 10, 10, 20}, false, true},  // wholly above
        {{0, 10, 10, 20}, {0, 0, 10, 10}, false, false}, // wholly below
        {{0, 0, 10, 10}, {10, 5, 20, 15}, false, true},  // wholly left
        {{0, 0, 10, 10}, {10, 5, 20, 15}, true, false},  // right to left, the right one first
        {{0, 5, 15, 15}, {5, 0, 20, 10}, false, false},  // overlapping, b starts higher and ends lower
        {{0, 0, 15, 10}, {5, 5, 20, 15}, false, true},   // overlapping, a starts higher
        {{5, 2, 8, 5}, {0, 0, 20, 10}, false, true},     // inside, in the upper half
        {{5, 6, 8, 9}, {0, 0, 20, 10}, false, false},    // inside, in the lower half
        {{}, {0, 0, 20, 10}, false, false},              // empty
    };
    for (const CCase& test : cases) {
        EXPECT_EQ(RectPrecedes(test.a, test.b, test.isRightToLeft), test.precedes)
            << test.a.left << "," << test.a.top << " " << test.b.left << "," << test.b.top;
    }
}

TEST(OrderFinderAbstract, OrderNumbersDecideWhereAllHaveOne)
{
    EXPECT_THAT(Order({{{0, 0, 10, 10}, 3}, {{0, 20, 10, 30}, 1}, {{20, 0, 30, 10}, 2}}), ElementsAre(1, 2, 0));
}

TEST(OrderFinderAbstract, MembersSideBySideAreReadRowByRow)
{
    const std::initializer_list<CItem> grid{
        {{0, 0, 100, 50}}, {{120, 0, 220, 50}}, {{0, 60, 100, 110}}, {{120, 60, 220, 110}}};
    EXPECT_THAT(Order(grid), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Order(grid, true), ElementsAre(1, 0, 3, 2));
}

TEST(OrderFinderAbstract, RightItemComesFirstWhenItEndsNearTheLeftOnesTop)
{
    // The right one ends 4 pixels below the left one's top, which is 84 / 20: neither precedes the other, and the
    // smaller starts. One pixel lower, the left one precedes it.
    EXPECT_THAT(Order({{{0, 100, 100, 200}}, {{120, 20, 220, 104}}}), ElementsAre(1, 0));
    EXPECT_THAT(Order({{{0, 100, 100, 200}}, {{120, 20, 220, 105}}}), ElementsAre(0, 1));
    // Inside a column the higher one comes first however far down it reaches.
    const Tsl::CRect column{0, 0, 300, 300};
    EXPECT_THAT(Order({{{0, 100, 100, 200}}, {{120, 50, 220, 150}}}, false, column), ElementsAre(1, 0));
    EXPECT_THAT(Order({{{0, 100, 100, 200}}, {{120, 50, 220, 150}}}), ElementsAre(0, 1));
}

TEST(OrderFinderAbstract, SharedWidthDecidesBetweenTopAndLeft)
{
    // Overlapping vertically: sharing more than half of a width puts the higher first, else the left one.
    EXPECT_THAT(Order({{{50, 0, 150, 100}}, {{0, 10, 100, 110}}}), ElementsAre(1, 0));
    EXPECT_THAT(Order({{{40, 0, 140, 100}}, {{0, 10, 100, 110}}}), ElementsAre(0, 1));
}

TEST(OrderFinderAbstract, CycleIsBrokenAtTheTopmostItem)
{
    // The first lies left of the second; inside a column the second, being higher, also comes before the first.
    const Tsl::CRect area{0, 0, 300, 300};
    EXPECT_THAT(Order({{{0, 50, 100, 150}}, {{120, 40, 220, 140}}}, false, area), ElementsAre(1, 0));
    EXPECT_THAT(Order({{{0, 50, 100, 150}}, {{120, 40, 220, 140}}}), ElementsAre(0, 1));
}

TEST(OrderFinderAbstract, UnseparatedSuccessorWins)
{
    // Below a title stand two items, neither of which precedes the other: the right one ends above the left one's
    // top. Without rules the one that keeps the united box lower comes next; a rule under the title for the right
    // one sends the reader to the left one first.
    const Tsl::CRect title{0, 0, 220, 20};
    const Tsl::CRect right{120, 30, 220, 135};
    const Tsl::CRect left{0, 130, 100, 230};
    const auto isSeparated = [&](const Tsl::CRect& a, const Tsl::CRect& b) { return a == title && b == right; };
    EXPECT_THAT(Order({{title}, {right}, {left}}), ElementsAre(0, 1, 2));
    EXPECT_THAT(Order({{title}, {right}, {left}}, false, {}, isSeparated), ElementsAre(0, 2, 1));
}

TEST(OrderFinderAbstract, FindsTheOrderThatAFullSearchFinds)
{
    std::mt19937 random(7);
    const auto coordinate = [&](int limit) { return std::uniform_int_distribution<int>(0, limit)(random); };
    for (int round = 0; round < 300; ++round) {
        Tsl::CArray<COrderElement> elements;
        const int count = 2 + coordinate(25);
        for (int i = 0; i < count; ++i) {
            // Small coordinates, so that items overlap, nest and touch; the index keeps the rectangles apart.
            const int left = coordinate(60) * 50 + i;
            const int top = coordinate(60);
            const Tsl::CRect rect{left, top, left + 1 + coordinate(90) * 20, top + 1 + coordinate(40)};
            elements.AddNew().Absorb(rect, coordinate(3) == 0 ? coordinate(5) : COrderElement::NoOrderNumber);
        }
        const bool isRightToLeft = round % 3 == 0;
        const Tsl::CRect area = round % 2 == 0 ? Tsl::CRect{0, 0, 2000, 50} : Tsl::CRect{};
        const Lumora::CSeparatorTest isSeparated = [](const Tsl::CRect& a, const Tsl::CRect& b) {
            return (a.left + b.top) % 3 == 0;
        };
        const Tsl::CArray<Tsl::CRect> expected = OrderByMatrix(elements, isRightToLeft, area, isSeparated);
        COrderFinderAbstract(isSeparated, isRightToLeft, area, elements).FindOrder();
        Tsl::CArray<Tsl::CRect> found;
        for (const COrderElement& element : elements) {
            found.Add(element.rect);
        }
        ASSERT_TRUE(found == expected) << "round " << round;
    }
}

TEST(OrderFinderAbstract, OrdersManyOverlappingItemsInBoundedMemoryAndTime)
{
    // Pictures that all cover the page, as a damaged page may hold: every pair overlaps.
    const auto orderMany = [] {
        Tsl::CArray<COrderElement> elements;
        for (int i = 0; i < 10'000; ++i) {
            const int inset = i % 7;
            elements.AddNew().Absorb({inset, inset, 1000 - inset, 800 - inset}, COrderElement::NoOrderNumber);
        }
        COrderFinderAbstract(Lumora::CSeparatorTest{}, false, {}, elements).FindOrder();
        if (elements.Size() != 10'000) {
            throw std::runtime_error("items were lost");
        }
    };
    EXPECT_EQ(TestSupport::RunWithinLimits(orderMany, {.bytes = 64'000'000, .seconds = 20}), "");
}
