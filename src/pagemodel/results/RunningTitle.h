#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

#include <array>

namespace Lumora {

class CBriefPageElement;

enum class RunningTitleSide { Header = 0, Footer = 1 };

/// What a page's running titles hold, as the page structure reads it: on each side the rectangle, in image pixels,
/// and the elements in their order. The running-title analysis owns it.
struct CRunningTitleContent {
    struct CSide {
        Tsl::CRect rect;
        Tsl::CArray<CBriefPageElement*> elements;
    };

    std::array<CSide, 2> sides;

    const CSide& GetSide(RunningTitleSide side) const { return sides[static_cast<int>(side)]; }
};

} // namespace Lumora
