/*
 * Runs the host's two calls, one for a page and one for a whole document. Each passes the given
 * parameters through the override, wraps the host's callback in a monitor of its own and starts
 * the processing with a range over the full 0 to 100. Nothing is kept in the object between calls.
 */
#include "entry/TextLumorizer.h"

#include "entry/Progress.h"
#include "entry/document/DocumentPass.h"
#include "entry/page/PageProcessor.h"
#include "entry/params/LumoraParamsOverride.h"
#include "fonts/services/DocumentFontServices.h"

namespace Lumora {

void CTextLumorizer::ProcessPage(DocumentProcessing::IPage* page, std::span<DocumentProcessing::IBlock* const> blocks,
                                 const ILumoraParams* params, DocumentProcessing::IPageContext* context,
                                 DocumentProcessing::IProgressCallback* progress) const
{
    TSL_ASSERT(page != nullptr);
    TSL_ASSERT(params != nullptr);
    // Held in a local because the processor is given only a reference, which must stay valid until
    // `Process` returns.
    const Tsl::CPtr<const ILumoraParams> effectiveParams = CLumoraParamsOverride::Instance().Apply(params);
    CLumoraProgressMonitor monitor(progress);
    CPageProcessor(*page, blocks, *effectiveParams, context, monitor.WholeRange()).Process();
}

void CTextLumorizer::ProcessDocument(DocumentProcessing::IDocument* document, const ILumoraParams* params,
                                     const ILumoraFontFactories* fontFactories,
                                     DocumentProcessing::IProgressCallback* progress) const
{
    TSL_ASSERT(document != nullptr);
    TSL_ASSERT(params != nullptr);
    // Declared before the context, whose range points to it, so that it is destroyed after the
    // context.
    CLumoraProgressMonitor monitor(progress);
    CDocumentPassContext context{.document = *document,
                                 .params = CLumoraParamsOverride::Instance().Apply(params),
                                 .fontFactories = ApplyFontListOverride(fontFactories),
                                 .progress = monitor.WholeRange()};
    RunDocumentPassWithRetry(context);
    // Brings the host to 100 even if the steps reported less. After a stop request the position
    // stays where it was.
    if (!monitor.IsStopped()) {
        monitor.WholeRange().SetProgress(CLumoraProgressMonitor::Complete);
    }
}

} // namespace Lumora
