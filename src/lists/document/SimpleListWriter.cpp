/*
 * Publishes the finished lists of the document to the host in two forms: a tree of lists and
 * items, and list formats with paragraph memberships. The tree is rebuilt on each run, while the
 * formats are remembered in the lists themselves and reused. Both passes descend recursively
 * through the sub-lists, and they touch paragraphs only on loaded pages. The text corrector runs
 * last, because it finds each label by the item name that the tree pass has written.
 */
#include "lists/document/SimpleListWriter.h"

#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "lists/document/SimpleListTextCorrector.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "tessil/Errors.h"
#include "tessil/Registry.h"

#include <algorithm>

namespace Lumora {

namespace {

using TextLayout::CListLevelFormat;
using TextLayout::ListNumbering;

// The level text shows the number of level k as "%k", the levels joined by ".".
constexpr std::u16string_view FirstLevelNumber = u"%0";
constexpr std::u16string_view DeeperLevelNumber = u".%";
// The bookmark of an item covers the first character of its paragraph.
constexpr TextLayout::CTextRange ItemBookmarkRange = {0, 1};

// Zero when the list has no bullet text; otherwise its first character alone.
char16_t BulletOf(const CSimpleList& list)
{
    return list.bullet.IsEmpty() ? char16_t{0} : list.bullet[0];
}

// UnknownStyle counts as numbered here; FillLevel asserts that it never gets such a list.
bool IsNumbered(const CSimpleList& list)
{
    return list.numberingStyle != CSimpleList::BulletStyle && list.numberingStyle != CSimpleList::NoNumberingStyle;
}

// A sub-list whose numbers carry its parent item's number as their outer levels, and whose markers have the same
// text before the numbers, is numbered as deeper levels of the parent's format.
bool IsNumberedWithParent(const CSimpleListItem& item)
{
    // An item with path {2} and a sub-list whose common prefix is {2}, as in "2.1", "2.2", match
    // with one number each. A sub-list that starts its own count has an empty common prefix and
    // gets a format of its own.
    const CSimpleList& subList = item.subList;
    return !subList.commonNumberPrefix.IsEmpty() && subList.commonNumberPrefix.Size() == item.numberPath.Size() &&
           subList.prefix == item.list->prefix;
}

} // namespace

void WriteSimpleListBookmarks(const CDocumentResults& results)
{
    const CBriefLineAllocator& document = results.GetOwner();
    TextLayout::IListCollection& collection = document.GetDocumentStructure().GetLists();
    // Without this, a second run would add every list again beside its earlier copy.
    collection.RemoveAll();
    const auto& lists = results.GetSimpleLists();
    for (const CSimpleList* list : lists) {
        TSL_ASSERT(!list->items.IsEmpty());
        collection.AddList();
        WriteListToHost(*list, collection.GetLists().back().Get());
    }
    TextLayout::IListFormats& formats = document.GetDocumentStructure().GetListFormats();
    // SaveList stores the created format and instance in the list, so it needs mutable access. The
    // two nulls mean that a top-level list has no parent format to extend.
    for (CSimpleList* list : lists.Span()) {
        CSimpleListOldInterfaceSaver::SaveList(formats, *list, nullptr, nullptr);
    }
    // The labels are read from the lists that the collection holds now.
    CSimpleListTextCorrector corrector(document);
    for (const CSimpleList* list : lists) {
        corrector.CorrectList(*list);
    }
}

void WriteListToHost(const CSimpleList& list, TextLayout::ISimpleList* hostList)
{
    TSL_ASSERT(hostList != nullptr);
    // The style is passed on by its number, so the values of the two enumerations must stay in
    // step.
    hostList->SetNumbering(static_cast<ListNumbering>(list.numberingStyle));
    hostList->SetBullet(BulletOf(list));
    hostList->SetPrefix(list.prefix);
    hostList->SetNumeratorPrefix(list.numeratorPrefix);
    hostList->SetNumeratorSuffix(list.numeratorSuffix);
    hostList->SetContinuation(list.isContinuation);
    for (const CSimpleListItem* item : list.items) {
        hostList->AddItem();
        WriteItemToHost(*item, *hostList->GetItems().back());
    }
}

void WriteItemToHost(const CSimpleListItem& item, TextLayout::IListItem& hostItem)
{
    // The path is written even for an item without a line record, so that a missing parent item
    // still holds its place above its sub-list.
    hostItem.SetNumberPath(item.numberPath.Span());
    if (CSimpleListLineInfo* record = item.lineInfo.Get()) {
        const Tsl::CUnicodeString& name = GetItemName(*record);
        hostItem.SetName(name);
        hostItem.SetPage(record->pageIndex);
        // On a page that is not loaded the item still gets its name and page number, and only the
        // bookmark is left out.
        if (TextLayout::IParagraph* paragraph = FindItemParagraph(*record)) {
            paragraph->AddBookmark(name, ItemBookmarkRange);
        }
        hostItem.SetFinderData(record->finderData.Get());
        hostItem.SetInMainFlow(record->isMainFlow);
    }
    if (!item.subList.items.IsEmpty()) {
        hostItem.EditSubList();
        WriteListToHost(item.subList, hostItem.GetSubList());
    }
}

// The name is made on first use and kept in the record, so the host item, the bookmark and the
// later label lookup all use the same one. The reference points into the record and lives no
// longer than it does.
const Tsl::CUnicodeString& GetItemName(CSimpleListLineInfo& record)
{
    if (record.bookmarkName.IsEmpty()) {
        const auto helper = Tsl::CreateObject<TextLayout::ISimpleListHelper>(TextLayout::ISimpleListHelper::ClassName);
        record.bookmarkName = helper->CreateItemName();
    }
    return record.bookmarkName;
}

// The item line begins its paragraph, since the lists were built.
TextLayout::IParagraph* FindItemParagraph(const CSimpleListLineInfo& record)
{
    // The line is tested first because the page is reached through it. Callers must take null as a
    // normal result and skip their work on the paragraph.
    if (record.line == nullptr || !record.line->GetText().GetPage().IsLoaded()) {
        return nullptr;
    }
    const CBriefText& text = record.line->GetText();
    TSL_ASSERT(text.GetHostText() != nullptr && record.line->GetParagraph() != nullptr);
    // The lookup relies on the page model and the host text numbering their paragraphs alike.
    return &text.GetHostText()->GetParagraph(record.line->GetParagraph()->GetIndex());
}

void CSimpleListOldInterfaceSaver::SaveList(TextLayout::IListFormats& formats, CSimpleList& list,
                                            TextLayout::IListFormat* format, TextLayout::IListInstance* instance)
{
    if (list.items.IsEmpty()) {
        return;
    }
    // A null format means the list stands on its own. Its format and instance are created once and
    // found again on later saves; a list numbered with its parent uses the parent's pair and
    // stores none.
    if (format == nullptr) {
        if (list.oldFormat == nullptr) {
            TSL_ASSERT(list.oldList == nullptr);
            list.oldFormat = &formats.CreateFormat();
            list.oldList = &formats.CreateInstance();
            list.oldList->SetFormat(*list.oldFormat);
        }
        TSL_ASSERT(list.oldList != nullptr);
        format = list.oldFormat;
        instance = list.oldList;
    }
    TSL_ASSERT(instance != nullptr);
    // The first item decides the depth for the whole list. An empty path still yields one level.
    const int levelCount = std::max(1, list.GetItem(0).numberPath.Size());
    // Only missing levels are added. If the parent's format has level 0 and the sub-list begins
    // with path {2, 1}, level 1 is added from the sub-list; a later sub-list of the same depth
    // finds it there and leaves it unchanged.
    while (std::ssize(format->GetLevels()) < levelCount) {
        format->AddLevel(FillLevel(list, static_cast<int>(format->GetLevels().size())));
    }
    for (CSimpleListItem* item : list.items.Span()) {
        SaveItem(formats, *item, *format, *instance);
    }
}

void CSimpleListOldInterfaceSaver::SaveItem(TextLayout::IListFormats& formats, CSimpleListItem& item,
                                            TextLayout::IListFormat& format, TextLayout::IListInstance& instance)
{
    // A saved item has its paragraph on a page of another batch, and so do its nested items.
    if (item.lineInfo != nullptr && item.lineInfo->line == nullptr) {
        return;
    }
    // An item without a record has no paragraph to mark, but its sub-list is still saved below.
    if (item.lineInfo != nullptr) {
        if (TextLayout::IParagraph* paragraph = FindItemParagraph(*item.lineInfo)) {
            TextLayout::CListMembership membership;
            membership.instance = &instance;
            // Levels count from zero: path {2, 1} gives level 1, and an empty path gives level 0.
            membership.level = std::max(item.numberPath.Size() - 1, 0);
            membership.numbers = item.numberPath;
            paragraph->SetListMembership(membership);
        }
    }
    if (!item.subList.items.IsEmpty()) {
        // Format and instance go together: SaveList asserts an instance whenever it is given a
        // format.
        const bool isSameFormat = IsNumberedWithParent(item);
        SaveList(formats, item.subList, isSameFormat ? &format : nullptr, isSameFormat ? &instance : nullptr);
    }
}

CListLevelFormat CSimpleListOldInterfaceSaver::FillLevel(const CSimpleList& list, int levelIndex)
{
    TSL_ASSERT(list.numberingStyle != CSimpleList::UnknownStyle);
    CListLevelFormat level;
    level.index = levelIndex;
    level.numbering = static_cast<ListNumbering>(list.numberingStyle);
    level.startValue = 1;
    if (list.numberingStyle == CSimpleList::BulletStyle) {
        TSL_ASSERT(!list.bullet.IsEmpty());
        level.bullet = BulletOf(list);
        level.levelText = Tsl::CUnicodeString(FirstLevelNumber);
    } else if (list.numberingStyle != CSimpleList::NoNumberingStyle) {
        const Tsl::CArray<int>& firstPath = list.GetItem(0).numberPath;
        TSL_ASSERT(!firstPath.IsEmpty());
        // The level starts at the last number of the first item, so a list that begins with "4."
        // starts at 4, not 1.
        level.startValue = firstPath[firstPath.Size() - 1];
        level.levelText = MakeLevelText(list, levelIndex);
    }
    return level;
}

// With numerator prefix "(", suffix ")" and level index 2, the result is "(%0.%1.%2)", preceded by
// the list's prefix. The loop starts at 1 because level 0 has no dot before it.
Tsl::CUnicodeString CSimpleListOldInterfaceSaver::MakeLevelText(const CSimpleList& list, int levelIndex)
{
    TSL_ASSERT(!list.items.IsEmpty());
    Tsl::CUnicodeString text = list.prefix + list.numeratorPrefix.View();
    if (IsNumbered(list)) {
        text += FirstLevelNumber;
        for (int level = 1; level <= levelIndex; ++level) {
            text += DeeperLevelNumber;
            text += Tsl::IntToString(level).View();
        }
    }
    return text + list.numeratorSuffix.View();
}

} // namespace Lumora
