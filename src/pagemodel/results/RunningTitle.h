#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

#include <array>

namespace Lumora {

class CBriefPageElement;

enum class RunningTitleSide { Header = 0, Footer = 1 };

/// Any other value is a left-hand page.
enum class RunningTitleParity { Undecided = 0, LeftHand = 1, RightHand = 2 };

/// What a page's running titles hold, as the page structure reads it: on each side the rectangle, in image pixels,
/// and the elements in their order. The running-title analysis owns it.
struct CRunningTitleContent {
    struct CSide {
        Tsl::CRect rect;
        Tsl::CArray<CBriefPageElement*> elements;
    };

    std::array<CSide, 2> sides;
    /// Whether the page is a left-hand or a right-hand one, as the running titles tell.
    RunningTitleParity parity = RunningTitleParity::Undecided;

    const CSide& GetSide(RunningTitleSide side) const { return sides[static_cast<int>(side)]; }
};

} // namespace Lumora
