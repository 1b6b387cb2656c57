#pragma once

#include "layout/frames/FrameMarginsRecord.h"

namespace Lumora {

class CBriefPage;
class CLumoraSection;

/// The four margins of every frame of a section, in 1/7200 inch: the empty space around the frame's content that
/// belongs to the frame and keeps the text that flows around it at its distance. Margins only grow while the rules
/// run, and end rounded down to whole steps.
class CFrameMarginsInfo {
public:
    /// Every section of the page, whose frames must have their kinds and placements.
    static void CalculatePage(const CBriefPage& page);
    static void Calculate(const CLumoraSection& section);

private:
    /// Margins are handed on in steps of this many units, a seventy-second of an inch.
    static constexpr int MarginStep = 100;
    /// A frame that reaches to the edge of its section stays this far inside it.
    static constexpr int SectionEdgeDistance = 200;
    /// Below the last section of a page a frame may reach this far, into the page's bottom margin.
    static constexpr int PageBottomReach = 2000;

    /// What the section-edge rule reads.
    struct CContext {
        const CLumoraSection& section;
        std::span<CFrameMarginsRecord> records;
    };

    static void TestPicturesOnly(CFrameMarginsRecord& record);
    static void ExtendGapFrames(const CLumoraSection& section, std::span<CFrameMarginsRecord> records);
    static void ExtendToSectionEdges(const CContext& context, CFrameMarginsRecord& record);
    static void RoundMargins(CFrameMarginsRecord& record);
};

} // namespace Lumora
