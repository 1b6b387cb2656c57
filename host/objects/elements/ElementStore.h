#pragma once

#include "hostapi/document/Document.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageElement.h"
#include "hostapi/textlayout/ParagraphStyle.h"

#include <map>

namespace DocumentProcessing {
class IBlock;
}

namespace Host {

class CElementStore : public TextLayout::IElementStore {
public:
    /// A store with styles of its own.
    CElementStore();
    /// A store that shares the styles of a document, or has none.
    explicit CElementStore(Tsl::CPtr<TextLayout::IStyleCollection> documentStyles);

    void AttachToPage(const DocumentProcessing::IPage& page) override;

    TextLayout::IPageElement* FindElement(const CBlockId& blockId) const override;
    TextLayout::IText* FindText(const CBlockId& blockId) const override;

    TextLayout::IText& GetOrCreateText(const CBlockId& blockId) override;
    TextLayout::ITextTable& CreateTable(const CBlockId& blockId) override;
    TextLayout::ITextPicture& CreatePicture(const CBlockId& blockId) override;
    TextLayout::ITextBarcode& CreateBarcode(const CBlockId& blockId) override;
    void RemoveElement(const CBlockId& blockId) override { elements.erase(blockId); }

    TextLayout::IText& MoveParagraphs(const CBlockId& fromBlockId, int firstParagraph,
                                      const CBlockId& toBlockId) override;

    TextLayout::IStyleCollection* GetStyles() const override { return styles.Get(); }
    /// The page joins a document: its texts tell the page's identity, and it takes the document's styles, its
    /// paragraphs of the default style going over to the document's default.
    void JoinDocument(DocumentProcessing::PageId id, Tsl::CPtr<TextLayout::IStyleCollection> documentStyles);
    bool HasFinalFormatting() const override { return hasFinalFormatting; }
    void SetFinalFormatting(bool isFinal) override { hasFinalFormatting = isFinal; }

private:
    friend struct CArchiveAccess;

    std::map<CBlockId, Tsl::CPtr<TextLayout::IPageElement>> elements;
    Tsl::CPtr<TextLayout::IStyleCollection> styles;
    bool hasFinalFormatting = false;
    DocumentProcessing::PageId pageId = DocumentProcessing::NoPageId;

    template<class Element>
    Element& Create(const CBlockId& blockId);
    void CreateMissingTexts(const DocumentProcessing::IBlock& block);
};

} // namespace Host
