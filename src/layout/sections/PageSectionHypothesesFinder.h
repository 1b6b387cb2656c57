#pragma once

#include "util/PiecewiseFunction.h"

namespace Lumora {

struct CPageStructureHypotheses;

/// Cuts an analysed page into horizontal bands at the white space between its elements, wherever elements stand
/// side by side somewhere on the page and the host's block numbers do not run across the cut, and gives each band
/// its competing divisions into columns.
class CPageSectionHypothesesFinder {
public:
    static void Find(CPageStructureHypotheses& hypotheses);

    /// Whether an element of the page whose place is still open or in the text lies wholly within the interval.
    static bool HasProperElement(const CPageStructureHypotheses& hypotheses,
                                 const CPiecewiseFunction::CInterval& interval);

private:
    static bool KeepsBoundary(const CPageStructureHypotheses& hypotheses, const CPiecewiseFunction::CInterval& upper,
                              const CPiecewiseFunction::CInterval& lower);
};

} // namespace Lumora
