#pragma once

#include "tessil/Array.h"
#include "tessil/DynamicBitSet.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CRtHypothesesSeries;

/// Prepares the found series for writing: series that share only some of their pages are split until any two cover
/// either the same pages or none in common, and series that share pages, directly or through others, are gathered
/// into groups, each of which becomes one running-title group of the document.
class CRtSeriesGroups {
public:
    /// Splits series in place and sorts the list as the series search does; split-off series go to the end first.
    static void SplitOverlappingSeries(Tsl::CPointerArray<CRtHypothesesSeries>& series);
    /// One set of series indices per group, in the order of the group's lowest index.
    static void GroupSeries(const Tsl::CPointerArray<CRtHypothesesSeries>& series,
                            Tsl::CArray<Tsl::CDynamicBitSet>& groups);
};

} // namespace Lumora
