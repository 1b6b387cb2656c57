#pragma once

#include "tessil/Array.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CBriefLineAllocator;
class CRtHypothesesSeries;
class CRtHypothesis;

/// Joins the running-title candidates of a batch into series by fixed rules: it continues the host's running titles,
/// grows new series greedily over the candidates in page order, checks each, rescues lost running titles into series
/// of their own, and builds all new series again in the strictest mode. It borrows the batch, the series, which it
/// fills, and the candidates, which the running-title finder owns.
class CRtHypothesesSeriesFinder {
public:
    CRtHypothesesSeriesFinder(const CBriefLineAllocator& batch, Tsl::CPointerArray<CRtHypothesesSeries>& series,
                              std::span<CRtHypothesis* const> hypotheses)
        : batch(batch), series(series), hypotheses(hypotheses)
    {
    }

    /// A series for each text of each container of the host's running titles.
    void SeedFromHost();
    /// The candidates that no series took, to be made into new series.
    Tsl::CArray<CRtHypothesis*>& GetUnassigned() { return unassigned; }
    void BuildNewSeries();
    /// Builds every series that does not continue a host running title again, in the strictest mode.
    void Regroup();

    bool IsValidSeries(const CRtHypothesesSeries& candidateSeries) const;
    bool IsAcceptable(const CRtHypothesesSeries& candidateSeries) const;

private:
    const CBriefLineAllocator& batch;
    Tsl::CPointerArray<CRtHypothesesSeries>& series;
    std::span<CRtHypothesis* const> hypotheses;
    Tsl::CArray<CRtHypothesis*> unassigned;
    Tsl::CArray<CRtHypothesis*> rejected;

    bool GrowSeries(CRtHypothesesSeries& grown);
    bool CompleteSeries(CRtHypothesesSeries& grown);
    bool IsGoodSingle(const CRtHypothesesSeries& candidateSeries, int member) const;
    bool IsGoodPair(const CRtHypothesesSeries& candidateSeries) const;
    bool IsGoodLongSeries(const CRtHypothesesSeries& candidateSeries) const;
    void RemoveFromUnassigned(const Tsl::CArray<CRtHypothesis*>& taken);
};

/// By page, then by the top, left, bottom and right of the rectangle.
void SortHypotheses(Tsl::CArray<CRtHypothesis*>& hypotheses);

} // namespace Lumora
