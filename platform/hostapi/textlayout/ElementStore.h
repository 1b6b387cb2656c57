#pragma once

#include "hostapi/blocks/BlockId.h"
#include "tessil/Object.h"

namespace DocumentProcessing {
class IPage;
}

namespace TextLayout {

class IPageElement;
class IStyleCollection;
class IText;
class ITextBarcode;
class ITextPicture;
class ITextTable;

/// The page elements of one page by the identities of their blocks, one for a block at most. The page owns the store
/// and the store owns the elements, which keep their addresses until they are removed or replaced.
class IElementStore : public virtual Tsl::IObject {
public:
    using CBlockId = DocumentProcessing::CBlockId;

    /// Gives a text to every text block of the page that holds text and has none yet, table cells included.
    virtual void AttachToPage(const DocumentProcessing::IPage& page) = 0;

    /// Null when the block has no element.
    virtual IPageElement* FindElement(const CBlockId& blockId) const = 0;
    /// Null when the block has no element, or one of another type.
    virtual IText* FindText(const CBlockId& blockId) const = 0;

    virtual IText& GetOrCreateText(const CBlockId& blockId) = 0;
    /// These replace the element that the block had.
    virtual ITextTable& CreateTable(const CBlockId& blockId) = 0;
    virtual ITextPicture& CreatePicture(const CBlockId& blockId) = 0;
    virtual ITextBarcode& CreateBarcode(const CBlockId& blockId) = 0;
    /// Does nothing when the block has no element.
    virtual void RemoveElement(const CBlockId& blockId) = 0;

    /// Moves the paragraphs from an index on, which leaves at least one on each side, into the text of a new block.
    /// That text shares the recognised text in place of its own, so the paragraphs' links still hold, and both texts'
    /// links follow its edits.
    virtual IText& MoveParagraphs(const CBlockId& fromBlockId, int firstParagraph, const CBlockId& toBlockId) = 0;

    /// The document's paragraph styles; null when the host keeps none.
    virtual IStyleCollection* GetStyles() const = 0;

    /// Whether the document operation has written the final fonts into the texts.
    virtual bool HasFinalFormatting() const = 0;
    virtual void SetFinalFormatting(bool isFinal) = 0;
};

} // namespace TextLayout
