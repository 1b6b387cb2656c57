#pragma once

#include "entry/Progress.h"
#include "entry/document/BatchAnalysis.h"
#include "entry/document/DocumentPrivateStorage.h"
#include "entry/document/PagesLoader.h"
#include "host/objects/document/Document.h"
#include "lumora/LumoraFontFactories.h"
#include "pagemodel/BriefLineAllocator.h"
#include "tests/support/DrawnDocument.h"

namespace Lumora {

/// A document after the page operation on each page and the first batch of the document operation up to a step:
/// the brief pages and the document results as the step left them, before anything is written back. The batch has
/// the reference host's fonts, as the runner gives them.
///
///     EXPECT_EQ(RolesOf(AnalyseThrough(DocumentStep::TrivialStructures, document)), MarginOf(document));
class CAnalysedDocument {
public:
    /// The progress of the analysis goes to `callback`, when there is one.
    CAnalysedDocument(DocumentStep last, const CDrawnDocument& drawn, const ILumoraParams& params,
                      DocumentProcessing::IProgressCallback* callback = nullptr);
    CAnalysedDocument(const CAnalysedDocument&) = delete;
    CAnalysedDocument& operator=(const CAnalysedDocument&) = delete;

    CBriefLineAllocator& Batch() { return batch; }
    operator const CBriefLineAllocator&() const { return batch; }
    Host::CDocument& Document() const { return *document; }

private:
    Tsl::CPtr<Host::CDocument> document;
    Tsl::CPtr<const ILumoraParams> params;
    CDocumentPrivateStorage storage;
    CPagesLoader loader;
    CLumoraProgressMonitor monitor;
    Tsl::CPtr<const ILumoraFontFactories> fontFactories;
    CBriefLineAllocator batch;
};

/// With the default parameters, or the given ones.
CAnalysedDocument AnalyseThrough(DocumentStep last, const CDrawnDocument& drawn);
CAnalysedDocument AnalyseThrough(DocumentStep last, const CDrawnDocument& drawn, const ILumoraParams& params);

} // namespace Lumora
