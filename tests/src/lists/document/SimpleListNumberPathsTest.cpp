/*
 * Tests the number paths of list items, that is, the numbers from the outermost level down to the
 * item. ComputeNumberPaths takes them from the markers, fills gaps by counting on, and puts the
 * parent's number in front where a sub-list belongs under it. Fill sets the style and marker type
 * by hand, so these tests do not depend on the vote that normally finds them. The last test also
 * compares the numbering formats of two bullet lists.
 */
#include "lists/document/SimpleListBuilder.h"

#include "lists/markers/EnumerationParserType.h"
#include "tests/src/lists/document/ListLines.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using Paths = std::vector<std::vector<int>>;

class SimpleListNumberPaths : public testing::Test, protected CListLines {
protected:
    // A decimal list of the line texts; an empty text stands for an item whose marker was not read.
    void Fill(CSimpleList& list, const std::vector<std::u16string>& texts, int style = 0)
    {
        list.numberingStyle = style;
        list.markerType = style == CSimpleList::BulletStyle ? EP_Bullet : EP_Parser123;
        for (const std::u16string& text : texts) {
            // "Text" has no marker to read, so the number of such an item has to come from the
            // counters.
            list.AddItem(Line(text.empty() ? u"Text" : text));
        }
    }

    static Paths PathsOf(const CSimpleList& list)
    {
        Paths paths;
        for (const CSimpleListItem* item : list.items.Span()) {
            paths.emplace_back(item->numberPath.begin(), item->numberPath.end());
        }
        return paths;
    }
};

TEST_F(SimpleListNumberPaths, NumbersItemsFromTheirMarkersAndTheCounters)
{
    // An unread marker takes the number after its predecessor: after 2.1 it becomes 2.2. A list
    // may start at 3, and 1.2.3 among two-level items yields only 1, 2.
    const struct {
        std::vector<std::u16string> items;
        Paths paths;
    } cases[] = {
        {{u"1. a", u"2. b", u"3. c"}, {{1}, {2}, {3}}},
        {{u"1. a", u"", u"3. c"}, {{1}, {2}, {3}}},
        {{u"3. a", u"4. b"}, {{3}, {4}}},
        {{u"1.1 a", u"1.2 b", u"2.1 c", u""}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {{u"1.1 a", u"1.2.3 b", u"1.3 c"}, {{1, 1}, {1, 2}, {1, 3}}},
    };
    for (const auto& [items, paths] : cases) {
        CSimpleList list;
        Fill(list, items);
        CSimpleListBuilder::ComputeNumberPaths(list, {});
        EXPECT_EQ(PathsOf(list), paths);
        // A top-level list has no common prefix, not even when all its items begin with 1, as in
        // the last case.
        EXPECT_TRUE(list.commonNumberPrefix.IsEmpty());
    }
}

TEST_F(SimpleListNumberPaths, NumbersASubListUnderItsItem)
{
    CSimpleList list;
    Fill(list, {u"1. a", u"2. b"});
    Fill(list.GetItem(1).subList, {u"2.1 x", u"2.2 y", u""});
    // The call on the outer list numbers the sub-lists too. The third sub-item has no marker and
    // becomes 2.3.
    CSimpleListBuilder::ComputeNumberPaths(list, {});
    EXPECT_EQ(PathsOf(list.GetItem(1).subList), (Paths{{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_THAT(list.GetItem(1).subList.commonNumberPrefix, testing::ElementsAre(2));

    CSimpleList letters;
    Fill(letters, {u"1. a", u"2. b"});
    CSimpleList& sub = letters.GetItem(1).subList;
    Fill(sub, {u"a) x", u"b) y"});
    // This must follow Fill, which has just set the decimal marker type.
    sub.markerType = EP_abc;
    CSimpleListBuilder::ComputeNumberPaths(letters, {});
    // Letters do not repeat the number of the item above, so b) under item 2 is 2 and not 2.2.
    EXPECT_EQ(PathsOf(sub), (Paths{{1}, {2}}));
}

TEST_F(SimpleListNumberPaths, LeavesBulletsWithoutNumbers)
{
    CSimpleList list;
    Fill(list, {u"\u2022 a", u"\u2022 b"}, CSimpleList::BulletStyle);
    Fill(list.GetItem(0).subList, {u"1. x", u"2. y"});
    CSimpleListBuilder::ComputeNumberPaths(list, {});
    EXPECT_EQ(PathsOf(list), (Paths{{}, {}}));
    // The bullet above has an empty path, so the numbers of the sub-list start at the outermost
    // level.
    EXPECT_EQ(PathsOf(list.GetItem(0).subList), (Paths{{1}, {2}}));

    CSimpleList other;
    Fill(other, {u"\u2022 c"}, CSimpleList::BulletStyle);
    // The lists differ in length and in sub-lists, and neither matters for the format. A different
    // bullet alone is enough to tell them apart.
    EXPECT_TRUE(CSimpleListBuilder::HaveSameNumberingFormat(list, other));
    other.bullet = u"-";
    EXPECT_FALSE(CSimpleListBuilder::HaveSameNumberingFormat(list, other));
}

} // namespace
} // namespace Lumora
