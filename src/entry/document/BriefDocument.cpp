#include "entry/document/BriefDocument.h"

#include "entry/document/BatchAnalysis.h"
#include "entry/document/BatchBriefPages.h"
#include "entry/document/OutDocumentStructure.h"
#include "entry/document/PagesLoader.h"
#include "entry/document/PagesPrivateStorage.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/overflow/CrossPageParagraphs.h"

#include <algorithm>

namespace Lumora {

namespace {

// Written by the chunk before, or done by an earlier batch.
bool IsWritten(PageState state)
{
    return state == PageState::Written || state == PageState::Done;
}

} // namespace

CBriefDocument::CBriefDocument(const ILumoraFontFactories* fontFactories, CPagesLoader& loader,
                               TextLayout::IDocumentStructure& structure, const ILumoraParams& params,
                               const CPagesPrivateStorage& pageStorages,
                               CParagraphStylesPrivateInfoStorage& paragraphStyles,
                               const CFSStoredFontStyles& storedFontStyles, CLumoraProgressRange& range,
                               CBatchCarryOver& carryOver)
    : fontFactories(fontFactories),
      loader(loader),
      lineAllocator(structure, params, fontFactories, pageStorages.Records(), &carryOver),
      paragraphStyles(paragraphStyles),
      storedFontStyles(storedFontStyles),
      range(range)
{
}

void CBriefDocument::Process()
{
    if (!range.SetProgress(0)) {
        return;
    }
    BuildBriefPages();
    if (!IsStopped()) {
        Analyse();
    }
    WriteResult();
    range.SetProgress(CLumoraProgressMonitor::Complete);
}

void CBriefDocument::BuildBriefPages()
{
    CLumoraProgressRange stepRange = range.TakeSubRange(BriefPagesShareNumerator, BriefPagesShareDenominator);
    BuildBatchBriefPages(fontFactories, lineAllocator, storedFontStyles, loader, stepRange);
}

void CBriefDocument::Analyse()
{
    CLumoraProgressRange stepRange = range.TakeSubRange(AnalysisShareNumerator, AnalysisShareDenominator);
    CBatchAnalysis(lineAllocator, stepRange).Run();
}

// The pages of this batch are loaded again a chunk at a time, written, and let go.
void CBriefDocument::WriteResult()
{
    if (IsStopped()) {
        return;
    }
    CLumoraProgressRange writeRange = range.TakeSubRange(1, 1);
    const int pagesToWrite = loader.CountPagesInState(PageState::BriefPageBuilt);
    for (int next = 0; next < lineAllocator.GetPageCount();) {
        if (IsStopped()) {
            return;
        }
        int carriedPage = COutDocumentStructure::NoPage;
        next = SelectChunk(next, carriedPage);
        WriteChunk(next - 1, carriedPage, writeRange, pagesToWrite);
    }
    for (int index = 0; index < loader.PageCount(); ++index) {
        if (loader.State(index) == PageState::Written) {
            loader.AdvancePage(index, PageState::Done);
        }
    }
}

// Opens the pages from `first` on that wait for their write-out, while they may all stay loaded at once. Where
// paragraphs are joined across breaks, the page just before the first of them, if the chunk or the batch before wrote
// it, is opened again for the join at the break between the two, so it takes its room among them; the chunk still
// opens one page at least. Returns the index of the first page that was not examined, and in `carriedPage` that page
// written before, or NoPage.
int CBriefDocument::SelectChunk(int first, int& carriedPage)
{
    carriedPage = COutDocumentStructure::NoPage;
    const bool carries = AreCrossPageParagraphsJoined(lineAllocator.GetParams());
    bool isEmpty = true;
    int openCount = 0;
    std::int64_t openWeight = 0;
    int index = first;
    for (; index < lineAllocator.GetPageCount(); ++index) {
        if (loader.State(index) != PageState::BriefPageBuilt) {
            continue;
        }
        if (carries && isEmpty && index > 0 && IsWritten(loader.State(index - 1))) {
            carriedPage = index - 1;
            ++openCount;
            openWeight += std::max(loader.Weight(carriedPage), 0);
        } else if (!isEmpty && loader.IsLoadedPoolFull(openCount, openWeight)) {
            break;
        }
        loader.AdvancePage(index, PageState::OpenedForWriteOut);
        lineAllocator.GetPage(index).Load();
        isEmpty = false;
        ++openCount;
        openWeight += std::max(loader.Weight(index), 0);
    }
    return index;
}

void CBriefDocument::WriteChunk(int lastPage, int carriedPage, CLumoraProgressRange& writeRange, int pagesToWrite)
{
    COutDocumentStructure::CRecord record{
        .document = lineAllocator,
        .lastPage = lastPage,
        .progress =
            writeRange.TakeSubRange(loader.CountPagesInState(PageState::OpenedForWriteOut), std::max(pagesToWrite, 1)),
        .params = lineAllocator.GetParams(),
        .paragraphStyles = paragraphStyles,
        .carriedPage = carriedPage};
    lineAllocator.CheckTexts();
    COutDocumentStructure::Write(record);
    for (CBriefPage* page : lineAllocator.GetPages()) {
        if (page->IsLoaded()) {
            TSL_ASSERT(page->IsBuiltFromLoadedPage());
            page->Unload(false);
        }
    }
    for (int index = 0; index < loader.PageCount(); ++index) {
        if (loader.State(index) == PageState::OpenedForWriteOut) {
            loader.AdvancePage(index, PageState::Written);
        }
    }
}

} // namespace Lumora
