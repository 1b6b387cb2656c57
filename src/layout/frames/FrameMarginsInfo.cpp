/*
 * Computes the margins of a section's frames by running a fixed series of rules over one record
 * per frame. Margins are first brought to a valid start, then grown towards column content,
 * section edges and obstacles, and finally rounded. The records are shared by the rules that look
 * at neighbouring frames, so what one frame has gained can limit the next, and the order of the
 * passes affects the result. In a section without columns, only the first and last passes change
 * anything.
 */
#include "layout/frames/FrameMarginsInfo.h"

#include "hostapi/image/Region.h"
#include "layout/frames/ColumnObstacles.h"
#include "layout/frames/FrameMarginsGapFramesProcessor.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Arithmetic.h"

#include <algorithm>

namespace Lumora {

void CFrameMarginsInfo::CalculatePage(const CBriefPage& page)
{
    const CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    for (const CLumoraSection* section : structure->GetSections()) {
        Calculate(*section);
    }
}

void CFrameMarginsInfo::Calculate(const CLumoraSection& section)
{
    if (section.GetFrames().IsEmpty()) {
        return;
    }
    // The array is filled completely before spans and pointers to its records are handed out, and
    // must not grow after that.
    Tsl::CArray<CFrameMarginsRecord> records;
    for (CLumoraFrame* frame : section.GetFrames()) {
        records.Add(CFrameMarginsRecord(*frame));
    }
    // This has to come first: it resets margins and regions, on which the later rules build.
    for (CFrameMarginsRecord& record : records) {
        TestPicturesOnly(record);
    }
    if (!section.GetColumns().IsEmpty()) {
        ExtendGapFrames(section, records.Span());
        const CContext context{section, records.Span()};
        for (CFrameMarginsRecord& record : records) {
            ExtendToSectionEdges(context, record);
        }
    }
    const CColumnObstacles obstacles(section);
    for (CFrameMarginsRecord& record : records) {
        CFrameMarginsGapFramesProcessor::ProcessGapFrame(obstacles, record);
    }
    // Rounding waits until all growth is done; rounding earlier would change the distances that
    // other frames measure.
    for (CFrameMarginsRecord& record : records) {
        RoundMargins(record);
    }
}

// A frame of pictures set into the column content keeps no margins of its own; any other frame becomes a
// rectangle with margins of at least 0.
void CFrameMarginsInfo::TestPicturesOnly(CFrameMarginsRecord& record)
{
    CLumoraFrame& frame = record.GetFrame();
    const std::span<CPageElementPrimaryResult* const> bindings = frame.GetBindings();
    // True also for a frame without bindings, since all_of holds for an empty range.
    const bool hasPicturesOnly =
        std::all_of(bindings.begin(), bindings.end(), [](const CPageElementPrimaryResult* binding) {
            return binding->GetElement().GetType() == TextLayout::PageElementType::Picture;
        });
    if (record.MeetsColumnContent() && hasPicturesOnly) {
        frame.SetPicturesOnly(true);
        return;
    }
    const Tsl::CRect& margins = frame.GetMargins();
    frame.SetMargins(
        {std::max(margins.left, 0), std::max(margins.top, 0), std::max(margins.right, 0), std::max(margins.bottom, 0)});
    frame.SetPicturesOnly(false);
    // The regions are recalculated once the new margins and the flag are in place, and the
    // record's rectangles are refreshed last, so that the following rules do not work with old
    // ones.
    frame.RecalcRegions();
    record.UpdateRects();
}

// From the highest frame down, so that each lower frame sees the reach of those above it.
void CFrameMarginsInfo::ExtendGapFrames(const CLumoraSection& section, std::span<CFrameMarginsRecord> records)
{
    // Pointers are sorted rather than the records, so the span that the rules search keeps its
    // order.
    Tsl::CArray<CFrameMarginsRecord*> sorted;
    for (CFrameMarginsRecord& record : records) {
        sorted.Add(&record);
    }
    CFrameMarginsRecord::SortRecordsByTop(sorted);
    for (CFrameMarginsRecord* record : sorted) {
        CFrameMarginsGapFramesProcessor::ExtendSpanningFrameUp(section, records, *record);
    }
    // A second loop, so that no bottom margin grows before every frame has had its turn to grow
    // upwards.
    for (CFrameMarginsRecord* record : sorted) {
        CFrameMarginsGapFramesProcessor::ExtendSpanningFrameDown(section, records, *record);
    }
}

// An ordinary frame between columns, with no column content above or below it, reaches to the section's edges, or
// to the frames above and below it.
void CFrameMarginsInfo::ExtendToSectionEdges(const CContext& context, CFrameMarginsRecord& record)
{
    const CLumoraSection& section = context.section;
    if (record.MeetsColumnContent() || section.GetColumns().Size() < 2 || !record.IsOrdinary()) {
        return;
    }
    const CFrameMarginsGapFramesProcessor::CColumnContentAround around =
        CFrameMarginsGapFramesProcessor::FindColumnContentAroundFrame(section, record);
    // A frame that overlaps no column would look free above and below, because no content was
    // examined for it.
    if (!around.overlapsColumn) {
        return;
    }
    const Tsl::CRect& sectionRect = section.GetRect7200();
    if (!around.hasContentAbove) {
        const int reach =
            std::max(sectionRect.top + SectionEdgeDistance, record.FindLowestBottomAbove(context.records));
        // With the section's top at 1000 and the box's top at 4000, the reach is 1200 and the
        // margin 2800; a frame above that ends at 2500 reduces it to 1500. A reach below the box's
        // top gives 0.
        record.RaiseTopMargin(std::max(record.GetBox().top - reach, 0));
    }
    if (!around.hasContentBelow) {
        const CPagePrimaryStructure* structure = section.GetPage().GetPrimaryStructure();
        TSL_ASSERT(structure != nullptr);
        const bool isLastSection = section.GetIndexInPage() == structure->GetSections().Size() - 1;
        // For a section bottom of 10000 the edge is 12000 in the last section and 9800 in any
        // other, where the next section follows.
        const int edge =
            isLastSection ? sectionRect.bottom + PageBottomReach : sectionRect.bottom - SectionEdgeDistance;
        const int reach = std::min(edge, record.FindHighestTopBelow(context.records));
        record.RaiseBottomMargin(std::max(reach - record.GetBox().bottom, 0));
    }
}

void CFrameMarginsInfo::RoundMargins(CFrameMarginsRecord& record)
{
    CLumoraFrame& frame = record.GetFrame();
    // Rounds down so that a margin never ends up larger than the room found for it: 1570 becomes
    // 1500, and 99 becomes 0.
    const auto floor = [](int margin) { return static_cast<int>(Tsl::DivideFloor(margin, MarginStep)) * MarginStep; };
    const Tsl::CRect& margins = frame.GetMargins();
    frame.SetMargins({floor(margins.left), floor(margins.top), floor(margins.right), floor(margins.bottom)});
    record.UpdateRects();
}

} // namespace Lumora
