#pragma once

#include "hostapi/image/Color.h"
#include "hostapi/textlayout/Margins.h"
#include "tessil/Flags.h"
#include "tessil/Geometry.h"
#include "tessil/Guid.h"
#include "tessil/UnicodeString.h"

#include <cstdint>
#include <limits>

namespace TextLayout {

/// An offset that has not been measured.
constexpr int NoOffset = std::numeric_limits<int>::min();

/// On which side of a frame the text of its columns runs.
enum class FramePlacement { TextOnLeft = 0, TextOnRight = 1, TextOnBothSides = 2, TopAndBottom = 3 };

/// How a group of frames stands in the text of its section. Lengths are in 1/7200 inch. The page structure and the
/// document structure hold the same record.
struct CFrameGroupProperties {
    /// The name of the bookmark on the paragraph that the group is anchored to; empty without an anchor.
    Tsl::CUnicodeString referenceName;
    /// The group follows its anchor paragraph, rather than standing before it.
    bool isAfterAnchor = false;
    /// The group stands between two texts rather than inside one.
    bool isBetweenTexts = false;
    /// From the top of the anchor paragraph, or NoOffset.
    int anchorOffset = NoOffset;
    /// From the top of the section's content; at least 100 once measured.
    int sectionOffset = NoOffset;
    int anchorColumn = 0;
    /// The group lies on a page whose margins are mirrored.
    bool isOnOddPage = false;
    FramePlacement placement = FramePlacement::TextOnBothSides;
    bool hasPicturesOnly = false;
    /// The empty space around the group that belongs to it.
    CPageMargins margins;

    friend bool operator==(const CFrameGroupProperties&, const CFrameGroupProperties&) = default;
};

enum class FrameSide : std::uint32_t { Left = 1 << 0, Top = 1 << 1, Right = 1 << 2, Bottom = 1 << 3 };
TSL_DECLARE_FLAGS(FrameSide);
using FrameSides = Tsl::CFlags<FrameSide>;

enum class FrameBorderStyle { None = 0, Solid = 1, Dotted = 2 };

/// How one frame of a group is drawn.
struct CFrameLook {
    FrameSides borderSides{};
    Image::CColor backgroundColor = Image::NoColor;
    FrameBorderStyle borderStyle = FrameBorderStyle::None;

    friend bool operator==(const CFrameLook&, const CFrameLook&) = default;
};

/// Where a footnote stands on its page, and how it goes on. Lengths are in 1/7200 inch.
struct CFootnotePlacement {
    /// The parts of one footnote on different pages share it.
    Tsl::CGuid id;
    /// The place of its anchor, from the top left corner of the page's content.
    Tsl::CPoint anchorPoint;
    int column = 0;
    CColumnBounds bounds;
    /// It goes on from the page before, or on the page after.
    bool continuesPrevious = false;
    bool isContinued = false;

    friend bool operator==(const CFootnotePlacement&, const CFootnotePlacement&) = default;
};

} // namespace TextLayout
