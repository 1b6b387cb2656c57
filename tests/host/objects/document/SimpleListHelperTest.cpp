/*
 * Checks how a list item's name leads to its label, such as Art. (2.10), and how new item names
 * are made. The helper is attached to a collection of lists, finds the item by its name, and joins
 * the numbers of its path in the numbering of the list that holds the item. A walk of the lists
 * and an index over them must agree on which item a name finds, also when a name occurs twice or
 * the lists are edited later.
 */
#include "host/objects/document/SimpleListHelper.h"
#include "host/objects/HostClasses.h"
#include "host/objects/document/Lists.h"
#include "tessil/Registry.h"

#include <gmock/gmock.h>

#include <vector>

using namespace TextLayout;

namespace {

// The path holds one number for each level, the outermost first. The label is the full text
// expected, with prefixes and suffixes.
struct CLabelCase {
    ListNumbering numbering;
    std::vector<int> path;
    std::u16string label;
};

class LabelRendering : public testing::TestWithParam<CLabelCase> {};

TEST_P(LabelRendering, JoinsTheNumbersOfEveryLevelInTheListsNumbering)
{
    const auto lists = Tsl::MakeObject<Host::CListCollection>();
    ISimpleList& list = lists->AddList();
    // The prefixes, the suffix and the bullet are set for all cases, so the expected labels also
    // show which of them a numbering leaves out.
    list.SetNumbering(GetParam().numbering);
    list.SetPrefix(u"Art. ");
    list.SetNumeratorPrefix(u"(");
    list.SetNumeratorSuffix(u")");
    list.SetBullet(u'-');
    IListItem& item = list.AddItem();
    item.SetName(u"SimpleListBookmarkA");
    item.SetNumberPath(GetParam().path);
    Host::CSimpleListHelper helper;
    helper.AttachLists(*lists);

    EXPECT_EQ(std::u16string_view(helper.GetLabel(u"SimpleListBookmarkA")), GetParam().label);
}

// Letters go on after z with two places: 27 is AA, and 53 is 2 * 26 + 1, so ba. Numbers that a
// numbering has no sign for here come out in plain digits, as 0 in Roman, 21 in circles and 12 in
// Cyrillic. A bullet stands without the prefix and the brackets, and an empty path gives an empty
// label.
INSTANTIATE_TEST_SUITE_P(
    SimpleListHelper, LabelRendering,
    testing::Values(CLabelCase{ListNumbering::Decimal, {2, 10}, u"Art. (2.10)"},
                    CLabelCase{ListNumbering::DecimalInBrackets, {7}, u"Art. (7)"},
                    CLabelCase{ListNumbering::UpperRoman, {1994}, u"Art. (MCMXCIV)"},
                    CLabelCase{ListNumbering::LowerRoman, {4, 9}, u"Art. (iv.ix)"},
                    CLabelCase{ListNumbering::LowerRoman, {0}, u"Art. (0)"},
                    CLabelCase{ListNumbering::UpperLetter, {1, 26, 27}, u"Art. (A.Z.AA)"},
                    CLabelCase{ListNumbering::LowerLetter, {53}, u"Art. (ba)"},
                    CLabelCase{ListNumbering::ChineseNumerals, {3, 10, 23}, u"Art. (\u4E09.\u5341.\u4E8C\u5341\u4E09)"},
                    CLabelCase{ListNumbering::ChineseFinancialNumerals, {2}, u"Art. (\u8CB3)"},
                    CLabelCase{ListNumbering::JapaneseNumerals, {1}, u"Art. (\u58F1)"},
                    CLabelCase{ListNumbering::Circled, {3, 21}, u"Art. (\u2462.21)"},
                    CLabelCase{ListNumbering::HebrewLetters, {2}, u"Art. (\u05D1)"},
                    CLabelCase{ListNumbering::CyrillicLetters, {10, 12}, u"Art. (\u043A.12)"},
                    CLabelCase{ListNumbering::BurmeseDigits, {12}, u"Art. (\u1041\u1042)"},
                    CLabelCase{ListNumbering::Bullet, {4}, u"-"}, CLabelCase{ListNumbering::None, {4}, u""},
                    CLabelCase{ListNumbering::Decimal, {}, u""}));

// The helper finds labels through an index of the names that it made at the first label asked; every edit of the
// lists after it that changes which item a name finds must be seen, as the walk of the lists sees it.
TEST(SimpleListHelper, FindsTheItemsAsTheListsStandAfterEveryEdit)
{
    const auto lists = Tsl::MakeObject<Host::CListCollection>();
    ISimpleList& list = lists->AddList();
    list.SetNumbering(ListNumbering::Decimal);
    IListItem& first = list.AddItem();
    first.SetName(u"SimpleListBookmarkFirst");
    first.SetNumberPath(std::array{1});
    Host::CSimpleListHelper helper;
    helper.AttachLists(*lists);
    // This first question makes the index, so the edits below all come after it and would go
    // unseen if it were kept as it is.
    ASSERT_EQ(helper.GetLabel(u"SimpleListBookmarkFirst"), u"1");

    // A sub-list added under the first item holds a second item of the same name, which the walk now meets first.
    ISimpleList& subList = first.EditSubList();
    subList.SetNumbering(ListNumbering::LowerLetter);
    IListItem& nested = subList.AddItem();
    nested.SetName(u"SimpleListBookmarkFirst");
    nested.SetNumberPath(std::array{2});
    // An item is met before the items of its own sub-list, so the name still gives the outer
    // item's 1 and not the b of the nested one.
    EXPECT_EQ(helper.GetLabel(u"SimpleListBookmarkFirst"), u"1");
    list.AddItem().SetName(u"SimpleListBookmarkSecond");
    list.GetItems().back()->SetNumberPath(std::array{2});
    EXPECT_EQ(helper.GetLabel(u"SimpleListBookmarkSecond"), u"2");
    // Renaming the outer item uncovers the nested one of the old name: its number 2 in lower
    // letters is b. The new name must be found at once.
    first.SetName(u"SimpleListBookmarkRenamed");
    EXPECT_EQ(helper.GetLabel(u"SimpleListBookmarkFirst"), u"b");
    EXPECT_EQ(helper.GetLabel(u"SimpleListBookmarkRenamed"), u"1");

    // The references to the lists and items from above are not used after this. The new list is
    // reached through the collection.
    lists->RemoveAll();
    // A name whose item is gone gives an empty label, not the 2 from before and not an error.
    EXPECT_EQ(helper.GetLabel(u"SimpleListBookmarkSecond"), u"");
    // The name returns on a new item, and the answer has to come from its new list: 4 in upper
    // Roman is IV.
    lists->AddList().AddItem().SetName(u"SimpleListBookmarkSecond");
    lists->GetLists().back()->SetNumbering(ListNumbering::UpperRoman);
    lists->GetLists().back()->GetItems().back()->SetNumberPath(std::array{4});
    EXPECT_EQ(helper.GetLabel(u"SimpleListBookmarkSecond"), u"IV");
}

TEST(SimpleListHelper, FindsItemsOfSubListsAndRendersThemInTheirOwnListsNumbering)
{
    const auto lists = Tsl::MakeObject<Host::CListCollection>();
    ISimpleList& outer = lists->AddList();
    outer.SetNumbering(ListNumbering::Decimal);
    IListItem& item = outer.AddItem();
    item.SetName(u"SimpleListBookmarkOuter");
    item.SetNumberPath(std::array{3});
    ISimpleList& inner = item.EditSubList();
    inner.SetNumbering(ListNumbering::LowerLetter);
    inner.SetNumeratorSuffix(u")");
    IListItem& subItem = inner.AddItem();
    subItem.SetName(u"SimpleListBookmarkInner");
    // The path of a nested item starts at the outermost level, so it holds the 3 of the outer item
    // too.
    subItem.SetNumberPath(std::array{3, 2});
    Host::CSimpleListHelper helper;

    // Without attached lists the helper answers with an empty label, the same as for an unknown
    // name.
    EXPECT_EQ(helper.GetLabel(u"SimpleListBookmarkInner"), u"");
    helper.AttachLists(*lists);

    // Both numbers use the numbering of the inner list, so the outer 3 turns into c. The bracket
    // is the inner list's own and is missing from the outer item's label below.
    EXPECT_EQ(helper.GetLabel(u"SimpleListBookmarkInner"), u"c.b)");
    EXPECT_EQ(helper.GetLabel(u"SimpleListBookmarkOuter"), u"3");
    EXPECT_EQ(helper.GetLabel(u"SimpleListBookmarkNone"), u"");
}

// Of two items of one name, the index keeps the one that the walk of the lists meets first: here the item of the
// first item's sub-list, before the second item of the outer list.
TEST(ListItemIndex, FindsWhatTheWalkOfTheListsFinds)
{
    const auto lists = Tsl::MakeObject<Host::CListCollection>();
    ISimpleList& outer = lists->AddList();
    IListItem& first = outer.AddItem();
    first.SetName(u"SimpleListBookmarkFirst");
    first.EditSubList().AddItem().SetName(u"SimpleListBookmarkTwice");
    outer.AddItem().SetName(u"SimpleListBookmarkTwice");
    lists->AddList().AddItem().SetName(u"SimpleListBookmarkOther");
    // Made after the lists are complete, as this test compares the two ways of finding on lists
    // that stand still.
    const Host::CListItemIndex index(*lists);

    for (const std::u16string_view name : {u"SimpleListBookmarkFirst", u"SimpleListBookmarkTwice",
                                           u"SimpleListBookmarkOther", u"SimpleListBookmarkNone"}) {
        const auto walked = Host::CSimpleListHelper::FindItem(*lists, name);
        const auto indexed = index.Find(name);
        // Has to stop the test on a mismatch, since the checks in the branch below reach into both
        // results.
        ASSERT_EQ(indexed.has_value(), walked.has_value());
        if (walked) {
            EXPECT_EQ(indexed->item, walked->item);
            EXPECT_EQ(indexed->list, walked->list);
            EXPECT_EQ(indexed->level, walked->level);
        }
    }
    // Level 1 tells the sub-list's item from the one of the same name in the outer list.
    EXPECT_EQ(index.Find(u"SimpleListBookmarkTwice")->level, 1);
    EXPECT_FALSE(index.Find(u"SimpleListBookmarkNone"));
}

TEST(SimpleListHelper, FreshHelpersGiveNamesThatNoOtherHas)
{
    Host::RegisterHostClasses();
    const auto first = Tsl::CreateObject<ISimpleListHelper>(ISimpleListHelper::ClassName);
    const auto second = Tsl::CreateObject<ISimpleListHelper>(ISimpleListHelper::ClassName);

    // The helpers are separate objects with no lists attached, so the names have to differ without
    // either knowing of the other.
    const Tsl::CUnicodeString one = first->CreateItemName();
    const Tsl::CUnicodeString other = second->CreateItemName();

    EXPECT_TRUE(std::u16string_view(one).starts_with(ISimpleListHelper::ItemNamePrefix));
    EXPECT_TRUE(std::u16string_view(other).starts_with(ISimpleListHelper::ItemNamePrefix));
    EXPECT_NE(one, other);
    // Asking the same helper twice must not repeat a name either.
    EXPECT_NE(first->CreateItemName(), one);
}

} // namespace
