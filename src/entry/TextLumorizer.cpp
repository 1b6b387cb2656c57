#include "entry/TextLumorizer.h"

#include "entry/Progress.h"
#include "entry/page/PageProcessor.h"
#include "entry/params/LumoraParamsOverride.h"

namespace Lumora {

void CTextLumorizer::ProcessPage(DocumentProcessing::IPage* page, std::span<DocumentProcessing::IBlock* const> blocks,
                                 const ILumoraParams* params, DocumentProcessing::IPageContext* context,
                                 DocumentProcessing::IProgressCallback* progress) const
{
    TSL_ASSERT(page != nullptr);
    TSL_ASSERT(params != nullptr);
    const Tsl::CPtr<const ILumoraParams> effectiveParams = CLumoraParamsOverride::Instance().Apply(params);
    CLumoraProgressMonitor monitor(progress);
    CPageProcessor(*page, blocks, *effectiveParams, context, monitor.WholeRange()).Process();
}

} // namespace Lumora
