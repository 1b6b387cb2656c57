#include "fontstyles/document/FSDocumentLevelClusterizer.h"

#include "fonts/services/FSFontsManager.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/formatting/FSFirstPassFormattingWriter.h"
#include "fontstyles/formatting/FSFormattingVariants.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"

namespace Lumora {

CFSDocumentLevelClusterizer::CFSDocumentLevelClusterizer(CBriefLineAllocator& document)
    : document(document),
      fontsManager(CFSFontsManager::CreateForBatch(document.GetParams(), document.GetFontFactories(),
                                                   Tsl::GetCurrentMemoryManager()))
{
    const FontDetectionMode mode = document.GetParams().GetFontDetectionMode();
    isActive = mode == FontDetectionMode::Full || mode == FontDetectionMode::ExactPdf;
    TSL_ASSERT(isActive == (fontsManager != nullptr));
}

CFSDocumentLevelClusterizer::~CFSDocumentLevelClusterizer() = default;

void CFSDocumentLevelClusterizer::AddPage(const CBriefPage& page)
{
    if (!isActive) {
        return;
    }
    if (batch == nullptr) {
        batch = Tsl::MakeOwner<CFSTextsBatch>(document.GetDocumentStructure());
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
    CFSClustersStorage storage(*batch);
    // Until the lines are cut into clusters, all their text belongs to none, and each letter keeps the formatting
    // that the page operation gave it.
    storage.UnclusteredRanges().Add(CFSTextRanges::AllText(batch->Lines()));
    AddReplacementFonts(storage);
    CFSFirstPassFormattingWriter(*batch, storage, *fontsManager, document.GetFormattingsTable()).Write();
}

// Once every cluster has its formatting, the characters that its face cannot draw get a face that can.
void CFSDocumentLevelClusterizer::AddReplacementFonts(const CFSClustersStorage& storage) const
{
    for (CFSCluster* cluster : storage.Clusters()) {
        CFSFormattingVariants::AddReplacementFonts(*fontsManager, *cluster);
    }
}

} // namespace Lumora
