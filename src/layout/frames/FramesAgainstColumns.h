#pragma once

#include "pagemodel/results/LumoraFrame.h"

namespace Lumora {

class CBriefPage;
class CLumoraColumn;
class CLumoraSection;

/// Where a frame stands beside the text of its section's columns, which tells the host how to wrap the text around
/// it. Rectangles are in 1/7200 inch, but for the free-column test, which compares pixels.
class CFramesAgainstColumns {
public:
    /// Gives every frame of the page its placement, from the box of its region in 1/7200 inch.
    static void PlaceFrames(const CBriefPage& page);
    /// Never NotPlaced.
    static FramePlacement ClassifyFrameAgainstColumns(const CLumoraSection& section, const CLumoraFrame& frame,
                                                      const Tsl::CRect& box);

    /// The rectangle stands level with the box and reaches out past its left, or its right, edge.
    static bool IsLeftOfFrame(const Tsl::CRect& box, const Tsl::CRect& rect);
    static bool IsRightOfFrame(const Tsl::CRect& box, const Tsl::CRect& rect);
    /// No element of the column stands level with the frame, wherever it stands across.
    static bool IsColumnFreeBesideFrame(const CLumoraColumn& column, const CLumoraFrame& frame);

private:
    /// A column farther than this from the frame has nothing to do with it: about a fifth of an inch.
    static constexpr int MaxColumnGap = 500;

    /// What the columns near a frame have beside it.
    struct CSides {
        bool isNearColumn = false;
        bool hasColumnLeft = false;
        bool hasColumnRight = false;
        bool hasTextLeft = false;
        bool hasTextRight = false;
    };

    static void AddColumn(const CLumoraColumn& column, const Tsl::CRect& box, CSides& sides);
    static void AddContent(const Tsl::CRect& box, const Tsl::CRect& rect, CSides& sides);
    static FramePlacement Decide(const CSides& sides);
};

} // namespace Lumora
