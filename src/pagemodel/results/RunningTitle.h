#pragma once

#include "tessil/Array.h"
#include "tessil/Geometry.h"

#include <array>

namespace Lumora {

class CBriefPageElement;

enum class RunningTitleSide { Header = 0, Footer = 1 };

/// How the text after a tab of a running title stands at its stop.
enum class RtTabAlignment { Left = 0, Right = 1, Center = 2 };

/// What a running title keeps of each of its characters about tabs. Positions are in 1/7200 inch from the left edge
/// of the running title; a character that is no tab holds the default value.
struct CRtTabField {
    static constexpr int NoTab = -1;

    /// The page model's tab value for a tab of the text; for a tab that joins two parts side by side, the right edge
    /// of the left part.
    int tabPosition = NoTab;
    /// Where the text after the tab stands.
    int spanStart = 0;
    int spanEnd = 0;
    RtTabAlignment alignment = RtTabAlignment::Left;

    bool IsTab() const { return *this != CRtTabField(); }
    /// An empty span is the same wherever it lies.
    friend bool operator==(const CRtTabField& first, const CRtTabField& second)
    {
        const bool sameSpan = (first.spanStart == second.spanStart && first.spanEnd == second.spanEnd) ||
                              (first.spanStart == first.spanEnd && second.spanStart == second.spanEnd);
        return first.tabPosition == second.tabPosition && first.alignment == second.alignment && sameSpan;
    }
};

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
