#pragma once

#include "tessil/Geometry.h"

namespace Lumora {

class CBriefPage;
struct CBriefSeparator;

/// Whether the separator stands between the two rectangles, which are in image pixels: a rule runs between them
/// along most of the width (or height) of one of them, or a box holds one and not the other.
bool SeparatesRects(const CBriefSeparator& separator, const Tsl::CRect& a, const Tsl::CRect& b);

/// Whether any separator of the page stands between the two rectangles.
bool IsSeparatedOnPage(const CBriefPage& page, const Tsl::CRect& a, const Tsl::CRect& b);

} // namespace Lumora
