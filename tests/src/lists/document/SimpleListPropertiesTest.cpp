/*
 * Tests how a list gets its numbering style, marker type and suffix from the markers of its items,
 * and when a sub-list continues an earlier one. ComputeListProperties lets the items vote and also
 * describes the sub-lists. The second fixture builds a decimal list with given sub-lists, computes
 * properties and then number paths, and asks IsContinuation about the result.
 */
#include "lists/document/SimpleListBuilder.h"

#include "lists/markers/EnumerationParserType.h"
#include "tests/src/lists/document/ListLines.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using TextLayout::ListNumbering;

class SimpleListProperties : public testing::Test, protected CListLines {
protected:
    // Unlike a hand-made description, this sets neither style nor marker type, because the code
    // under test has to find them.
    void Fill(CSimpleList& list, const std::vector<std::u16string>& texts)
    {
        for (const std::u16string& text : texts) {
            list.AddItem(Line(text));
        }
    }
};

TEST_F(SimpleListProperties, VotesTheMarkerTypeAndTellsSequencesThatOnlyLookNumbered)
{
    // Sequences without a suffix are judged by their steps. 5, 9, 14 has steps of 4 and 5 and
    // passes, while 5, 10, 15 with two steps of 5 does not. In 2, 7, 8, 9 the two steps of 1
    // outweigh the step of 5, but 2, 9, 17, 30 has no short step at all. A refused sequence has no
    // style, no type and an empty suffix.
    const struct {
        std::vector<std::u16string> items;
        ListNumbering numbering;
        int markerType;
        std::u16string suffix;
    } cases[] = {
        {{u"1. a", u"2. b", u"3. c"}, ListNumbering::Decimal, EP_Parser123, u"."},
        // A tie at the threshold goes to decimal numbering alone.
        {{u"1. a", u"1. b"}, ListNumbering::Decimal, EP_Parser123, u"."},
        {{u"a) x", u"a) y"}, ListNumbering::None, EP_Unknown, u""},
        {{u"i. x", u"ii. y", u"iii. z"}, ListNumbering::LowerRoman, EP_ivx, u"."},
        {{u"(1) x", u"(2) y"}, ListNumbering::DecimalInBrackets, EP_Parser123, u")"},
        // Without texts around them, the numbers must begin at one or run on, within a few steps.
        {{u"5 x", u"9 y", u"14 z"}, ListNumbering::Decimal, EP_Parser123, u""},
        {{u"5 x", u"10 y", u"15 z"}, ListNumbering::None, EP_Unknown, u""},
        {{u"2 w", u"7 x", u"8 y", u"9 z"}, ListNumbering::Decimal, EP_Parser123, u""},
        {{u"2 w", u"9 x", u"17 y", u"30 z"}, ListNumbering::None, EP_Unknown, u""},
    };
    for (const auto& [items, numbering, markerType, suffix] : cases) {
        CSimpleList list;
        Fill(list, items);
        CSimpleListBuilder::ComputeListProperties(list);
        // The style is a plain int, as it holds ListNumbering values as well as the list's own
        // constants such as UnknownStyle.
        EXPECT_EQ(list.numberingStyle, static_cast<int>(numbering)) << Tsl::ToUtf8(items[0]);
        EXPECT_EQ(list.markerType, markerType) << Tsl::ToUtf8(items[0]);
        EXPECT_EQ(list.numeratorSuffix.View(), suffix) << Tsl::ToUtf8(items[0]);
    }
}

TEST_F(SimpleListProperties, DescribesSubListsOnTheirOwn)
{
    CSimpleList list;
    Fill(list, {u"1. a", u"2. b"});
    Fill(list.GetItem(1).subList, {u"a) x", u"b) y"});
    CSimpleListBuilder::ComputeListProperties(list);
    EXPECT_EQ(list.numberingStyle, static_cast<int>(ListNumbering::Decimal));
    // The sub-list votes with its own items only, so it gets letters and a bracket under a decimal
    // parent.
    EXPECT_EQ(list.GetItem(1).subList.numberingStyle, static_cast<int>(ListNumbering::LowerLetter));
    EXPECT_EQ(list.GetItem(1).subList.numeratorSuffix.View(), u")");
    // Each item has a subList object even when nothing is nested, and an empty one reports
    // UnknownStyle.
    EXPECT_EQ(list.GetItem(0).subList.numberingStyle, CSimpleList::UnknownStyle);
}

// Sub-lists under the items of a decimal list, each numbered from the markers.
class NestedContinuation : public SimpleListProperties {
protected:
    // Sub-list number n goes under the item marked n + 1, and an empty entry leaves that item
    // without sub-items. Items are appended to the member list, so a second call needs it emptied
    // first.
    const CSimpleList& Build(const std::vector<std::vector<std::u16string>>& subLists)
    {
        for (std::size_t index = 0; index < subLists.size(); ++index) {
            CSimpleListItem& item = list.AddItem(Line(Tsl::FromUtf8(std::to_string(index + 1) + ". item").View()));
            Fill(item.subList, subLists[index]);
        }
        // The properties come first, because the number paths depend on the marker type found
        // here.
        CSimpleListBuilder::ComputeListProperties(list);
        CSimpleListBuilder::ComputeNumberPaths(list, {});
        return list;
    }
    bool IsContinuation(int item) const { return CSimpleListBuilder::IsContinuation(list.GetItem(item).subList); }

    CSimpleList list;
};

TEST_F(NestedContinuation, ASubListGoesOnFromTheNearestEarlierOneWhenItsNumbersFollow)
{
    // The numbers must go on where the earlier sub-list stopped: c) follows b), and 1.3 follows
    // 1.2. 2.1 after 1.2 starts afresh under the next item. An item without sub-items is passed
    // over, but a bullet sub-list in between ends the search.
    const struct {
        std::vector<std::vector<std::u16string>> subLists;
        bool isContinuation;
    } cases[] = {
        {{{u"a) x", u"b) y"}, {u"c) x", u"d) y"}}, true},
        {{{u"a) x", u"b) y"}, {u"a) x", u"b) y"}}, false},
        {{{u"1.1 x", u"1.2 y"}, {u"1.3 x", u"1.4 y"}}, true},
        {{{u"1.1 x", u"1.2 y"}, {u"2.1 x", u"2.2 y"}}, false},
        // The nearest earlier sub-list decides, though one further back would match.
        {{{u"a) x", u"b) y"}, {u"\u2022 x", u"\u2022 y"}, {u"c) x", u"d) y"}}, false},
        {{{u"a) x", u"b) y"}, {}, {u"c) x", u"d) y"}}, true},
    };
    for (const auto& [subLists, isContinuation] : cases) {
        list.items.DeleteAll();
        Build(subLists);
        EXPECT_EQ(IsContinuation(static_cast<int>(subLists.size()) - 1), isContinuation)
            << Tsl::ToUtf8(subLists.back()[0]);
        // The first item has no earlier sub-list to go on from, whatever the case.
        EXPECT_FALSE(IsContinuation(0));
    }
}

TEST_F(NestedContinuation, NeverUnderAListOfOneItem)
{
    // The letters start at c) as if something came before, but the only item has no earlier
    // neighbour. The outer list itself is no continuation either.
    Build({{u"c) x", u"d) y"}});
    EXPECT_FALSE(IsContinuation(0));
    EXPECT_FALSE(CSimpleListBuilder::IsContinuation(list));
}

} // namespace
} // namespace Lumora
