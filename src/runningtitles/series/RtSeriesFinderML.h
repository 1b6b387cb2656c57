#pragma once

#include "tessil/PointerArray.h"

namespace Lumora {

class CRtHypothesesSeries;

/// Joins the running-title candidates of a batch into series with the trained series classifiers.
class CRtSeriesFinderML {
public:
    /// By the first page of each series, a header before a footer on the same first page.
    static void SortSeries(Tsl::CPointerArray<CRtHypothesesSeries>& series);
};

} // namespace Lumora
