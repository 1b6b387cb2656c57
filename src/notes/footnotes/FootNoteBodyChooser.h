#pragma once

#include "notes/footnotes/FootNoteAnchorFinder.h"
#include "notes/footnotes/FootNoteContentGroup.h"

#include <span>

namespace Lumora {

class CBriefPage;
class CFootNoteAnchorSeries;
class CLumoraColumn;
struct CFootNoteRegionStart;

/// Chooses the footnote bodies of one analysed page: reads every column's footnote region with each anchor parser,
/// keeps the reading that best fits the batch's anchor series, and then, page-wide, the groups of each series that
/// agree with each other. It borrows the parsers and the series.
class CFootNoteBodyChooser {
public:
    CFootNoteBodyChooser(const CBriefPage& page, const CFootNoteParsers& parsers,
                         std::span<CFootNoteAnchorSeries* const> series);

    /// Appends the page's groups, in the order in which they are to be used.
    void FindBodiesOnPage(Tsl::CPointerArray<CFootNoteContentGroup>& groups);
    void ScoreGroup(CFootNoteContentGroup& group) const;

    /// Whether score `a` beats score `b`; `a` wins when they are equal.
    static bool Better(const CFootNoteGroupScore& a, const CFootNoteGroupScore& b);

private:
    const CBriefPage& page;
    const CFootNoteParsers& parsers;
    std::span<CFootNoteAnchorSeries* const> series;
    Tsl::CPointerArray<CFootNoteContentGroup> kept;

    void ChooseColumnBodies(CLumoraColumn& column, const CFootNoteRegionStart& start);
    CFootNoteGroupScore ScoreAgainst(const CFootNoteContentGroup& group, CFootNoteAnchorSeries& candidate) const;
    void AddNeighbourOverlaps(const CFootNoteAnchorSeries& candidate, int first, int last, int anchorsStart,
                              int expectedStart, int anchorsEnd, int expectedEnd, CFootNoteGroupScore& score) const;
    void ResolvePage(Tsl::CPointerArray<CFootNoteContentGroup>& groups);
};

} // namespace Lumora
