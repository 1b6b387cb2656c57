#pragma once

#include "tessil/PointerArray.h"

#include <map>
#include <unordered_map>
#include <unordered_set>

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CRtHypothesesSeries;
class CRtHypothesis;

/// Deletes the series of the rule-based search that are unlikely to be running titles: those on pages without other
/// text, short plain headers, short series facing a long one, lone headers with a colon and a full stop, short headers
/// where headers are rare, the weaker of two series that overlap, and footers that are captions of pictures. It
/// borrows the batch and the series, from which it deletes.
class CRtHypothesesSeriesFiltrator {
public:
    CRtHypothesesSeriesFiltrator(const CBriefLineAllocator& batch, Tsl::CPointerArray<CRtHypothesesSeries>& series)
        : batch(batch), series(series)
    {
    }

    /// Builds the indexes of the series as they are now, unless they are up to date.
    void Index();
    void Filter();

private:
    struct CEntry {
        const CBriefPage* page = nullptr;
        const CRtHypothesesSeries* series = nullptr;
    };
    using CSideIndex = std::multimap<int, CEntry>;
    using CMarks = std::unordered_set<const CRtHypothesesSeries*>;

    const CBriefLineAllocator& batch;
    Tsl::CPointerArray<CRtHypothesesSeries>& series;
    CSideIndex headerIndex;
    CSideIndex footerIndex;
    std::unordered_map<const CRtHypothesesSeries*, int> seriesIndex;
    bool isIndexed = false;

    const CSideIndex& SideIndex(bool isHeader) const;
    void Delete(const CMarks& marked);
    int CountHeaderEntries() const;

    void FilterPagesWithoutText();
    void FilterShortHeaders();
    bool IsShortPlainHeader(const CRtHypothesesSeries& candidate) const;
    void FilterShortOppositeSeries();
    bool IsFacingLongSeries(const CRtHypothesesSeries& candidate) const;
    void FilterColonHeaders();
    void FilterRareHeaders();
    void FilterOverlappingSeries();
    static const CRtHypothesesSeries* FindWeakerOfOverlapping(const CRtHypothesesSeries& first,
                                                              const CRtHypothesesSeries& second);
    void FilterCaptionFooters();
};

} // namespace Lumora
