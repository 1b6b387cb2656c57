#pragma once

#include "tessil/PointerArray.h"

#include <span>

namespace Lumora {

class CBriefPage;
struct CColumnBaseModifier;
struct CColumnLayoutHypothesis;
struct CPageStructureHypotheses;

/// Widens single columns, which are only as wide as their text happens to be: within a page to the span of the
/// stack of sections that they belong to, and across pages along the numbered lists that run through them and from
/// one page to the next. Pages are compared in 1/7200 inch; the columns stay in the pixels of their pages.
class CSingleColumnHypothesesCorrector {
public:
    /// A horizontal extent; empty unless left < right.
    struct CSpan {
        int left = 0;
        int right = 0;

        bool IsEmpty() const { return left >= right; }
    };

    /// On every analysed page, each run of vertically stacked sections whose column spans overlap.
    static void CorrectPageRuns(const Tsl::CPointerArray<CPageStructureHypotheses>& pages);
    /// The one column of each section from `first` to `last` takes the run's span, short of the frames beside it,
    /// and the marks of the run.
    static void WidenRun(CPageStructureHypotheses& page, int first, int last, CSpan span);

    /// `pages` holds the hypotheses of every page of the batch, by page index.
    static void CorrectBetweenPages(std::span<const CColumnBaseModifier* const> modifiers,
                                    const Tsl::CPointerArray<CPageStructureHypotheses>& pages);
    /// The pages of each list that have one section of one column each take the widest of those columns, placed
    /// about the list's edge as the others are.
    static void CorrectSeries(std::span<const CColumnBaseModifier* const> modifiers,
                              const Tsl::CPointerArray<CPageStructureHypotheses>& pages);
    /// Widens the column of `second` towards `width` where `first` has more room beside its edge; edges and width
    /// in 1/7200 inch.
    static void WidenInSeries(const CPageStructureHypotheses& first, int firstEdge, CPageStructureHypotheses& second,
                              int secondEdge, int width);
    /// The single column of `second` takes the width of the single column of `first` when it is a little narrower.
    static void WidenFromNeighbour(const CBriefPage& firstPage, const CColumnLayoutHypothesis& first,
                                   const CBriefPage& secondPage, CColumnLayoutHypothesis& second);
};

} // namespace Lumora
