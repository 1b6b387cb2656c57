#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"
#include "textmodel/letters/PreFontSummary.h"

#include <unordered_set>

namespace Lumora {

class CBriefLineAllocator;
class CRtHypothesesSeries;
class CRtHypothesis;

/// A region of the pages, with the letters found there, where the members of long running-title series stand.
struct CLogicalGroup {
    /// In 1/7200 inch.
    Tsl::CRect rect;
    CPreFontSummary fontSummary;
};

/// Builds the logical groups of the series found so far and tells whether a candidate falls into one.
class CLogicalGroupsFinder {
public:
    /// Rebuilds `groups` from the series of at least MinSeriesLength members.
    static void FindGroups(std::span<CRtHypothesesSeries* const> series, Tsl::CArray<CLogicalGroup>& groups);
    static bool CanJoin(const CLogicalGroup& group, const CRtHypothesis& candidate);
    /// Merges groups that overlap widely and have letters of one size, in place.
    static void JoinGroups(Tsl::CArray<CLogicalGroup>& groups);

    static constexpr int MinSeriesLength = 3;
};

/// Gives a series of its own to each candidate that no series took but that stands in a logical group, as long as
/// the members already on its page are accounted for by other groups. It borrows everything it is given; the series
/// it makes go to the end of the series list, the candidates it takes into the assigned set.
class CLostRtFinder {
public:
    CLostRtFinder(const CBriefLineAllocator& batch, Tsl::CPointerArray<CRtHypothesesSeries>& series,
                  std::span<CRtHypothesis* const> candidates, std::unordered_set<const CRtHypothesis*>& assigned)
        : batch(batch), series(series), candidates(candidates), assigned(assigned)
    {
    }

    Tsl::CArray<CLogicalGroup>& GetGroups() { return groups; }
    void FindGroups();
    void Find();

private:
    const CBriefLineAllocator& batch;
    Tsl::CPointerArray<CRtHypothesesSeries>& series;
    std::span<CRtHypothesis* const> candidates;
    std::unordered_set<const CRtHypothesis*>& assigned;
    Tsl::CArray<CLogicalGroup> groups;

    int FindFreeGroup(const CRtHypothesis& candidate, std::span<const CRtHypothesis* const> pageMembers) const;
};

} // namespace Lumora
