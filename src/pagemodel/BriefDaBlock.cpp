/*
 * Builds the model of a host block and keeps it linked to the host objects while its page comes
 * and goes. Construction from a host block copies the identity, region and order number, then
 * finds the page element in the store by the block's id; a table also gets child blocks for its
 * text cells. Detach drops the host pointers of the block and its children but keeps the model,
 * and Attach finds the elements again by id. The store and host block pointers are set and cleared
 * as a pair, which CheckHostLink asserts.
 */
#include "pagemodel/BriefDaBlock.h"

#include "hostapi/blocks/TableBlock.h"
#include "hostapi/image/Region.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Text.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"
#include "tessil/Map.h"

namespace Lumora {

using DocumentProcessing::BlockType;

DocumentProcessing::ITextBlock& CastToTextBlock(DocumentProcessing::IBlock& block)
{
    auto* textBlock = dynamic_cast<DocumentProcessing::ITextBlock*>(&block);
    TSL_ASSERT(textBlock != nullptr);
    return *textBlock;
}

// hostTextBlock stays null here even when the block is a text cell, and AttachCell leaves it null
// as well. It is set only by the constructor for text blocks of the page and by Attach.
CBriefDaBlock::CBriefDaBlock(CBriefPage& page, int index, TextLayout::IElementStore& store,
                             DocumentProcessing::IBlock& hostBlock, std::optional<CCell> cell)
    : page(&page), index(index), store(&store), hostBlock(&hostBlock), cell(cell)
{
    // Has to come first, because the element lookups below use the id that it reads.
    ReadCommon(hostBlock);
    TSL_ASSERT(page.IsLoaded());
    if (hostBlock.GetType() == BlockType::Text) {
        ReadTextProperties(CastToTextBlock(hostBlock));
        CreateTextElement();
    } else {
        CreateElementAndCells();
    }
    CheckHostLink(*this);
}

CBriefDaBlock::CBriefDaBlock(CBriefPage& page, int index, TextLayout::IElementStore& store,
                             DocumentProcessing::ITextBlock& hostBlock)
    : page(&page), index(index), store(&store), hostBlock(&hostBlock), hostTextBlock(&hostBlock)
{
    ReadCommon(hostBlock);
    TSL_ASSERT(page.IsLoaded());
    ReadTextProperties(hostBlock);
    CreateTextElement();
    CheckHostLink(*this);
}

// Only values are read from newHostBlock; store and hostBlock stay null, so the new block starts
// detached and still has to be attached. The element must have no host element and an index of at
// least 1, so the first element of a block never moves out this way. In its new block it takes
// place 0.
CBriefDaBlock::CBriefDaBlock(CBriefPage& page, int index, const DocumentProcessing::ITextBlock& newHostBlock,
                             Tsl::CPtrOwner<CBriefPageElement> element)
    : page(&page),
      index(index),
      id(newHostBlock.GetId()),
      region(newHostBlock.GetRegion().Copy()),
      orderNumber(DocumentProcessing::NoOrderNumber)
{
    ApplyKeepBlocksOrder();
    ReadTextProperties(newHostBlock);
    TSL_ASSERT(element);
    TSL_ASSERT(element->GetHostElement() == nullptr);
    TSL_ASSERT(page.IsLoaded());
    TSL_ASSERT(element->GetIndex() >= 1);
    TSL_ASSERT(element->GetHostTableCell() == nullptr);
    TSL_ASSERT(element->GetType() == TextLayout::PageElementType::Text && elementType == element->GetType());
    TSL_ASSERT(element->GetText() != nullptr);
    element->MoveToBlock(*this, 0);
    elements.Add(std::move(element));
}

// Child blocks hold a raw pointer to this one in their cell, so they are destroyed here, while its
// members still exist.
CBriefDaBlock::~CBriefDaBlock()
{
    children.DeleteAll();
    elements.DeleteAll();
}

void CBriefDaBlock::ReadCommon(DocumentProcessing::IBlock& block)
{
    id = block.GetId();
    region = block.GetRegion().Copy();
    orderNumber = block.GetOrderNumber();
    ApplyKeepBlocksOrder();
}

// A number given by the host wins. With the flag set, a block at index 5 without a number gets 5,
// while one numbered 2 keeps 2. It reads orderNumber, index and page, so these must be set before
// the call.
void CBriefDaBlock::ApplyKeepBlocksOrder()
{
    if (page->GetOwner().GetParams().HasFlag(QF_KeepBlocksOrder) && orderNumber == DocumentProcessing::NoOrderNumber) {
        orderNumber = index;
    }
}

void CBriefDaBlock::ReadTextProperties(const DocumentProcessing::ITextBlock& textBlock)
{
    const DocumentProcessing::CTextBlockProperties& properties = textBlock.GetProperties();
    role = properties.role;
    possiblePurposes = properties.possiblePurposes;
    certainPurposes = properties.certainPurposes;
}

void CBriefDaBlock::CreateTextElement()
{
    TSL_ASSERT(elements.IsEmpty());
    TextLayout::IText* text = store->FindText(id);
    TSL_ASSERT(text != nullptr);
    elementType = TextLayout::PageElementType::Text;
    elements.Add(Tsl::MakeOwner<CBriefPageElement>(*this, *text));
}

void CBriefDaBlock::CreateElementAndCells()
{
    TextLayout::IPageElement* element = store->FindElement(id);
    TSL_ASSERT(element != nullptr);
    elementType = element->GetType();
    elements.Add(Tsl::MakeOwner<CBriefPageElement>(*this, *element));
    if (hostBlock->GetType() != BlockType::Table) {
        return;
    }
    const auto* table = dynamic_cast<const DocumentProcessing::ITableBlock*>(hostBlock);
    TSL_ASSERT(table != nullptr);
    for (const DocumentProcessing::CTableCell& hostCell : table->GetCells()) {
        // An empty cell of the host holds no block at all.
        DocumentProcessing::IBlock* content = hostCell.block;
        // Pictures, nested tables and texts that the store does not know get no child. The child
        // index therefore counts the children made, not the cells: with a picture between two text
        // cells, the children are 0 and 1.
        if (content == nullptr || content->GetType() != BlockType::Text ||
            store->FindText(content->GetId()) == nullptr) {
            continue;
        }
        const CCell childCell{this, children.Size(), hostCell.gridRect};
        // The child gets the table's own index. As its content is a text block, its constructor
        // takes the text branch and the recursion ends there.
        children.Add(Tsl::MakeOwner<CBriefDaBlock>(*page, index, *store, *content, childCell));
    }
}

// Looks at this block alone and not at its children; Attach, AttachCell and Detach run it block by
// block. A detached block passes once both pointers are null.
void CBriefDaBlock::CheckHostLink(const CBriefDaBlock& block)
{
    TSL_ASSERT((block.store == nullptr) == (block.hostBlock == nullptr));
    if (block.store == nullptr) {
        return;
    }
    if (block.elementType == TextLayout::PageElementType::Text) {
        TSL_ASSERT(block.hostBlock->GetType() == BlockType::Text);
        TSL_ASSERT(block.store->FindText(block.id) != nullptr);
    } else {
        TSL_ASSERT(block.store->FindElement(block.id) != nullptr);
    }
}

void CBriefDaBlock::Attach(CBriefDaBlock& block, TextLayout::IElementStore& store,
                           DocumentProcessing::IBlock& hostBlock, Tsl::CArray<CBriefDaBlock*>& created)
{
    // Attaching twice without a Detach between is an error, and the host block must carry the same
    // id as the model.
    TSL_ASSERT(block.store == nullptr && block.hostBlock == nullptr && block.hostTextBlock == nullptr);
    TSL_ASSERT(hostBlock.GetId() == block.id);
    block.store = &store;
    block.hostBlock = &hostBlock;
    if (hostBlock.GetType() == BlockType::Text) {
        // Splits made while the page was away become blocks of their own now.
        block.hostTextBlock = &CastToTextBlock(hostBlock);
        // Each call must take one element away, or the loop would not end. The host pointers are
        // already set here, though the remaining element is attached only below, under the block's
        // own id.
        while (block.elements.Size() > 1) {
            created.Add(&PeelLastElement(block));
        }
        TextLayout::IText* text = store.FindText(block.id);
        TSL_ASSERT(text != nullptr);
        block.elements[0]->AttachHostElement(*text);
    } else {
        TSL_ASSERT(block.elements.Size() == 1);
        TextLayout::IPageElement* element = store.FindElement(block.id);
        TSL_ASSERT(element != nullptr);
        block.elements[0]->AttachHostElement(*element);
    }
    AttachCells(block);
    CheckHostLink(block);
}

void CBriefDaBlock::AttachCells(CBriefDaBlock& block)
{
    TSL_ASSERT(block.store != nullptr && block.hostBlock != nullptr);
    if (block.hostBlock->GetType() != BlockType::Table) {
        TSL_ASSERT(block.children.IsEmpty());
        return;
    }
    // Children are matched by id and not by position, since AttachCells cannot rely on child
    // indices matching the host's cells. Host content without a child is passed over, but a child
    // without host content fails the assertion, as do two contents with one id.
    Tsl::CMap<DocumentProcessing::CBlockId, DocumentProcessing::IBlock*> contents;
    for (const Tsl::CPtr<DocumentProcessing::IBlock>& content : block.hostBlock->GetChildren()) {
        TSL_ASSERT(content != nullptr);
        TSL_ASSERT(contents.Find(content->GetId()) == nullptr);
        contents.Set(content->GetId(), content.Get());
    }
    for (CBriefDaBlock* child : block.children) {
        DocumentProcessing::IBlock* const* content = contents.Find(child->id);
        TSL_ASSERT(content != nullptr);
        AttachCell(*child, *block.store, **content);
    }
}

void CBriefDaBlock::AttachCell(CBriefDaBlock& child, TextLayout::IElementStore& store,
                               DocumentProcessing::IBlock& contentBlock)
{
    TSL_ASSERT(child.store == nullptr && child.hostBlock == nullptr && child.hostTextBlock == nullptr);
    TSL_ASSERT(contentBlock.GetId() == child.id);
    // Unlike Attach, this peels nothing off: a cell must still have its single element when the
    // page returns.
    TSL_ASSERT(child.elements.Size() == 1);
    child.store = &store;
    child.hostBlock = &contentBlock;
    TextLayout::IPageElement* element = nullptr;
    if (contentBlock.GetType() == BlockType::Text) {
        element = store.FindText(child.id);
    } else {
        element = store.FindElement(child.id);
    }
    TSL_ASSERT(element != nullptr);
    child.elements[0]->AttachHostElement(*element);
    AttachCells(child);
    CheckHostLink(child);
}

void CBriefDaBlock::Detach(CBriefDaBlock& block, bool check)
{
    TSL_ASSERT(block.hostBlock != nullptr && block.store != nullptr);
    if (check) {
        // Runs before anything is released, because the check looks the block up through the
        // store.
        CheckHostLink(block);
    }
    TSL_ASSERT(block.elements.Size() == 1);
    CBriefPageElement& element = *block.elements[0];
    TSL_ASSERT(element.GetHostElement() != nullptr);
    if (CBriefText* text = element.GetText()) {
        if (check) {
            text->CheckConsistency();
        }
        // The text lets go of its host text before the element lets go of its host element; the
        // block's own pointers are cleared last, after the children are detached.
        text->DetachHostText();
    }
    element.DetachHost();
    for (CBriefDaBlock* child : block.children) {
        Detach(*child, check);
    }
    block.store = nullptr;
    block.hostBlock = nullptr;
    block.hostTextBlock = nullptr;
}

} // namespace Lumora
