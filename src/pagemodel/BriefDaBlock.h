#pragma once

#include "hostapi/blocks/Block.h"
#include "hostapi/blocks/TextBlock.h"
#include "hostapi/textlayout/PageElement.h"
#include "tessil/Array.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"

#include <optional>

namespace TextLayout {
class IElementStore;
}

namespace Lumora {

class CBriefPage;
class CBriefPageElement;

/// The page model of one host layout block: a text block, a table with the text blocks of its cells, a picture or a
/// barcode. It keeps the block's identity, a copy of its region, its reading-order number and the page elements
/// that stand for it in the host's text layout. It is attached to the host objects of its page while the page is
/// loaded, and found again by identity when the page is loaded after an unload. An attached block has exactly one
/// element; between an unload and the next load, splits may give a text block more, and the next attachment makes
/// a block of each of them. Its page, or the table that it is a cell of, owns it.
class CBriefDaBlock {
public:
    /// Where a cell block stands in its table.
    struct CCell {
        /// Not owned.
        CBriefDaBlock* table = nullptr;
        int childIndex = 0;
        /// In columns and rows of the grid.
        Tsl::CRect gridRect;
    };

    /// A table, picture or barcode block of the page, or the text block of a table cell.
    CBriefDaBlock(CBriefPage& page, int index, TextLayout::IElementStore& store, DocumentProcessing::IBlock& hostBlock,
                  std::optional<CCell> cell);
    /// A text block of the page.
    CBriefDaBlock(CBriefPage& page, int index, TextLayout::IElementStore& store,
                  DocumentProcessing::ITextBlock& hostBlock);
    /// A detached text block around an element split off another block, for the host block made for it.
    CBriefDaBlock(CBriefPage& page, int index, const DocumentProcessing::ITextBlock& newHostBlock,
                  Tsl::CPtrOwner<CBriefPageElement> element);
    CBriefDaBlock(const CBriefDaBlock&) = delete;
    CBriefDaBlock& operator=(const CBriefDaBlock&) = delete;
    ~CBriefDaBlock();

    CBriefPage& GetPage() const { return *page; }
    /// The block's place in the page's list at its creation; a cell has its table's.
    int GetIndex() const { return index; }
    bool IsAttached() const { return hostBlock != nullptr; }
    /// Null while detached.
    TextLayout::IElementStore* GetStore() const { return store; }
    DocumentProcessing::IBlock* GetHostBlock() const { return hostBlock; }
    DocumentProcessing::ITextBlock* GetHostTextBlock() const { return hostTextBlock; }
    const DocumentProcessing::CBlockId& GetId() const { return id; }
    const Image::IRegion& GetRegion() const { return *region; }
    /// The host's reading-order number, or the index when the blocks are to keep their order; NoOrderNumber
    /// otherwise.
    int GetOrderNumber() const { return orderNumber; }
    /// What the host knew of a text block; for other blocks, the defaults.
    DocumentProcessing::TextBlockRole GetRole() const { return role; }
    DocumentProcessing::TextPurposes GetPossiblePurposes() const { return possiblePurposes; }
    DocumentProcessing::TextPurposes GetCertainPurposes() const { return certainPurposes; }
    /// For the text block of a table cell.
    const std::optional<CCell>& GetCell() const { return cell; }
    /// Of the block's host page element.
    TextLayout::PageElementType GetElementType() const { return elementType; }
    int GetElementCount() const { return elements.Size(); }
    CBriefPageElement& GetElement(int elementIndex) const { return *elements[elementIndex]; }
    std::span<CBriefPageElement* const> GetElements() const { return elements.Span(); }
    std::span<CBriefDaBlock* const> GetChildren() const { return children.Span(); }

    /// Attaches a detached block, its element and its cells to the host objects of its identity. Surplus elements
    /// of a text block are peeled off into new host blocks, whose brief blocks go to `created`.
    static void Attach(CBriefDaBlock& block, TextLayout::IElementStore& store, DocumentProcessing::IBlock& hostBlock,
                       Tsl::CArray<CBriefDaBlock*>& created);
    /// Lets go of the host objects; with `check`, first checks the link and the texts.
    static void Detach(CBriefDaBlock& block, bool check);
    static void CheckHostLink(const CBriefDaBlock& block);
    /// Splits element `elementIndex` before its paragraph `paragraphIndex`. On an attached page the host block is
    /// split at once and the new brief block is returned; on a detached one the element only gets a sibling, and
    /// the result is null.
    static CBriefDaBlock* BuildSubBlock(CBriefDaBlock& block, int elementIndex, int paragraphIndex);

private:
    CBriefPage* page;
    int index;
    TextLayout::IElementStore* store = nullptr;
    DocumentProcessing::IBlock* hostBlock = nullptr;
    DocumentProcessing::ITextBlock* hostTextBlock = nullptr;
    DocumentProcessing::CBlockId id;
    Tsl::CPtr<Image::IRegion> region;
    int orderNumber;
    DocumentProcessing::TextBlockRole role = DocumentProcessing::TextBlockRole::Unassigned;
    DocumentProcessing::TextPurposes possiblePurposes = DocumentProcessing::AllTextPurposes;
    DocumentProcessing::TextPurposes certainPurposes;
    std::optional<CCell> cell;
    TextLayout::PageElementType elementType = TextLayout::PageElementType::Text;
    Tsl::CPointerArray<CBriefPageElement> elements;
    Tsl::CPointerArray<CBriefDaBlock> children;

    void ReadCommon(DocumentProcessing::IBlock& block);
    void ApplyKeepBlocksOrder();
    void ReadTextProperties(const DocumentProcessing::ITextBlock& textBlock);
    void CreateTextElement();
    void CreateElementAndCells();
    static void AttachCells(CBriefDaBlock& block);
    static void AttachCell(CBriefDaBlock& child, TextLayout::IElementStore& store,
                           DocumentProcessing::IBlock& contentBlock);
    static CBriefDaBlock& PeelLastElement(CBriefDaBlock& block);
    static CBriefDaBlock* SplitDetached(CBriefDaBlock& block, int elementIndex, int paragraphIndex);
    static CBriefDaBlock& SplitAttached(CBriefDaBlock& block, int paragraphIndex);
};

/// The block as a text block; it must be one.
DocumentProcessing::ITextBlock& CastToTextBlock(DocumentProcessing::IBlock& block);

} // namespace Lumora
