#include "fontstyles/document/FSDocumentLevelClusterizer.h"

#include "fonts/pdf/FSExactPdfFormattingFinder.h"
#include "fonts/pdf/FSSerializedPdfFontStylesStorage.h"
#include "fonts/services/FSFontsManager.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/formatting/FSClustersFormattingFinder.h"
#include "fontstyles/formatting/FSFirstPassFormattingWriter.h"
#include "fontstyles/page/FSPageLevelClusterizer.h"
#include "fontstyles/relations/FSClustersFamiliesBuilder.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"

namespace Lumora {

CFSDocumentLevelClusterizer::CFSDocumentLevelClusterizer(CBriefLineAllocator& document,
                                                         const CFSStoredFontStyles& stored)
    : document(document),
      stored(stored),
      mode(document.GetParams().GetFontDetectionMode()),
      isActive(mode == FontDetectionMode::Full || mode == FontDetectionMode::ExactPdf),
      fontsManager(CFSFontsManager::CreateForBatch(document.GetParams(), document.GetFontFactories(),
                                                   Tsl::GetCurrentMemoryManager()))
{
    TSL_ASSERT(isActive == (fontsManager != nullptr));
}

CFSDocumentLevelClusterizer::~CFSDocumentLevelClusterizer() = default;

void CFSDocumentLevelClusterizer::AddPage(const CBriefPage& page)
{
    if (!isActive) {
        return;
    }
    if (batch == nullptr) {
        const auto match = mode == FontDetectionMode::ExactPdf ? CFSTextsBatch::PdfStyleMatch::Exact
                                                               : CFSTextsBatch::PdfStyleMatch::Basic;
        batch = Tsl::MakeOwner<CFSTextsBatch>(document.GetDocumentStructure(), stored.pdfFontStyles, match,
                                              fontsManager.Get());
    }
    // A page without text adds nothing, but may still be the last one.
    if (page.IsBuiltFromLoadedPage() && !page.GetTexts().empty()) {
        batch->AddPage(page);
    }
    // The pass builds the brief pages in order, so the page with the last index is the last one built.
    const bool isLastPage = page.GetPageIndex() + 1 >= static_cast<int>(batch->Entries().size());
    if (!isLastPage && batch->CountBuiltEntries() < PagesPerBatch) {
        return;
    }
    Run();
    batch.Reset();
}

void CFSDocumentLevelClusterizer::Run()
{
    // The PDF text layer states every character's formatting, so nothing is clustered.
    if (mode == FontDetectionMode::ExactPdf) {
        return CFSExactPdfFormattingFinder(*batch, document.GetFormattingsTable()).Find();
    }
    const Tsl::CPtrOwner<CFSClustersStorage> storage = ClusterBatch();
    FindFormattings(*storage);
    CFSFirstPassFormattingWriter(*batch, *storage, *fontsManager, document.GetFormattingsTable()).Write();
    StorePdfFontStyles();
    storage->WriteToStored(stored.clusters);
}

// The batch storage is handed over only once the batch is clustered: a merge that runs out of memory may leave it
// half changed. A batch that runs out of memory is left as the page operation formatted it, and the document keeps
// the clusters of the batches before it as they were. Other failures go on to the caller, as a missing model must.
Tsl::CPtrOwner<CFSClustersStorage> CFSDocumentLevelClusterizer::ClusterBatch() const
{
    try {
        Tsl::CPtrOwner<CFSClustersStorage> storage = Tsl::MakeOwner<CFSClustersStorage>(*batch);
        TSL_ASSERT(storage->Clusters().empty());
        CFSPageLevelClusterizer::ClusterBatch(*batch, *storage, stored.clusters);
        return storage;
    } catch (const Tsl::CMemoryException&) {
    }
    Tsl::CPtrOwner<CFSClustersStorage> storage = Tsl::MakeOwner<CFSClustersStorage>(*batch);
    storage->OpenFromStored(stored.clusters);
    storage->UnclusteredRanges().Add(CFSTextRanges::AllText(batch->Lines()));
    return storage;
}

// The families of the final clusters decide together on their faces and sizes; they are needed no longer.
void CFSDocumentLevelClusterizer::FindFormattings(CFSClustersStorage& storage) const
{
    Tsl::CPointerArray<CFSClustersFamily> families;
    CFSClustersFamiliesBuilder(storage, families).Build();
    Tsl::CArray<CFSClustersFormattingFinder::CFamily> members;
    for (const CFSClustersFamily* family : families) {
        members.Add(family->members.Span());
    }
    CFSClustersFormattingFinder(document.GetParams(), *fontsManager, storage, members.Span()).Run();
}

// The next batch numbers its styles from these, so the indexes that this batch wrote stay valid.
void CFSDocumentLevelClusterizer::StorePdfFontStyles() const
{
    const Tsl::CPtr<CFSSerializedPdfFontStylesStorage> styles = batch->SavePdfFontStyles();
    stored.pdfFontStyles.DeleteAll();
    for (const CFSSerializedPdfFontStyle& style : styles->Styles()) {
        stored.pdfFontStyles.Add(style);
    }
}

} // namespace Lumora
