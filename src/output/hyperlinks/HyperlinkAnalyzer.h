#pragma once

#include "hostapi/blocks/Block.h"
#include "hostapi/services/PageContext.h"
#include "tessil/Array.h"
#include "tessil/Map.h"

#include <span>

namespace DocumentProcessing {
class IPage;
}
namespace TextLayout {
class IParagraph;
class IText;
} // namespace TextLayout

namespace Lumora {

class CTextWriter;
class ILumoraParams;

/// Puts hyperlinks on the written text of one page: over the web and e-mail addresses in it (QF_DetectHyperlinks), and
/// where the page's source file had links and their targets (QF_DetectDocumentLinks). It borrows all that it is given.
class CHyperlinkAnalyzer {
public:
    /// The writers have written their paragraphs.
    CHyperlinkAnalyzer(const DocumentProcessing::IPage& page, std::span<CTextWriter* const> writers);

    /// The context may be null.
    void Analyze(const ILumoraParams& params, const DocumentProcessing::IPageContext* context);

private:
    const DocumentProcessing::IPage& page;
    const std::span<CTextWriter* const> writers;
    Tsl::CArray<DocumentProcessing::CLinkSource> sources;
    Tsl::CArray<DocumentProcessing::CLinkTarget> targets;
    /// The page's texts that were not written in this run.
    Tsl::CArray<const TextLayout::IText*> otherTexts;

    void CollectLinkSources(const DocumentProcessing::IPageContext& context);
    void CollectLinkTargets(const DocumentProcessing::IPageContext& context);
    void CollectOtherTexts();
    void CollectOtherTexts(DocumentProcessing::BlockList blocks,
                           const Tsl::CHashTable<const TextLayout::IText*>& writtenTexts);
    bool IsInOtherText(const DocumentProcessing::CLinkTarget& target) const;
    Tsl::CArray<TextLayout::IParagraph*> ListWrittenParagraphs() const;
};

} // namespace Lumora
