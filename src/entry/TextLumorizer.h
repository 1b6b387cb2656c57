#pragma once

#include "lumora/TextLumorizer.h"

namespace Lumora {

/// The entry object: settles the effective parameters of a call and hands it to the pipeline.
class CTextLumorizer final : public ITextLumorizer {
public:
    void ProcessPage(DocumentProcessing::IPage* page, std::span<DocumentProcessing::IBlock* const> blocks,
                     const ILumoraParams* params, DocumentProcessing::IPageContext* context,
                     DocumentProcessing::IProgressCallback* progress) const override;
    void ProcessDocument(DocumentProcessing::IDocument* document, const ILumoraParams* params,
                         const ILumoraFontFactories* fontFactories,
                         DocumentProcessing::IProgressCallback* progress) const override;
};

} // namespace Lumora
