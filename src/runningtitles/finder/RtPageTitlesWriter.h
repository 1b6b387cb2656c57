#pragma once

#include "runningtitles/series/PageNumberFinder.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CBriefLineAllocator;
class CRtHypothesesSeries;

/// Gives each analysed page the running titles that the found series hold on it, and the number printed there: the
/// elements of the members become the page's header and footer, and their rules running-title rules. The running
/// titles go to the batch's document results, which own them.
class CRtPageTitlesWriter {
public:
    static void Write(CBriefLineAllocator& batch, const Tsl::CPointerArray<CRtHypothesesSeries>& series,
                      const CPageNumberMap& pageNumbers);
};

} // namespace Lumora
