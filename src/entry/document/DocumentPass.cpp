#include "entry/document/DocumentPass.h"

#include "entry/document/BriefDocument.h"
#include "entry/document/DocumentPassRetry.h"
#include "entry/document/DocumentPrivateStorage.h"
#include "entry/document/PagesLoader.h"
#include "hostapi/document/DocumentStructure.h"
#include "pagemodel/results/BatchCarryOver.h"
#include "tessil/Registry.h"

namespace Lumora {

namespace {

// Each batch takes this share of what the batches before it left.
constexpr int BatchShareNumerator = 9;
constexpr int BatchShareDenominator = 10;

// Returns false when no batch is to follow.
bool RunBatch(CDocumentPassContext& context, TextLayout::IDocumentStructure& structure,
              CDocumentPrivateStorage& storage, CPagesLoader& loader, CBatchCarryOver& carryOver)
{
    CLumoraProgressRange batchRange = context.progress.TakeSubRange(BatchShareNumerator, BatchShareDenominator);
    bool isStopped = false;
    {
        CBriefDocument batch(context.fontFactories.Get(), loader, structure, *context.params, storage.Pages(),
                             storage.ParagraphStyles(), storage.FontStyles(), batchRange, carryOver);
        batch.Process();
        // A stop lets go of every page before the batch that holds them goes.
        isStopped = batchRange.Monitor().IsStopped();
        if (isStopped) {
            loader.ReleaseAll();
        }
    }
    // The records of the pages stay as long as the document, and every batch adds to the lists of its own pages.
    storage.Pages().DropSpareRoom();
    return !isStopped && loader.CountPagesInState(PageState::Pending) > 0;
}

} // namespace

void RunDocumentPassWithRetry(CDocumentPassContext& context)
{
    RunWithRetry(context.params, context.progress.Monitor(), [&context] { RunDocumentPass(context); });
}

void RunDocumentPass(CDocumentPassContext& context)
{
    const auto creator =
        Tsl::CreateObject<TextLayout::IDocumentStructureCreator>(TextLayout::IDocumentStructureCreator::ClassName);
    const Tsl::CPtr<TextLayout::IDocumentStructure> structure = creator->GetStructure(context.document);
    CDocumentPrivateStorage storage(context.document);
    storage.Load();
    storage.PruneFontStyleClusters(*context.params);
    CPagesLoader loader(*structure, *context.params);
    CBatchCarryOver carryOver;
    while (RunBatch(context, *structure, storage, loader, carryOver)) {
    }
}

} // namespace Lumora
