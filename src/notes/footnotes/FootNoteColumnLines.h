#pragma once

#include "pagemodel/results/FootNote.h"

#include <vector>

namespace Lumora {

class CBriefLine;
class CLumoraColumn;

/// A line of a column's text elements with its place.
struct CColumnLine {
    CFootNoteTextPosition position;
    CBriefLine* line = nullptr;
};

/// The lines of the column from the position to the end of the column, in reading order, their ordinals counted on
/// from the position's. Every element from the position's on must be a text element.
std::vector<CColumnLine> CollectColumnLines(const CLumoraColumn& column, const CFootNoteTextPosition& start);

/// The lines from the start up to, but not including, the end.
std::vector<CColumnLine> CollectColumnLines(const CLumoraColumn& column, const CFootNoteTextPosition& start,
                                            const CFootNoteTextPosition& end);

/// The position just past the column's last element, `ordinal` lines after the region start.
CFootNoteTextPosition ColumnEnd(const CLumoraColumn& column, int ordinal);

/// Whether `first` comes before `second` in reading order; ordinals are not compared.
bool IsBefore(const CFootNoteTextPosition& first, const CFootNoteTextPosition& second);

/// The line at a position inside the column, which must hold it.
CBriefLine& LineAt(const CLumoraColumn& column, const CFootNoteTextPosition& position);

} // namespace Lumora
