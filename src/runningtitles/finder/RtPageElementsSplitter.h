#pragma once

#include "tessil/PointerArray.h"

namespace Lumora {

class CRtHypothesesSeries;

/// Cuts the running titles of the found series out of the text elements that hold them, so that each member's unit
/// is an element of its own with one paragraph for each line, and rewrites the units to those elements.
class CRtPageElementsSplitter {
public:
    static void Split(const Tsl::CPointerArray<CRtHypothesesSeries>& series);
};

} // namespace Lumora
