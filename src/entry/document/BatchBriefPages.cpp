/*
 * Walks the pages of the document in order and gives each one a brief page, whether or not its
 * content can be loaded now. The page states in the loader steer the walk: a pending page that
 * finds room goes through Loaded to BriefPageBuilt, and the others keep their state. Along the way
 * the pre-font finder gathers sizes and thicknesses and the clusterizer takes in each page, so the
 * summaries over the whole document come only after the last page.
 */
#include "entry/document/BatchBriefPages.h"

#include "entry/Progress.h"
#include "entry/document/PageLumoraSurrogate.h"
#include "entry/document/PagePrivateStorage.h"
#include "entry/document/PagesLoader.h"
#include "fontstyles/document/FSDocumentLevelClusterizer.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentStructure.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPreFontFinder.h"

namespace Lumora {

namespace {

// The share of the walk done after `index` pages of `count`, rounded to the nearest percent with halves up.
int ShareDone(int index, int count)
{
    // Adding `count` to the doubled dividend adds one half before the division cuts off the rest.
    // If Complete is 100, page 1 of 8 gives (200 + 8) / 16 = 13, from 12.5. `count` must not be
    // zero, which holds inside the loop over the pages.
    const int percent = CLumoraProgressMonitor::Complete;
    return (2 * percent * index + count) / (2 * count);
}

bool IsFullFontMode(const ILumoraParams& params)
{
    const FontDetectionMode mode = params.GetFontDetectionMode();
    return mode == FontDetectionMode::Full || mode == FontDetectionMode::ExactPdf;
}

class CBatchBriefPages {
public:
    CBatchBriefPages(CBriefLineAllocator& lineAllocator, const CFSStoredFontStyles& storedFontStyles,
                     CPagesLoader& loader, CLumoraProgressRange& range)
        : lineAllocator(lineAllocator),
          loader(loader),
          range(range),
          isFullFontMode(IsFullFontMode(lineAllocator.GetParams())),
          preFontFinder(lineAllocator, isFullFontMode),
          clusterizer(lineAllocator, storedFontStyles)
    {
    }

    void Build()
    {
        if (!range.SetProgress(0)) {
            return;
        }
        const int count = lineAllocator.GetDocumentStructure().GetPageCount();
        for (int index = 0; index < count; ++index) {
            AddPage(index);
            // The index is that of the page just added, so four pages report 0, 25, 50 and 75 when
            // Complete is 100. The final value is left for the end of Build.
            if (!range.SetProgress(ShareDone(index, count))) {
                return;
            }
        }
        if (isFullFontMode) {
            preFontFinder.Run();
        }
        // Needed in every mode, unlike Run, which must come before it. A stop in the loop skips
        // both.
        preFontFinder.BuildSummaries();
        range.SetProgress(CLumoraProgressMonitor::Complete);
    }

private:
    CBriefLineAllocator& lineAllocator;
    CPagesLoader& loader;
    CLumoraProgressRange& range;
    // Must stay declared before preFontFinder, whose initializer reads it, because members are
    // initialized in the order of their declaration.
    bool isFullFontMode;
    CBriefPreFontFinder preFontFinder;
    CFSDocumentLevelClusterizer clusterizer;

    void AddPage(int index)
    {
        TextLayout::IDocumentStructure& structure = lineAllocator.GetDocumentStructure();
        TextLayout::IDocumentPage& hostPage = structure.GetPage(index);
        // When the pool is full, a pending page stays pending, and that state is what lets a later
        // batch take it up.
        if (!loader.IsBriefPoolFull() && loader.State(index) == PageState::Pending) {
            loader.AdvancePage(index, PageState::Loaded);
            // Must run before CreateBriefPage, so that the brief page is built from blocks and
            // page that already agree.
            CPageLumoraSurrogate(structure, hostPage, lineAllocator.GetParams()).Run();
        }
        CBriefPage& page = lineAllocator.CreateBriefPage(hostPage);
        TSL_ASSERT(page.IsBuiltFromLoadedPage() == page.IsLoaded());
        if (loader.State(index) == PageState::Pending) {
            page.SetAwaitingAnalysis();
        }
        if (page.IsLoaded()) {
            preFontFinder.FindCandidates(page);
        } else {
            LearnStoredSizes(page, lineAllocator.GetPageStorage(index));
        }
        clusterizer.AddPage(page);
        // Holds only for a page loaded in this call. BriefPageBuilt is the state by which the
        // write-out later picks the pages to open again.
        if (loader.State(index) == PageState::Loaded) {
            page.Unload(true);
            loader.AdvancePage(index, PageState::BriefPageBuilt);
        }
    }

    // A page that stays unloaded offers the typical letter of its last analysis.
    void LearnStoredSizes(CBriefPage& page, const CPagePrivateStorage& storage)
    {
        const CPreFontRecord& summary = storage.preFontSummary.GetSummary();
        page.SetPreFontSummary(summary);
        // The page has its summary by now even if it is empty; without letters there is just
        // nothing to add to the shared lists.
        if (summary.letterCount == 0) {
            return;
        }
        if (summary.medianSize > 0) {
            preFontFinder.GetSizeList().FindOrAdd(summary.medianSize);
        }
        if (summary.medianThickness > 0) {
            preFontFinder.GetThicknessList().FindOrAdd(summary.medianThickness);
        }
    }
};

} // namespace

void BuildBatchBriefPages(const ILumoraFontFactories* /*fontFactories*/, CBriefLineAllocator& lineAllocator,
                          const CFSStoredFontStyles& storedFontStyles, CPagesLoader& loader,
                          CLumoraProgressRange& range)
{
    CBatchBriefPages(lineAllocator, storedFontStyles, loader, range).Build();
}

} // namespace Lumora
