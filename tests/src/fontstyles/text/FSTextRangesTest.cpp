/*
 * Pins down how a list of text ranges behaves when ranges are added, removed, intersected and
 * counted. The fixture builds three lines, and its helpers turn short triples of line, begin and
 * end into ranges and lists that point at those lines. Each test then compares the resulting
 * ranges, in order, with those expected. Ends are exclusive throughout, which is what decides
 * whether two ranges touch, overlap or share nothing.
 */
#include "pagemodel/results/FSTextRanges.h"

#include "fontstyles/text/FSText.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Lumora {
namespace {

// Three numbered lines of ten symbols each.
class FSTextRanges : public testing::Test {
protected:
    // Ranges hold pointers into this array, so a list may be used only while the fixture lives.
    std::array<CFSLine, 3> lines;

    FSTextRanges()
    {
        for (int index = 0; index < 3; ++index) {
            lines[index].number = index;
            lines[index].symbols.InsertAt(CFSSymbol{}, 0, 10);
        }
    }

    CFSTextRange R(int line, int begin, int end) { return {begin, end, &lines[line]}; }

    CFSTextRanges List(std::initializer_list<CFSTextRange> ranges)
    {
        CFSTextRanges list;
        for (const CFSTextRange& range : ranges) {
            list.Add(range);
        }
        return list;
    }

    // Copying into a vector lets a comparison check the order and the number of ranges as well as
    // their bounds.
    std::vector<CFSTextRange> Ranges(const CFSTextRanges& list) { return {list.begin(), list.end()}; }
};

TEST_F(FSTextRanges, AddJoinsRangesThatTouchOrOverlapAndKeepsTheOrder)
{
    struct CCase {
        std::vector<CFSTextRange> added;
        std::vector<CFSTextRange> expected;
    };
    // Symbols 0 to 3 and 3 to 5 touch, so they become 0 to 5. In the sixth case 1 to 8 bridges
    // three separate ranges into 0 to 9, and in the next one the empty range 3 to 3 adds nothing.
    const CCase cases[] = {
        {{R(0, 0, 3), R(0, 3, 5)}, {R(0, 0, 5)}},
        {{R(0, 1, 4), R(0, 0, 2)}, {R(0, 0, 4)}},
        {{R(0, 1, 4), R(0, 0, 1)}, {R(0, 0, 4)}},
        {{R(1, 2, 3), R(0, 5, 6), R(2, 0, 1)}, {R(0, 5, 6), R(1, 2, 3), R(2, 0, 1)}},
        {{R(0, 0, 2), R(0, 8, 9), R(0, 4, 5)}, {R(0, 0, 2), R(0, 4, 5), R(0, 8, 9)}},
        {{R(0, 0, 2), R(0, 4, 5), R(0, 7, 9), R(0, 1, 8)}, {R(0, 0, 9)}},
        {{R(0, 0, 2), R(1, 3, 3)}, {R(0, 0, 2)}},
        {{R(0, 0, 2), R(2, 0, 2), R(1, 4, 6), R(1, 0, 1)}, {R(0, 0, 2), R(1, 0, 1), R(1, 4, 6), R(2, 0, 2)}},
    };
    for (const CCase& testCase : cases) {
        CFSTextRanges list;
        for (const CFSTextRange& range : testCase.added) {
            list.Add(range);
        }
        EXPECT_EQ(Ranges(list), testCase.expected);
    }
}

TEST_F(FSTextRanges, RemoveCutsAndSplitsTheRangesOfItsLine)
{
    EXPECT_EQ(Ranges([&] {
                  auto list = List({R(0, 0, 5)});
                  list.Remove(R(0, 2, 3));
                  return list;
              }()),
              (std::vector{R(0, 0, 2), R(0, 3, 5)}));
    auto list = List({R(0, 0, 2), R(0, 4, 6), R(0, 8, 10), R(1, 0, 10)});
    // One removal does three things here: it trims 0 to 2 down to 0 to 1, drops 4 to 6 whole, and
    // trims 8 to 10 down to 9 to 10.
    list.Remove(R(0, 1, 9));
    EXPECT_EQ(Ranges(list), (std::vector{R(0, 0, 1), R(0, 9, 10), R(1, 0, 10)}));
    list.Remove(R(2, 0, 10));
    list.Remove(R(1, 4, 4));
    EXPECT_EQ(Ranges(list), (std::vector{R(0, 0, 1), R(0, 9, 10), R(1, 0, 10)}));
}

TEST_F(FSTextRanges, CommonLengthAndIntersectionCountOnlySymbolsOfOneLine)
{
    const auto first = List({R(0, 0, 4), R(0, 6, 10), R(1, 0, 5)});
    const auto second = List({R(0, 2, 8), R(1, 5, 10), R(2, 0, 10)});
    EXPECT_EQ(first.GetCommonLength(second), 4);
    EXPECT_EQ(first.GetCommonLength(first), 13);
    EXPECT_EQ(List({R(0, 0, 5)}).GetCommonLength(List({R(1, 0, 5)})), 0);
    EXPECT_TRUE(first.Intersects(second));
    EXPECT_FALSE(List({R(1, 0, 5)}).Intersects(List({R(1, 5, 10), R(0, 0, 3)})));

    auto common = first;
    common.IntersectWith(second);
    EXPECT_EQ(Ranges(common), (std::vector{R(0, 2, 4), R(0, 6, 8)}));
    common.IntersectWith(CFSTextRanges());
    EXPECT_TRUE(common.IsEmpty());
}

TEST_F(FSTextRanges, LineSpanAndAllText)
{
    lines[1].symbols.DeleteAll();
    CFSLine* all[] = {&lines[0], &lines[1], &lines[2]};
    const CFSTextRanges text = CFSTextRanges::AllText(all);
    EXPECT_EQ(Ranges(text), (std::vector{R(0, 0, 10), R(2, 0, 10)}));
    EXPECT_EQ(text.GetTotalLength(), 20);
    EXPECT_EQ(text.FindLineSpan(2), (std::pair{1, 2}));
    EXPECT_EQ(text.FindLineSpan(1), (std::pair{0, 0}));
}

} // namespace
} // namespace Lumora
