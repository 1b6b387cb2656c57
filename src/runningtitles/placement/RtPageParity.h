#pragma once

#include "pagemodel/results/RunningTitle.h"
#include "tessil/Geometry.h"

#include <array>
#include <optional>
#include <span>

namespace Lumora {

class CBriefPage;

/// What the placement by page parity reads of one running title of a group, and what it writes back.
struct CRtPlacedTitle {
    const CBriefPage* page = nullptr;
    /// In image pixels, by RunningTitleSide; empty for a side that the title lacks.
    std::array<Tsl::CRect, 2> sideRects;
    /// The number printed on the page, when one was read.
    std::optional<int> pageNumber;
    RtPlacement placement = RtPlacement::Undetermined;
};

/// Tells whether the running titles of a group stand at the left or at the right of their pages: where their
/// rectangles say so clearly, by those; elsewhere by whether the printed page number is even or odd, paired with the
/// sides in the way most of the measured pages show.
class CRtPageParity {
public:
    /// Sets the placement of every member, in member order.
    static void DetectPageParity(std::span<CRtPlacedTitle> members);
    /// The same for the running titles of a group, with the numbers printed on their pages.
    static void DetectPageParity(CRunningTitleGroup& group);
    /// Of the rectangle of one side, against the content of the title's page.
    static RtPlacement DetectSide(const CRtPlacedTitle& title, int side);
};

} // namespace Lumora
