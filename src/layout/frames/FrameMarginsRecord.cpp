/*
 * Keeps the rectangles of one frame in step with its margins and measures the frames above and
 * below by them. The constructor takes the box once; RaiseMargins then writes larger margins to
 * the frame and derives the margin and extended rectangles again, and the one-sided raises go
 * through it. The two searches read the rectangles stored in the other records, so after margins
 * are changed directly on a frame, its record needs UpdateRects before the next search.
 */
#include "layout/frames/FrameMarginsRecord.h"

#include "hostapi/image/Region.h"
#include "layout/frames/ColumnContent.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"
#include "tessil/Sort.h"

#include <algorithm>
#include <climits>

namespace Lumora {

CFrameMarginsRecord::CFrameMarginsRecord(CLumoraFrame& frame)
    : frame(&frame), isOrdinary(frame.GetFloatKind() == FloatKind::Ordinary)
{
    TSL_ASSERT(frame.GetFloatKind() != FloatKind::Unset);
    box = frame.GetRegion7200().GetBoundingRect();
    UpdateRects();
    // Reads the box, so it must come after the box is set. The answer is kept as it was at
    // construction and does not follow later margin changes.
    meetsColumnContent = FrameMeetsColumnContent();
}

void CFrameMarginsRecord::UpdateRects()
{
    const Tsl::CRect& margins = frame->GetMargins();
    const Tsl::CRect bounds = frame->GetRegion7200().GetBoundingRect();
    marginRect = {bounds.left - margins.left, bounds.top - margins.top, bounds.right + margins.right,
                  bounds.bottom + margins.bottom};
    extendedRect = marginRect;
    const FramePlacement placement = frame->GetPlacement();
    const bool stretchesRight = placement == FramePlacement::TextOnLeft || placement == FramePlacement::TopAndBottom;
    const bool stretchesLeft = placement == FramePlacement::TextOnRight || placement == FramePlacement::TopAndBottom;
    for (const CLumoraColumn* column : frame->GetSection().GetColumns()) {
        const Tsl::CRect& rect = column->GetRect7200();
        // Tests the rectangle as stretched so far, so one column can bring in the next: with a
        // right edge of 3000, a column at 2900 to 5000 moves it to 5000, and a later column at
        // 4900 to 7000 then overlaps too. Columns already passed are not tried again.
        if (!OverlapHorizontally(extendedRect, rect)) {
            continue;
        }
        if (stretchesRight) {
            extendedRect.right = std::max(extendedRect.right, rect.right);
        }
        if (stretchesLeft) {
            extendedRect.left = std::min(extendedRect.left, rect.left);
        }
    }
}

void CFrameMarginsRecord::RaiseMargins(const Tsl::CRect& least)
{
    const Tsl::CRect& margins = frame->GetMargins();
    const Tsl::CRect raised{std::max(margins.left, least.left), std::max(margins.top, least.top),
                            std::max(margins.right, least.right), std::max(margins.bottom, least.bottom)};
    // When no side grows, the frame keeps its pictures-only flag and its region untouched.
    if (raised == margins) {
        return;
    }
    frame->SetMargins(raised);
    frame->SetPicturesOnly(false);
    frame->RecalcRegions();
    // Comes last because it reads both the new margins and the recalculated region.
    UpdateRects();
}

void CFrameMarginsRecord::RaiseTopMargin(int least)
{
    // The zeros leave the other sides alone, except that a negative margin there would rise to
    // zero.
    RaiseMargins({0, least, 0, 0});
}

void CFrameMarginsRecord::RaiseBottomMargin(int least)
{
    RaiseMargins({0, 0, 0, least});
}

// Above is judged by box tops, so frames with equal tops do not limit each other. For two ordinary
// frames, an extended bottom of 5000 counts as 4500.
int CFrameMarginsRecord::FindLowestBottomAbove(std::span<const CFrameMarginsRecord> records) const
{
    int lowest = INT_MIN;
    for (const CFrameMarginsRecord& other : records) {
        if (&other == this || !OverlapHorizontally(other.extendedRect, extendedRect) || other.box.top >= box.top) {
            continue;
        }
        const int allowance = isOrdinary && other.isOrdinary ? OrdinaryFramesOverlap : 0;
        lowest = std::max(lowest, other.extendedRect.bottom - allowance);
    }
    return lowest;
}

// Below is judged by box bottoms, not tops, so a taller frame that starts higher and ends lower
// counts both here and in FindLowestBottomAbove.
int CFrameMarginsRecord::FindHighestTopBelow(std::span<const CFrameMarginsRecord> records) const
{
    int highest = INT_MAX;
    for (const CFrameMarginsRecord& other : records) {
        if (&other == this || !OverlapHorizontally(other.extendedRect, extendedRect) ||
            other.box.bottom <= box.bottom) {
            continue;
        }
        const int allowance = isOrdinary && other.isOrdinary ? OrdinaryFramesOverlap : 0;
        highest = std::min(highest, other.extendedRect.top + allowance);
    }
    return highest;
}

void CFrameMarginsRecord::SortRecordsByTop(Tsl::CArray<CFrameMarginsRecord*>& records)
{
    Tsl::QuickSort(records.Span(), [](const CFrameMarginsRecord* first, const CFrameMarginsRecord* second) {
        return first->box.top < second->box.top;
    });
}

bool CFrameMarginsRecord::FrameMeetsColumnContent() const
{
    for (const CLumoraColumn* column : frame->GetSection().GetColumns()) {
        if (!column->GetRect7200().Intersects(box)) {
            continue;
        }
        for (const CBriefPageElement* element : column->CollectElementsAndFootnotes()) {
            const Tsl::CRect& rect = element->GetLayout().groupRect7200;
            if (!rect.Intersects(box)) {
                continue;
            }
            if (!IsTextElement(*element)) {
                return true;
            }
            // A text element's rectangle may meet the box where none of its lines does, so the
            // lines decide.
            const std::span<CBriefLine* const> lines = element->GetText()->GetLines();
            if (std::any_of(lines.begin(), lines.end(),
                            [&](const CBriefLine* line) { return GetLineRect7200(*line).Intersects(box); })) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Lumora
