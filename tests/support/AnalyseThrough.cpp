/*
 * Takes drawn pages through the page operation and then through the document operation up to a
 * chosen step, leaving the results open to inspection. The constructor does the whole run: its
 * initialisers process the pages and prepare the private records, and its body builds the brief
 * pages and analyses the batch.
 */
#include "tests/support/AnalyseThrough.h"

#include "entry/TextLumorizer.h"
#include "entry/document/BatchBriefPages.h"
#include "entry/params/LumoraParams.h"
#include "host/fonts/FontClasses.h"
#include "host/loader/HostFontFactories.h"
#include "host/objects/document/DocumentStructure.h"

namespace Lumora {

namespace {

// The pages after the page operation, put away as a host does before the document operation.
Tsl::CPtr<Host::CDocument> DocumentOfAnalysedPages(const CDrawnDocument& drawn, const ILumoraParams& params)
{
    auto document = Tsl::MakeObject<Host::CDocument>();
    for (const Tsl::CPtr<Host::CPage>& page : drawn.pages) {
        CTextLumorizer().ProcessPage(page.Get(), page->ListBlocks(), &params, nullptr, nullptr);
        // The page has to be in the document before it can be unloaded from the structure.
        document->GetStructure().UnloadPage(document->AddPage(page));
    }
    return document;
}

std::span<CPagePrivateStorage* const> PreparedPageRecords(CDocumentPrivateStorage& storage, const ILumoraParams& params)
{
    // The records are handed out after loading and pruning, so the batch starts from the pruned
    // state. The span refers to records of storage, which must outlive its users.
    storage.Load();
    storage.PruneFontStyleClusters(params);
    return storage.Pages().Records();
}

// The fonts that the runner hands the document operation. A host registers its font classes before it loads the
// library.
Tsl::CPtr<const ILumoraFontFactories> HostFonts()
{
    Host::RegisterFontClasses();
    return Host::CreateHostFontFactories();
}

} // namespace

CAnalysedDocument::CAnalysedDocument(DocumentStep last, const CDrawnDocument& drawn, const ILumoraParams& params,
                                     DocumentProcessing::IProgressCallback* callback)
    : document(DocumentOfAnalysedPages(drawn, params)),
      params(&params),
      storage(*document),
      loader(document->GetStructure(), params),
      monitor(callback),
      fontFactories(HostFonts()),
      batch(document->GetStructure(), params, fontFactories.Get(), PreparedPageRecords(storage, params))
{
    CLumoraProgressRange range = monitor.WholeRange();
    CLumoraProgressRange pagesRange = range.TakeSubRange(1, 2);
    // The brief pages must be in the batch before the analysis runs over it.
    BuildBatchBriefPages(fontFactories.Get(), batch, storage.FontStyles(), loader, pagesRange);
    CBatchAnalysis(batch, range).Run(last);
}

CAnalysedDocument AnalyseThrough(DocumentStep last, const CDrawnDocument& drawn)
{
    return AnalyseThrough(last, drawn, *Tsl::MakeObject<CLumoraParams>());
}

CAnalysedDocument AnalyseThrough(DocumentStep last, const CDrawnDocument& drawn, const ILumoraParams& params)
{
    // The class cannot be copied, so the braces build the result directly in the caller's object.
    return {last, drawn, params};
}

} // namespace Lumora
