#pragma once

#include "runningtitles/series/PageNumberFinder.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CBriefLineAllocator;
class CRtHypothesesSeries;
class CRtHypothesis;

/// Which search joins the candidates of a batch into series.
enum class RtSeriesSearch { Models, Rules };

/// Finds the running titles of one batch of the document pass: collects the header and footer candidates of every
/// analysed page, filters them, joins them into series across pages, reads the page numbers from them and gives
/// the pages their running titles and printed numbers. Built on the stack for one batch, which it borrows; it owns
/// the candidates and the series.
class CRunningTitlesFinder {
public:
    explicit CRunningTitlesFinder(CBriefLineAllocator& batch);
    ~CRunningTitlesFinder();
    CRunningTitlesFinder(const CRunningTitlesFinder&) = delete;
    CRunningTitlesFinder& operator=(const CRunningTitlesFinder&) = delete;

    /// Does nothing unless the parameters ask for running titles.
    static void FindRunningTitlesInDocument(CBriefLineAllocator& batch);
    /// What the task options and settings choose; read once for the process.
    static RtSeriesSearch ChooseSeriesSearch();

    void Find();

    const Tsl::CPointerArray<CRtHypothesis>& GetHypotheses() const { return hypotheses; }
    const Tsl::CPointerArray<CRtHypothesesSeries>& GetSeries() const { return series; }
    const CPageNumberMap& GetPageNumbers() const { return pageNumbers; }

private:
    CBriefLineAllocator& batch;
    Tsl::CPointerArray<CRtHypothesis> hypotheses;
    Tsl::CPointerArray<CRtHypothesesSeries> series;
    CPageNumberMap pageNumbers;

    void ClearHostGroups() const;
    void FindPageHypotheses();
    void WeakenOnSinglePage();
    void FindSeries();
    void FindSeriesByRules();
    void FindSeriesWithModels();
};

} // namespace Lumora
