#pragma once

#include "tessil/Geometry.h"

namespace Lumora {

class CBriefPageElement;

/// One element of an output stream with its rectangles: the group rectangle (the element with its members) in image
/// pixels and in 1/7200 inch, and the element's own rectangle in 1/7200 inch.
struct COutPageStreamItem {
    /// Not owned; it has a host element.
    CBriefPageElement* element = nullptr;
    Tsl::CRect groupRect;
    Tsl::CRect groupRect7200;
    Tsl::CRect rect7200;

    explicit COutPageStreamItem(CBriefPageElement& element);
};

} // namespace Lumora
