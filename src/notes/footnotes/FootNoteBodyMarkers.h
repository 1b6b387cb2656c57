#pragma once

#include "lists/markers/EnumerationMarker.h"
#include "notes/footnotes/FootNoteAnchorFinder.h"
#include "notes/footnotes/FootNoteContentGroup.h"
#include "tessil/PointerArray.h"

#include <vector>

namespace Lumora {

class CBriefLine;
class CEnumerationParser;
class CLumoraColumn;
struct CFootNoteRegionStart;

/// The marker that opens a footnote body, at the start of its line or in a short line of its own beside it.
struct CFootNoteBodyMarker {
    CEnumerationMarker marker;
    CFootNoteTextPosition position;
    bool isMarkerApart = false;
};

/// Cuts a column's footnote region into bodies at their markers, as one anchor parser reads them, and gathers the
/// bodies that follow each other in value into groups.
class CFootNoteBodyMarkers {
public:
    /// The lines of fewer than four characters in frames and garbage beside the region, which may hold markers
    /// that stand apart from their bodies.
    static std::vector<const CBriefLine*> CollectShortLines(const CLumoraColumn& column,
                                                            const CFootNoteTextPosition& start);
    /// In reading order.
    static std::vector<CFootNoteBodyMarker> FindBodyMarkers(const CLumoraColumn& column,
                                                            const CFootNoteTextPosition& start,
                                                            const CEnumerationParser& parser,
                                                            const std::vector<const CBriefLine*>& shortLines);
    /// The group that begins with the first of the markers, not yet scored; the markers that it takes are removed.
    /// Null when unmarked lines open the region without a footnote rule or host mark to vouch for them.
    static Tsl::CPtrOwner<CFootNoteContentGroup> BuildBodyGroup(CLumoraColumn& column,
                                                                const CFootNoteRegionStart& start, int regionLineCount,
                                                                int parserIndex,
                                                                std::vector<CFootNoteBodyMarker>& markers);
};

/// The bottom of the part's rectangle follows its end: the line before the end, or the column's bottom.
void UpdatePartRect(CFootNoteContentPart& part);

} // namespace Lumora
