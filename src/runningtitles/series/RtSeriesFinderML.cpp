#include "runningtitles/series/RtSeriesFinderML.h"

#include "runningtitles/series/RtHypothesesSeries.h"

#include <algorithm>
#include <tuple>

namespace Lumora {

void CRtSeriesFinderML::SortSeries(Tsl::CPointerArray<CRtHypothesesSeries>& series)
{
    std::sort(series.begin(), series.end(), [](const CRtHypothesesSeries* first, const CRtHypothesesSeries* second) {
        const int firstPage = first->GetPages().FindFirstElement();
        const int secondPage = second->GetPages().FindFirstElement();
        return std::tuple(firstPage, !first->IsHeader()) < std::tuple(secondPage, !second->IsHeader());
    });
}

} // namespace Lumora
