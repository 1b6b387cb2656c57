/*
 * Models headers and footers as titles, each with a list of pages and up to four containers of
 * text and picture items. A container is made when it is first edited, so GetContainer gives null
 * for one that never was. StowItems passes from the collection through its titles to their
 * containers, which put their items away as bytes. Whatever reads or adds items brings the stowed
 * ones back first.
 */
#include "host/objects/document/RunningTitles.h"

#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "host/objects/text/Text.h"
#include "tessil/Errors.h"

namespace Host {

using namespace TextLayout;

CRunningTitleItem::CRunningTitleItem() : type(RunningTitleItemType::Text), text(Tsl::MakeObject<CText>(CBlockId{}))
{
    text->Clear();
    text->SetRole(TextRole::RunningTitle);
}

// Leaves the text null, which is why GetText asserts the type before it dereferences.
CRunningTitleItem::CRunningTitleItem(PageId page, const CBlockId& block)
    : type(RunningTitleItemType::Picture), picturePage(page), pictureBlock(block)
{
}

CRunningTitleItem::~CRunningTitleItem() = default;

IText& CRunningTitleItem::GetText() const
{
    TSL_ASSERT(type == RunningTitleItemType::Text);
    return *text;
}

void CRunningTitleContainer::SetSeparator(bool separator, const Tsl::CRect& newRect)
{
    hasSeparator = separator;
    separatorRect = newRect;
}

std::span<const Tsl::CPtr<IRunningTitleItem>> CRunningTitleContainer::GetItems() const
{
    UnstowItems();
    return items.Span();
}

IRunningTitleItem& CRunningTitleContainer::AddTextItem()
{
    UnstowItems();
    return *items.AddNew(Tsl::MakeObject<CRunningTitleItem>());
}

IRunningTitleItem& CRunningTitleContainer::AddPictureItem(DocumentProcessing::PageId page,
                                                          const DocumentProcessing::CBlockId& block)
{
    // Without this the new item would go into an emptied array while the earlier ones still lay in
    // the stowage.
    UnstowItems();
    return *items.AddNew(Tsl::MakeObject<CRunningTitleItem>(page, block));
}

void CRunningTitleContainer::StowItems(std::shared_ptr<CStowage> stowage)
{
    if (stowedItems.IsStowed() || items.IsEmpty()) {
        return;
    }
    stowedItems.Stow(std::move(stowage),
                     [this](CPageArchiver& archiver) { archiver.SerializeRunningTitleItems(*this); });
    // Has to follow Stow, whose callback hands this container to the archiver to write the items
    // from.
    items.FreeBuffer();
}

void CRunningTitleContainer::UnstowItems() const
{
    if (!stowedItems.IsStowed()) {
        return;
    }
    // The same archiver call writes the items in StowItems and fills them in here, so it needs a
    // container it can change.
    auto& container = const_cast<CRunningTitleContainer&>(*this);
    stowedItems.Unstow([&container](CPageArchiver& archiver) { archiver.SerializeRunningTitleItems(container); });
}

// Removes one entry, the last that matches: from 3, 5, 3, removing 3 leaves 3, 5. A page that is
// not listed is a failure.
void CRunningTitle::RemovePage(PageId page)
{
    for (int i = pages.Size() - 1; i >= 0; --i) {
        if (pages[i] == page) {
            pages.DeleteAt(i);
            return;
        }
    }
    TSL_FAIL();
}

IRunningTitleContainer* CRunningTitle::GetContainer(RunningTitlePair pair, RunningTitleSide side) const
{
    return containers[SlotOf(pair, side)].Get();
}

IRunningTitleContainer& CRunningTitle::EditContainer(RunningTitlePair pair, RunningTitleSide side)
{
    auto& container = containers[SlotOf(pair, side)];
    if (container == nullptr) {
        container = Tsl::MakeObject<CRunningTitleContainer>();
    }
    return *container;
}

void CRunningTitle::StowItems(const std::shared_ptr<CStowage>& stowage)
{
    for (const Tsl::CPtr<CRunningTitleContainer>& container : containers) {
        if (container != nullptr) {
            container->StowItems(stowage);
        }
    }
}

int CRunningTitle::SlotOf(RunningTitlePair pair, RunningTitleSide side)
{
    const int pairIndex = static_cast<int>(pair);
    const int sideIndex = static_cast<int>(side);
    TSL_ASSERT(0 <= pairIndex && pairIndex < PairCount && 0 <= sideIndex && sideIndex < SideCount);
    // Each pair takes SideCount neighbouring slots: pair 1 with side 0 gives 1 * 2 + 0 = 2, and
    // the slots run from 0 to 3.
    return pairIndex * SideCount + sideIndex;
}

IRunningTitle& CRunningTitleCollection::AddTitle()
{
    return *titles.AddNew(Tsl::MakeObject<CRunningTitle>());
}

void CRunningTitleCollection::Complete()
{
    // Pages have to be added before this call, since a title that has none by now is dropped.
    titles.DeleteIf([](const Tsl::CPtr<IRunningTitle>& title) { return title->GetPages().empty(); });
}

void CRunningTitleCollection::StowItems(const std::shared_ptr<CStowage>& stowage)
{
    for (const Tsl::CPtr<IRunningTitle>& title : titles) {
        // The array is typed by the interface, but only AddTitle fills it, and always with
        // CRunningTitle objects.
        Tsl::CheckCast<CRunningTitle>(*title).StowItems(stowage);
    }
}

} // namespace Host
