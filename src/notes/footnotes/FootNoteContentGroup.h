#pragma once

#include "pagemodel/results/FootNote.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CFootNoteAnchorSeries;

/// How well a group of footnote bodies fits a series of anchors: whether it is matched with it, and by how many of
/// its values on the page itself and on the pages beside it.
struct CFootNoteGroupScore {
    /// Null when the group is matched with no series.
    CFootNoteAnchorSeries* series = nullptr;
    bool isMatched = false;
    /// Of the series; -1 for an empty score.
    int parserIndex = -1;
    int partCount = 0;
    int expectedOverlap = 0;
    int anchorsOverlap = 0;
    int neighbourExpectedOverlap = 0;
    int neighbourAnchorsOverlap = 0;
    bool isGrammarMatch = false;
};

/// One reading of a column's footnote region under one parser: the bodies in reading order, with the values that
/// they carry and the values that the region's lines would allow. The footnote finder owns the groups; a group owns
/// its parts.
struct CFootNoteContentGroup {
    Tsl::CPointerArray<CFootNoteContentPart> parts;
    CFootNoteGroupScore score;
    /// Of the first and the last numbered part; -1 when there is none.
    int firstValue = -1;
    int lastValue = -1;
    /// The smallest first value and the largest last value that the region's line count allows.
    int lowestValue = -1;
    int highestValue = -1;

    /// The page of its first part, which it must have.
    const CBriefPage& GetPage() const;
};

} // namespace Lumora
