#pragma once

#include "tessil/Array.h"
#include "util/Histo.h"

namespace Lumora {

class CCommonTabsLinesGroup;
class IPreOutText;

/// Where the coverage changes between a column of words and the gap beside it. Positions are in units.
struct CColumnEdge {
    /// The outermost position of the gap on this side.
    int position = 0;
    /// Nearby, the positions of the highest coverage in the column and of the lowest in the gap.
    int shoulder = 0;
    int bottom = 0;
    /// The difference between the two coverages.
    int drop = 0;
};

/// A strip down the lines of a group that words hardly cover, and the column of words that follows it.
struct CTabGap {
    CColumnEdge start;
    CColumnEdge end;
    /// The start of the next gap, or else the place where the words end.
    CColumnEdge columnEnd;

    int Width() const { return end.position - start.position; }
};

/// For each position across the block, in units, the number of the group's words that cover it.
CHisto FillCoverageHistogram(const IPreOutText& text, const CCommonTabsLinesGroup& group);

/// The gaps that part the columns of so many lines, in reading order.
Tsl::CArray<CTabGap> FindGaps(const CHisto& coverage, int lineCount);

} // namespace Lumora
