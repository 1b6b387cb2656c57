#pragma once

#include <span>

namespace Tsl {
struct CRect;
}

namespace Lumora {

class CColumnObstacles;
class CFrameMarginsRecord;
class CLumoraSection;

/// The rules by which a frame's margins take in the empty space around it: a frame that spans its columns reaches
/// up and down to the column content and the frames above and below it, and any frame takes the free space beside
/// it up to the content that surrounds it. In 1/7200 inch.
class CFrameMarginsGapFramesProcessor {
public:
    /// Whether column content lies around a frame's extended box.
    struct CColumnContentAround {
        /// Some column of the section overlaps the box horizontally.
        bool overlapsColumn = false;
        bool hasContentAbove = false;
        bool hasContentBelow = false;
    };

    /// For a frame that stands top and bottom: its top margin reaches up towards the content above it.
    static void ExtendSpanningFrameUp(const CLumoraSection& section, std::span<CFrameMarginsRecord> records,
                                      CFrameMarginsRecord& record);
    static void ExtendSpanningFrameDown(const CLumoraSection& section, std::span<CFrameMarginsRecord> records,
                                        CFrameMarginsRecord& record);
    static CColumnContentAround FindColumnContentAroundFrame(const CLumoraSection& section,
                                                             const CFrameMarginsRecord& record);
    /// The margins take the free space up to the obstacles around the frame, or its invisible border.
    static void ProcessGapFrame(const CColumnObstacles& obstacles, CFrameMarginsRecord& record);

private:
    /// Column content keeps this far from a spanning frame.
    static constexpr int ContentDistance = 500;
    /// Without anything level with the frame, its side margins take at most this much.
    static constexpr int MaxFreeSideMargin = 900;

    static bool IsSpanningColumn(const CLumoraSection& section, const CFrameMarginsRecord& record);
    static void TakeSideGap(std::span<const Tsl::CRect> obstacles, CFrameMarginsRecord& record);
    static void TakeBorder(std::span<const Tsl::CRect> obstacles, int border, CFrameMarginsRecord& record);
};

} // namespace Lumora
