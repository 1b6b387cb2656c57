#pragma once

#include "hostapi/blocks/Block.h"

namespace TextLayout {
class IDocumentPage;
class IDocumentStructure;
class IElementStore;
class IPageElement;
} // namespace TextLayout

namespace Lumora {

class ILumoraParams;

/// Makes the page elements of a loaded page agree with its blocks, so that a page that the page operation never saw,
/// or whose blocks changed since, takes part in the document operation like any other. A page that changed gets a
/// simple structure again, and the document is told.
class CPageLumoraSurrogate {
public:
    CPageLumoraSurrogate(TextLayout::IDocumentStructure& structure, TextLayout::IDocumentPage& hostPage,
                         const ILumoraParams& params)
        : structure(structure), hostPage(hostPage), params(params)
    {
    }

    void Run();

private:
    TextLayout::IDocumentStructure& structure;
    TextLayout::IDocumentPage& hostPage;
    const ILumoraParams& params;
    bool hasChanged = false;

    void Walk(DocumentProcessing::BlockList blocks, TextLayout::IElementStore& store);
    void VisitBarcode(const Tsl::CPtr<DocumentProcessing::IBlock>& block, TextLayout::IElementStore& store);
    void VisitPicture(const Tsl::CPtr<DocumentProcessing::IBlock>& block, TextLayout::IElementStore& store);
    void VisitText(const DocumentProcessing::IBlock& block, TextLayout::IElementStore& store);
    void VisitTable(const Tsl::CPtr<DocumentProcessing::IBlock>& block, TextLayout::IElementStore& store);
    void BuildElement(const Tsl::CPtr<DocumentProcessing::IBlock>& block);
    void Bind(TextLayout::IPageElement& element, const DocumentProcessing::IBlock& block);
};

} // namespace Lumora
