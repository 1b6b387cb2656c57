#pragma once

#include "tessil/PointerArray.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Lumora {

class CBriefLineAllocator;
class CRtDocumentInfo;
class CRtHypothesesSeries;
class CRtHypothesis;

/// Joins the running-title candidates of a batch into series with the trained series classifiers. Every candidate in
/// turn is tried as the seed of a series of the candidates that fit it within six pages on either side; a seed that
/// the classifier accepts becomes a series, which may reach further as long as each member lies within six pages of
/// the one before. A first pass finds the series that stand out alone; a second one judges every seed again in the
/// light of what the first found, and only its series stay. The host's running titles from earlier batches become
/// series too. It borrows the batch, the document info, the candidates and the series list, which it fills.
class CRtSeriesFinderML {
public:
    CRtSeriesFinderML(CBriefLineAllocator& batch, CRtDocumentInfo& documentInfo,
                      Tsl::CArray<CRtHypothesis*>& hypotheses, Tsl::CPointerArray<CRtHypothesesSeries>& series);

    /// On return the series are the confirmed ones, sorted as SortSeries does.
    void Find();
    /// By the first page of each series, a header before a footer on the same first page.
    static void SortSeries(Tsl::CPointerArray<CRtHypothesesSeries>& series);

    /// Far enough to see a running title again after a chapter's opening pages.
    static constexpr int PageWindow = 6;

private:
    CBriefLineAllocator& batch;
    CRtDocumentInfo& documentInfo;
    Tsl::CArray<CRtHypothesis*>& hypotheses;
    Tsl::CPointerArray<CRtHypothesesSeries>& series;
    std::unordered_set<const CRtHypothesis*> used;
    /// The candidates that each seed's probe took, by the seed's index, in the order taken. A probe depends on its
    /// seed and the candidates alone, so the second pass builds it again from these without aligning the candidates
    /// that it refused.
    std::unordered_map<int, std::vector<int>> probeMembers;

    void AddHostSeries();
    void TakeIntoHostSeries();
    void RunPass(bool isFinalPass, int contentType);
    bool CheckSeed(CRtHypothesis& seed, int index, bool isFinalPass, int contentType);
    void GrowProbe(CRtHypothesesSeries& probe, const CRtHypothesis& seed, int index);
    void CommitSeries(CRtHypothesis& seed, int index);
    void GrowCommitted(CRtHypothesesSeries& grown, CRtHypothesis& seed, int index, int step);
    bool IsPictureNearSeriesText(const CRtHypothesis& seed) const;
    void KeepHostSeriesOnly();
    void DeleteSeriesWithoutBody();
    void RemoveConflicts();
    void CollectUsed();
};

/// Whether two series claim the same place of a page, and which of them gives way: the other series, or `first`.
enum class RtSeriesConflict { None, DropSecond, DropFirst };
RtSeriesConflict FindSeriesConflict(const CRtHypothesesSeries& first, const CRtHypothesesSeries& second);

} // namespace Lumora
