/*
 * Runs the whole search for running titles over a batch, from clearing what the host document held
 * for its pages to detecting page parity in the groups written. Candidates are found page by page,
 * weakened or trimmed by the filters, and joined into series either by rules or by trained models.
 * Both ways fill the same series list, which the later steps cut, number, align, group and write
 * in turn. Candidates, series and page numbers are shared state that each step takes over from the
 * one before, so the order of the calls in Find matters.
 */
#include "runningtitles/finder/RunningTitlesFinder.h"

#include "entry/settings/DebugOptions.h"
#include "entry/settings/TaskOptions.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/document/RunningTitles.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "runningtitles/features/RtDocumentInfo.h"
#include "runningtitles/finder/RtHypothesesFiltrator.h"
#include "runningtitles/finder/RtPageElementsSplitter.h"
#include "runningtitles/finder/RtWriter.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/hypotheses/RtPageHypothesesFinder.h"
#include "runningtitles/hypotheses/RtPageHypothesesFinishing.h"
#include "runningtitles/placement/RtPageParity.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "runningtitles/series/RtHypothesesSeriesFiltrator.h"
#include "runningtitles/series/RtHypothesesSeriesFinder.h"
#include "runningtitles/series/RtSeriesFinderML.h"
#include "runningtitles/series/RtSeriesGroups.h"
#include "runningtitles/series/RtTabParamsCalculator.h"

#include <optional>
#include <unordered_set>

