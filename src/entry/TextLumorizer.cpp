#include "entry/TextLumorizer.h"

#include "entry/Progress.h"
#include "entry/params/LumoraParamsOverride.h"

namespace Lumora {

void CTextLumorizer::ProcessPage(DocumentProcessing::IPage* page,
                                 std::span<DocumentProcessing::IBlock* const> /*blocks*/, const ILumoraParams* params,
                                 DocumentProcessing::IPageContext* /*context*/,
                                 DocumentProcessing::IProgressCallback* progress) const
{
    TSL_ASSERT(page != nullptr);
    TSL_ASSERT(params != nullptr);
    const Tsl::CPtr<const ILumoraParams> effectiveParams = CLumoraParamsOverride::Instance().Apply(params);
    CLumoraProgressMonitor monitor(progress);
    monitor.WholeRange().SetProgress(CLumoraProgressMonitor::Complete);
}

} // namespace Lumora
