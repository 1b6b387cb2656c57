/*
 * Walks a page's block tree from the root's children down and looks up each visited block's
 * element in the page's store by the block's id. Where a barcode, picture or text-free table has
 * no element of its own type, the elements are built; where a picture's region differs or a text's
 * has gone empty, the existing element is bound to the block again. Both outcomes set one shared
 * flag, and Run reads it after the walk to decide whether the page structure is rebuilt and the
 * document notified.
 */
#include "entry/document/PageLumoraSurrogate.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/BlockLayout.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageElement.h"
#include "layout/elements/NonTextualPageElementsBuilder.h"
#include "layout/structure/SimplePageStructureBuilder.h"

#include <algorithm>

namespace Lumora {

using DocumentProcessing::BlockList;
using DocumentProcessing::BlockType;
using DocumentProcessing::IBlock;
using TextLayout::IElementStore;
using TextLayout::IPageElement;
using TextLayout::PageElementType;

namespace {

bool HaveEqualRegions(const IPageElement& element, const IBlock& block)
{
    return element.GetRegion().Contains(block.GetRegion()) && block.GetRegion().Contains(element.GetRegion());
}

} // namespace

void CPageLumoraSurrogate::Run()
{
    // A page that is not loaded is left as it is, without a notification.
    if (!hostPage.IsLoaded()) {
        return;
    }
    DocumentProcessing::IPage* page = hostPage.GetPage();
    TSL_ASSERT(page != nullptr);
    Walk(page->GetLayout().GetRoot().GetChildren(), page->GetElementStore());
    // The structure is rebuilt once, after the whole walk, and before the notification, so that
    // whoever is told finds it in agreement with the new elements.
    if (hasChanged) {
        CSimplePageStructureBuilder(*page).Run();
        structure.NotifyPageChanged(hostPage);
    }
}

void CPageLumoraSurrogate::Walk(BlockList blocks, IElementStore& store)
{
    for (const Tsl::CPtr<IBlock>& block : blocks) {
        TSL_ASSERT(!block->GetId().IsNull());
        switch (block->GetType()) {
        case BlockType::Barcode:
            VisitBarcode(block, store);
            break;
        case BlockType::RasterPicture:
            VisitPicture(block, store);
            break;
        case BlockType::Text:
            VisitText(*block, store);
            break;
        case BlockType::Table:
            VisitTable(block, store);
            break;
        // Other block types need no element from here, but their children are still walked below,
        // so a picture inside a container is reached too.
        default:
            break;
        }
        Walk(block->GetChildren(), store);
    }
}

void CPageLumoraSurrogate::VisitBarcode(const Tsl::CPtr<IBlock>& block, IElementStore& store)
{
    const IPageElement* element = store.FindElement(block->GetId());
    // An element of another type under the same id counts as missing.
    if (element == nullptr || element->GetType() != PageElementType::Barcode) {
        BuildElement(block);
    }
}

void CPageLumoraSurrogate::VisitPicture(const Tsl::CPtr<IBlock>& block, IElementStore& store)
{
    IPageElement* element = store.FindElement(block->GetId());
    if (element == nullptr || element->GetType() != PageElementType::Picture) {
        // A newly built element is not compared with the block; only one that was already there
        // can need binding.
        BuildElement(block);
    } else if (!HaveEqualRegions(*element, *block)) {
        Bind(*element, *block);
    }
}

// A text whose element lost its region while the block kept one takes the block's again.
void CPageLumoraSurrogate::VisitText(const IBlock& block, IElementStore& store)
{
    IPageElement* element = store.FindElement(block.GetId());
    if (element != nullptr && element->GetRegion().IsEmpty() && !block.GetRegion().IsEmpty()) {
        Bind(*element, block);
    }
}

// A table whose cells hold text has been through the page operation, which made its element.
void CPageLumoraSurrogate::VisitTable(const Tsl::CPtr<IBlock>& block, IElementStore& store)
{
    const IPageElement* element = store.FindElement(block->GetId());
    if (element != nullptr && element->GetType() == PageElementType::Table) {
        return;
    }
    const BlockList children = block->GetChildren();
    // Only direct children are looked at. A table without children has no text among them, so it
    // gets its element built.
    if (std::ranges::any_of(children, [](const auto& child) { return child->GetType() == BlockType::Text; })) {
        return;
    }
    BuildElement(block);
}

// The elements of the block and of the blocks inside it, as the page operation makes them.
void CPageLumoraSurrogate::BuildElement(const Tsl::CPtr<IBlock>& block)
{
    DocumentProcessing::IPage* page = hostPage.GetPage();
    // The builder takes a list, so one of length 1 is made from the address of the caller's
    // pointer; that is why this method takes the smart pointer and not the block itself.
    CNonTextualPageElementsBuilder(*page, params).BuildFromContainer(BlockList(&block, 1));
    hasChanged = true;
}

void CPageLumoraSurrogate::Bind(IPageElement& element, const IBlock& block)
{
    // Region and shape are set together, both from the block's region, so that the two cannot
    // disagree.
    element.SetRegion(block.GetRegion());
    element.SetShape(block.GetRegion());
    hasChanged = true;
}

} // namespace Lumora
