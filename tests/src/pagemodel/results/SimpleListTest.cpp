/*
 * Builds a list with a nested list and checks by address that items and lists point at each other.
 */
#include "pagemodel/results/SimpleList.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

TEST(SimpleList, KeepsItsTreeConsistentAndItsOwnCopiesOfTheLines)
{
    CSimpleList list;
    CSimpleListLineInfo line;
    line.pageIndex = 3;
    CSimpleListItem& item = list.AddItem(&line);
    // Changed after the adding, so the 3 expected below proves that the item holds a copy.
    line.pageIndex = 4;
    // A null line is allowed and leaves the item without line info.
    CSimpleListItem& nested = item.subList.AddItem(nullptr);

    EXPECT_EQ(&list.GetItem(0), &item);
    EXPECT_EQ(item.list, &list);
    EXPECT_EQ(item.subList.ownerItem, &item);
    EXPECT_EQ(nested.list, &item.subList);
    ASSERT_NE(item.lineInfo.Get(), nullptr);
    EXPECT_EQ(item.lineInfo->pageIndex, 3);
    EXPECT_EQ(nested.lineInfo.Get(), nullptr);
    EXPECT_EQ(list.ownerItem, nullptr);
    EXPECT_EQ(list.numberingStyle, CSimpleList::UnknownStyle);
    EXPECT_THROW(list.GetItem(1), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
