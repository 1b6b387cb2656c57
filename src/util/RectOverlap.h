#pragma once

#include "tessil/Geometry.h"

namespace Lumora {

/// The two spans share more than an edge along one axis; the rectangles need not be otherwise non-empty.
constexpr bool OverlapHorizontally(const Tsl::CRect& first, const Tsl::CRect& second)
{
    return first.left < second.right && second.left < first.right;
}

constexpr bool OverlapVertically(const Tsl::CRect& first, const Tsl::CRect& second)
{
    return first.top < second.bottom && second.top < first.bottom;
}

} // namespace Lumora
