/*
 * Widens a frame's margins into the empty space around its box, in 1/7200 inch. The two spanning
 * rules read the section's elements and the other frames' records, and move the top and bottom
 * margins. The gap rule works from a list of obstacles instead: it takes them and a border
 * distance from CFrameMarginsInvisibleBorderFinder, then lets either that distance or the free
 * room at the sides set the margins. Nothing is kept between calls; the result goes into the
 * record that is passed in.
 */
#include "layout/frames/FrameMarginsGapFramesProcessor.h"

#include "layout/frames/ColumnContent.h"
#include "layout/frames/ColumnObstacles.h"
#include "layout/frames/FrameMarginsInvisibleBorderFinder.h"
#include "layout/frames/FrameMarginsRecord.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"

#include <algorithm>
#include <climits>

namespace Lumora {

namespace {

// Positive when there is free room between the two, 0 when they touch, negative when they overlap.
// The order of the arguments does not matter: spans 100 to 200 and 260 to 300 give max(-200, 60) =
// 60 either way.
int HorizontalGap(const Tsl::CRect& first, const Tsl::CRect& second)
{
    return std::max(first.left - second.right, second.left - first.right);
}

int VerticalGap(const Tsl::CRect& first, const Tsl::CRect& second)
{
    return std::max(first.top - second.bottom, second.top - first.bottom);
}

} // namespace

// Columns are chosen by the extended rectangle, but the margin is measured from the box. The limit
// starts at the section's top and moves down to the lowest bottom among the elements that start
// above the box.
void CFrameMarginsGapFramesProcessor::ExtendSpanningFrameUp(const CLumoraSection& section,
                                                            std::span<CFrameMarginsRecord> records,
                                                            CFrameMarginsRecord& record)
{
    if (!IsSpanningColumn(section, record)) {
        return;
    }
    const Tsl::CRect& box = record.GetBox();
    int limit = section.GetRect7200().top;
    for (const CLumoraColumn* column : section.GetColumns()) {
        if (!OverlapHorizontally(column->GetRect7200(), record.GetExtendedRect())) {
            continue;
        }
        for (const CBriefPageElement* element : column->CollectElementsAndFootnotes()) {
            const Tsl::CRect& rect = element->GetLayout().groupRect7200;
            if (rect.top >= box.top) {
                continue;
            }
            // An element that starts above the box but runs on beside it puts the limit below the
            // box's top, and the margin then comes out as 0.
            limit = std::max(limit, rect.bottom);
            if (HasParagraphs(*element)) {
                const CBriefText& text = GetUprightText(*element);
                const Tsl::CRect last = text.GetParagraph(text.GetParagraphCount() - 1).CalcIndentRect();
                if (!last.IsEmpty()) {
                    limit = std::max(limit, last.bottom);
                }
            }
        }
    }
    // The distance is added to the content limit only, not to the other frames' bottoms. With the
    // box's top at 5000 and content ending at 3000, the reach is 3500 and the margin 1500; a
    // bottom of 4000 from the records cuts it to 1000.
    const int reach = std::max(limit + ContentDistance, record.FindLowestBottomAbove(records));
    record.RaiseTopMargin(std::max(box.top - reach, 0));
}

void CFrameMarginsGapFramesProcessor::ExtendSpanningFrameDown(const CLumoraSection& section,
                                                              std::span<CFrameMarginsRecord> records,
                                                              CFrameMarginsRecord& record)
{
    if (!IsSpanningColumn(section, record)) {
        return;
    }
    const Tsl::CRect& box = record.GetBox();
    int limit = section.GetRect7200().bottom;
    for (const CLumoraColumn* column : section.GetColumns()) {
        if (!OverlapHorizontally(column->GetRect7200(), record.GetExtendedRect())) {
            continue;
        }
        for (const CBriefPageElement* element : column->CollectElementsAndFootnotes()) {
            const Tsl::CRect& rect = element->GetLayout().groupRect7200;
            if (rect.bottom <= box.bottom) {
                continue;
            }
            // The mirror of the upward rule: the highest top among the elements that end below the
            // box wins, and a first paragraph that starts higher than its element's group
            // rectangle moves the limit up further.
            limit = std::min(limit, rect.top);
            if (HasParagraphs(*element)) {
                const Tsl::CRect first = GetUprightText(*element).GetParagraph(0).CalcIndentRect();
                if (!first.IsEmpty()) {
                    limit = std::min(limit, first.top);
                }
            }
        }
    }
    const int reach = std::min(limit - ContentDistance, record.FindHighestTopBelow(records));
    record.RaiseBottomMargin(std::max(reach - box.bottom, 0));
}

// Elements wholly above or below the extended rectangle count without a test of their own width,
// since their column already overlaps it. When overlapsColumn stays false, both content flags are
// false only because nothing was examined, so a caller has to test it first.
CFrameMarginsGapFramesProcessor::CColumnContentAround
CFrameMarginsGapFramesProcessor::FindColumnContentAroundFrame(const CLumoraSection& section,
                                                              const CFrameMarginsRecord& record)
{
    const Tsl::CRect& extended = record.GetExtendedRect();
    CColumnContentAround around;
    for (const CLumoraColumn* column : section.GetColumns()) {
        if (!OverlapHorizontally(column->GetRect7200(), extended)) {
            continue;
        }
        around.overlapsColumn = true;
        for (const CBriefPageElement* element : column->CollectElementsAndFootnotes()) {
            const Tsl::CRect& rect = element->GetLayout().groupRect7200;
            if (rect.bottom <= extended.top) {
                around.hasContentAbove = true;
            } else if (rect.top >= extended.bottom) {
                around.hasContentBelow = true;
            } else if (HasParagraphs(*element)) {
                // Text level with the frame is judged line by line, because lines may run beside
                // the frame as well as over or under it. A line that spans the frame's whole
                // height sets both flags, and one strictly inside that height sets neither.
                for (const CBriefLine* line : element->GetText()->GetLines()) {
                    const Tsl::CRect lineRect = GetLineRect7200(*line);
                    if (OverlapHorizontally(lineRect, extended)) {
                        around.hasContentAbove = around.hasContentAbove || lineRect.top <= extended.top;
                        around.hasContentBelow = around.hasContentBelow || lineRect.bottom >= extended.bottom;
                    }
                }
            } else {
                around.hasContentAbove = around.hasContentAbove || rect.top <= extended.top;
                around.hasContentBelow = around.hasContentBelow || rect.bottom >= extended.bottom;
            }
        }
    }
    return around;
}

void CFrameMarginsGapFramesProcessor::ProcessGapFrame(const CColumnObstacles& obstacles, CFrameMarginsRecord& record)
{
    if (obstacles.GetSection().GetColumns().IsEmpty()) {
        return;
    }
    CFrameMarginsInvisibleBorderFinder finder(obstacles, record);
    finder.CollectObstacles();
    const std::span<const Tsl::CRect> found = finder.GetObstacles().Span();
    const Tsl::CRect& box = record.GetBox();
    // Growing an obstacle never makes it run into the box, so an intersection here means that
    // content really overlaps the frame. Its margins then stay as they are.
    if (std::any_of(found.begin(), found.end(), [&](const Tsl::CRect& rect) { return rect.Intersects(box); })) {
        return;
    }
    const int border = finder.FindBorderDistance();
    // 0 means that no border was found, or that the nearest item already touches the box.
    if (border <= 0) {
        TakeSideGap(found, record);
    } else {
        TakeBorder(found, border, record);
    }
}

bool CFrameMarginsGapFramesProcessor::IsSpanningColumn(const CLumoraSection& section, const CFrameMarginsRecord& record)
{
    if (record.GetFrame().GetPlacement() != FramePlacement::TopAndBottom) {
        return false;
    }
    const Tsl::CPointerArray<CLumoraColumn>& columns = section.GetColumns();
    return std::any_of(columns.begin(), columns.end(), [&](const CLumoraColumn* column) {
        return OverlapHorizontally(column->GetRect7200(), record.GetExtendedRect());
    });
}

void CFrameMarginsGapFramesProcessor::TakeSideGap(std::span<const Tsl::CRect> obstacles, CFrameMarginsRecord& record)
{
    const Tsl::CRect& box = record.GetBox();
    // Both sides get the same margin, so the nearer obstacle decides: 300 free on the left and 700
    // on the right give 300 for each.
    int gap = MaxFreeSideMargin;
    for (const Tsl::CRect& obstacle : obstacles) {
        if (OverlapVertically(obstacle, box)) {
            gap = std::min(gap, HorizontalGap(box, obstacle));
        }
    }
    record.RaiseMargins({gap, 0, gap, 0});
}

// The border decides how far the margins reach, but never past the nearest obstacle.
void CFrameMarginsGapFramesProcessor::TakeBorder(std::span<const Tsl::CRect> obstacles, int border,
                                                 CFrameMarginsRecord& record)
{
    const Tsl::CRect& box = record.GetBox();
    // Distance is the horizontal gap plus the vertical gap, with overlaps counted as 0. INT_MAX
    // remains when there are no obstacles, and the border alone then decides.
    int nearest = INT_MAX;
    for (const Tsl::CRect& obstacle : obstacles) {
        nearest =
            std::min(nearest, std::max(0, HorizontalGap(box, obstacle)) + std::max(0, VerticalGap(box, obstacle)));
    }
    const int vertical = std::min(nearest, border);
    // The sides are tested against the box at its new height, so that the corners of the widened
    // frame stay clear too. With a border of 600, an obstacle 400 above and another 500 to the
    // right, the vertical margin is 400 and the horizontal one 500.
    const Tsl::CRect reach{box.left, box.top - vertical, box.right, box.bottom + vertical};
    int side = INT_MAX;
    for (const Tsl::CRect& obstacle : obstacles) {
        if (OverlapVertically(obstacle, reach)) {
            side = std::min(side, HorizontalGap(box, obstacle));
        }
    }
    const int horizontal = std::min(side, border);
    record.RaiseMargins({horizontal, vertical, horizontal, vertical});
}

} // namespace Lumora