namespace Lumora {

namespace {

// On a page of its own, a candidate without a rule stays strong only when its letters are this much smaller than the
// document's, in tenths of a point.
constexpr int SinglePageHeightMargin = 20;

// Without letters there is no median to go by, so the caller gets no size at all instead of a
// meaningless number.
std::optional<int> DocumentFontSize(const CBriefLineAllocator& batch)
{
    const CPreFontRecord& summary = batch.GetDocumentSummary();
    return summary.letterCount > 0 ? std::optional<int>(summary.medianSize) : std::nullopt;
}

} // namespace

CRunningTitlesFinder::CRunningTitlesFinder(CBriefLineAllocator& batch) : batch(batch) {}

CRunningTitlesFinder::~CRunningTitlesFinder() = default;

void CRunningTitlesFinder::FindRunningTitlesInDocument(CBriefLineAllocator& batch)
{
    // With detection off, running titles that the host document already has stay as they are,
    // since clearing them is part of Find.
    if (!batch.GetParams().HasFlag(QF_DetectRunningTitles)) {
        return;
    }
    CRunningTitlesFinder(batch).Find();
}

// The option for the new finder wins over both options for the old one, so setting new and old
// together gives Models, as does setting none.
RtSeriesSearch CRunningTitlesFinder::ChooseSeriesSearch()
{
    if (TaskOptions::UseNewRunningTitleFinder.Get()) {
        return RtSeriesSearch::Models;
    }
    if (TaskOptions::UseOldRunningTitleFinder.Get() || DebugOptions::UseOldRunningTitleFinder.GetValue()) {
        return RtSeriesSearch::Rules;
    }
    return RtSeriesSearch::Models;
}

void CRunningTitlesFinder::Find()
{
    ClearHostGroups();
    FindPageHypotheses();
    // The filtrator works on the member list itself, so the weakening between its two passes acts
    // on the same candidates.
    CRtHypothesesFiltrator filtrator(batch, hypotheses);
    filtrator.FilterBySeparators();
    WeakenOnSinglePage();
    filtrator.Filter();
    FindSeries();
    // The elements are cut before the remaining steps, so page numbers, tab alignment and the
    // writer see units that are elements of their own.
    CRtPageElementsSplitter::Split(series);
    CPageNumberFinder(batch, series, pageNumbers).Find();
    CRtTabParamsCalculator::AssignSeriesTabAlignments(series);
    // Overlapping series are split before the grouping, because the groups refer to series by
    // their index in this list.
    CRtSeriesGroups::SplitOverlappingSeries(series);
    Tsl::CArray<Tsl::CDynamicBitSet> groups;
    CRtSeriesGroups::GroupSeries(series, groups);
    CRtWriter(batch, series, groups, pageNumbers).WriteAll();
    // Parity is worked out from finished groups, so it has to wait until the writer has stored
    // them in the document results.
    for (CRunningTitleGroup* group : batch.GetDocumentResults().GetRunningTitleGroups().Span()) {
        CRtPageParity::DetectPageParity(*group);
    }
}

// A batch that is analysed again replaces the running titles that its pages had.
void CRunningTitlesFinder::ClearHostGroups() const
{
    TextLayout::IRunningTitleCollection& titles = batch.GetDocumentStructure().GetRunningTitles();
    // Only a page that some group lists has anything to remove, and the pages of a batch are listed only where the
    // batch is processed again: the groups of a long document are not walked once for every page.
    std::unordered_set<int> listed;
    // Holds page values as the host titles list them, which is why the test below uses
    // GetPageValue and not the page's index in the batch.
    for (const Tsl::CPtr<TextLayout::IRunningTitle>& title : titles.GetTitles()) {
        const auto pages = title->GetPages();
        listed.insert(pages.begin(), pages.end());
    }
    for (const CBriefPage* page : batch.GetPages()) {
        if (!page->IsBuiltFromLoadedPage() || !listed.contains(page->GetPageValue())) {
            continue;
        }
        for (const Tsl::CPtr<TextLayout::IRunningTitle>& title : titles.GetTitles()) {
            // From the back, so that a removal does not shift the entries still to be looked at.
            for (int position = static_cast<int>(title->GetPages().size()) - 1; position >= 0; --position) {
                if (title->GetPages()[position] == page->GetPageValue()) {
                    title->RemovePage(page->GetPageValue());
                }
            }
        }
    }
    // Called once after all removals, even if no page was removed.
    titles.Complete();
}

void CRunningTitlesFinder::FindPageHypotheses()
{
    const bool withPictures = batch.GetParams().HasFlag(QF_DetectPicturesInRunningTitles);
    const std::optional<int> fontSize = DocumentFontSize(batch);
    for (CBriefPage* page : batch.GetPages()) {
        if (!page->IsBuiltFromLoadedPage()) {
            continue;
        }
        CRtPageHypothesesFinder finder(*page, withPictures);
        finder.Find();
        Tsl::CPointerArray<CRtHypothesis>& found = finder.GetHypotheses();
        // Joins candidates that lie side by side, the last ones first. With four candidates, the
        // fourth may merge into the third, and the grown third is then tried against the second
        // and the first. Deleting the later one leaves the lower indexes valid.
        for (int later = found.Size() - 1; later >= 1; --later) {
            for (int earlier = later - 1; earlier >= 0; --earlier) {
                if (found[earlier]->MergeHorizontally(*found[later])) {
                    found.DeleteAt(later);
                    break;
                }
            }
        }
        // The finishing steps work on the finder's own list, which found refers to, so they see
        // the merged candidates and their changes show up here.
        CRtPageHypothesesFinishing::StackFooters(finder);
        CRtPageHypothesesFinishing::Prune(finder, fontSize);
        CRtPageHypothesesFinishing::ReduceHeaders(finder);
        CRtPageHypothesesFinishing::ReduceFooters(finder);
        // Detaching hands the candidates over to the batch-wide list in their order, before the
        // page's finder goes out of scope.
        while (!found.IsEmpty()) {
            hypotheses.Add(found.DetachAt(0));
        }
    }
}

// A lone page has no other pages to confirm its running titles: only a rule or small letters speak for them.
void CRunningTitlesFinder::WeakenOnSinglePage()
{
    if (batch.GetPageCount() > 1) {
        return;
    }
    const int documentHeight = batch.GetDocumentSummary().medianSize;
    for (CRtHypothesis* hypothesis : hypotheses.Span()) {
        const int height = hypothesis->GetFontSummary().GetSummary().medianSize;
        // With a document median of 120, a candidate of 100 is weakened, as the difference is
        // exactly 20, while one of 99 keeps its score. A weakened score of 5000 becomes 50.
        if (hypothesis->GetSeparatorIndex() == CRtHypothesis::NoSeparator &&
            documentHeight - height <= SinglePageHeightMargin) {
            hypothesis->SetPositionScore(hypothesis->GetPositionScore() / RtWeakeningDivisor);
        }
    }
}

void CRunningTitlesFinder::FindSeries()
{
    if (ChooseSeriesSearch() == RtSeriesSearch::Rules) {
        FindSeriesByRules();
    } else {
        FindSeriesWithModels();
    }
}

// Series seeded from the host document come first, so candidates can join them before new series
// are built. What no series accepts is left to the finder, which builds new series from it and
// regroups them. The filtrator then indexes the result before it filters.
void CRunningTitlesFinder::FindSeriesByRules()
{
    CRtHypothesesSeriesFinder finder(batch, series, hypotheses.Span());
    finder.SeedFromHost();
    for (CRtHypothesis* hypothesis : hypotheses.Span()) {
        CRtHypothesesSeries* taker = nullptr;
        for (CRtHypothesesSeries* one : series.Span()) {
            // The first series that accepts the candidate takes it, without comparing the others,
            // so the order of the series decides between several that would.
            if (one->Accept(*hypothesis, RtSeriesMode::Strict)) {
                taker = one;
                break;
            }
        }
        if (taker != nullptr) {
            taker->Add(*hypothesis);
        } else {
            finder.GetUnassigned().Add(hypothesis);
        }
    }
    finder.BuildNewSeries();
    finder.Regroup();
    CRtHypothesesSeriesFiltrator filtrator(batch, series);
    filtrator.Index();
    filtrator.Filter();
}

// The trained series classifiers judge the candidates against a context of the batch's pages and candidates.
void CRunningTitlesFinder::FindSeriesWithModels()
{
    CRtDocumentInfo documentInfo(batch);
    // An array of plain pointers to the candidates; the member list goes on owning them.
    Tsl::CArray<CRtHypothesis*> candidates(hypotheses.Span());
    CRtSeriesFinderML(batch, documentInfo, candidates, series).Find();
}

} // namespace Lumora
