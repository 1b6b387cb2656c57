#pragma once

#include "entry/Progress.h"
#include "lumora/LumoraFontFactories.h"
#include "lumora/LumoraParams.h"

namespace DocumentProcessing {
class IDocument;
}

namespace Lumora {

/// One call of the document operation, as the pass sees it. The caller keeps it on its stack; the pass only reads
/// it, except that a second run puts its own parameters in, and that the batches take their share of the progress
/// range, so that a second run goes on from where the first one stopped.
struct CDocumentPassContext {
    DocumentProcessing::IDocument& document;
    Tsl::CPtr<const ILumoraParams> params;
    /// May be null.
    Tsl::CPtr<const ILumoraFontFactories> fontFactories;
    CLumoraProgressRange progress;
};

/// Analyses the whole document, and when that fails, analyses it once more without the logical structure if the
/// parameters allow that.
void RunDocumentPassWithRetry(CDocumentPassContext& context);
/// Analyses the document in batches of pages, until no page is left or the host asks to stop.
void RunDocumentPass(CDocumentPassContext& context);

} // namespace Lumora
