/*
 * Fits the paragraphs of a column item around the frames on its page. The first pass collects the
 * frames' rectangles, widened by their margins, into obstacles; the second turns those that span
 * the column into placeholder paragraphs, and the third moves the edges of lines beside the
 * others. The last pass reads no obstacles, just the edges that the third one left, so it has to
 * follow it. Collecting appends and shifting changes edges in place, so the passes are meant to
 * run once for an item.
 */
#include "paragraphs/stream/ParagraphObstaclesProcessor.h"

#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageStructure.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/PointerArray.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

// Both are not empty and overlap, strictly.
bool Overlap(const Tsl::CRect& first, const Tsl::CRect& second)
{
    return !first.IsEmpty() && !second.IsEmpty() && first.left < second.right && second.left < first.right &&
           first.top < second.bottom && second.top < first.bottom;
}

bool IsShifted(const CTextStreamLine& line)
{
    // Compares the edges with the rectangle instead of reading the shift flags, so any difference
    // between them counts. A line whose spans are both empty has no shape to speak of and counts
    // as unshifted.
    const bool isEdgeSpanEmpty = line.leftEdge >= line.rightEdge;
    const bool isRectSpanEmpty = line.rect.left >= line.rect.right;
    if (isEdgeSpanEmpty && isRectSpanEmpty) {
        return false;
    }
    return line.leftEdge != line.rect.left || line.rightEdge != line.rect.right;
}

} // namespace

CParagraphObstaclesProcessor::CParagraphObstaclesProcessor(const TextLayout::IPageSection& section,
                                                           CTextStreamItem& item)
    : section(section), item(item)
{
}

void CParagraphObstaclesProcessor::Process()
{
    CollectObstacles();
    InsertPlaceholders();
    ShiftLineEdges();
    PropagateLineEdges();
}

// A frame that the text runs past on one side only reaches to the column's edge on the other.
void CParagraphObstaclesProcessor::CollectObstacles()
{
    const Tsl::CRect& itemRect = item.GetRect();
    for (const Tsl::CPtr<TextLayout::IPageFrameGroup>& group : section.GetFrameGroups()) {
        const TextLayout::CFrameGroupProperties& properties = group->GetProperties();
        Tsl::CRect obstacle = item.GetImageToText().ConvertRect(group->GetRegion().GetBoundingRect());
        obstacle = {obstacle.left - properties.margins.left, obstacle.top - properties.margins.top,
                    obstacle.right + properties.margins.right, obstacle.bottom + properties.margins.bottom};
        const TextLayout::FramePlacement placement = properties.placement;
        // A frame that lies wholly beside the column must not be stretched. With a column from 0
        // to 5000 and a frame from 6000 to 7000 that has its text on the right, the stretch to the
        // left would cover the whole column.
        if (placement != TextLayout::FramePlacement::TextOnBothSides && obstacle.left < itemRect.right &&
            obstacle.right > itemRect.left) {
            // Text on the left leaves no room to the right of the frame: in a column from 1000 to
            // 9000, a frame from 6000 to 8500 is taken to reach 9000. TopAndBottom passes this
            // test and the next, so it covers the full width and qualifies for a placeholder.
            if (placement == TextLayout::FramePlacement::TextOnLeft ||
                placement == TextLayout::FramePlacement::TopAndBottom) {
                obstacle.right = std::max(obstacle.right, itemRect.right);
            }
            if (placement == TextLayout::FramePlacement::TextOnRight ||
                placement == TextLayout::FramePlacement::TopAndBottom) {
                obstacle.left = std::min(obstacle.left, itemRect.left);
            }
        }
        if (Overlap(obstacle, itemRect)) {
            obstacles.Add(obstacle);
        }
    }
}

void CParagraphObstaclesProcessor::InsertPlaceholders()
{
    const Tsl::CRect& itemRect = item.GetRect();
    if (obstacles.IsEmpty() || itemRect.left == itemRect.right) {
        return;
    }
    for (const Tsl::CRect& obstacle : obstacles) {
        // Only an obstacle as wide as the item separates paragraphs. A narrower one leaves text
        // beside it and has its effect in ShiftLineEdges.
        if (Overlap(obstacle, itemRect) && obstacle.left <= itemRect.left && itemRect.right <= obstacle.right) {
            InsertPlaceholder(obstacle);
        }
    }
}

// The placeholder fills the gap that the frame leaves between the paragraphs above and below its middle.
void CParagraphObstaclesProcessor::InsertPlaceholder(const Tsl::CRect& obstacle)
{
    const int middle = (obstacle.top + obstacle.bottom) / 2;
    // Fetched anew for each obstacle, since an earlier one may have added a placeholder to the
    // item.
    const std::span<CTextStreamParagraph* const> paragraphs = item.GetParagraphs();
    int below = 0;
    while (below < static_cast<int>(paragraphs.size())) {
        const Tsl::CRect& rect = paragraphs[below]->GetRect();
        // The first paragraph whose middle lies below that of the frame ends the search, which
        // relies on the paragraphs running from top to bottom. Empty rectangles are passed over.
        if (!rect.IsEmpty() && (rect.top + rect.bottom) / 2 > middle) {
            break;
        }
        ++below;
    }
    // A frame above the first paragraph or below the last lies between no two of them and gets no
    // placeholder. An empty neighbour has no edge to measure the gap from.
    if (below == 0 || below >= static_cast<int>(paragraphs.size()) || paragraphs[below - 1]->GetRect().IsEmpty() ||
        paragraphs[below]->GetRect().IsEmpty()) {
        return;
    }
    Tsl::CRect gap = obstacle;
    // The gap is cut back where the neighbours reach into the frame. A frame from 2000 to 4000,
    // with text above ending at 2200 and text below starting at 3900, gives 2200 to 3900. If
    // nothing is left, no paragraph is inserted.
    gap.top = std::max(obstacle.top, paragraphs[below - 1]->GetRect().bottom);
    gap.bottom = std::min(obstacle.bottom, paragraphs[below]->GetRect().top);
    if (gap.top < gap.bottom) {
        item.InsertParagraph(below, Tsl::MakeOwner<CTextStreamParagraph>(item, gap));
    }
}

void CParagraphObstaclesProcessor::ShiftLineEdges()
{
    // Edges are moved only where the item's frame is not turned against the page.
    if (!item.GetImageToText().IsIdentity()) {
        return;
    }
    const Tsl::CRect& itemRect = item.GetRect();
    for (CTextStreamParagraph* paragraph : item.GetParagraphs()) {
        if (paragraph->GetHostParagraph() == nullptr) {
            continue;
        }
        for (CTextStreamLine& line : paragraph->GetLines()) {
            int leftShift = 0;
            int rightShift = 0;
            for (const Tsl::CRect& obstacle : obstacles) {
                // Skips obstacles that share no height with the line or lie outside the column.
                // Merely touching does not count as sharing.
                if (obstacle.top >= line.rect.bottom || obstacle.bottom <= line.rect.top ||
                    obstacle.left >= itemRect.right || obstacle.right <= itemRect.left) {
                    continue;
                }
                if (obstacle.right <= line.rect.right) {
                    // A frame that ends within or before the line is on its left. In a column
                    // starting at 1000, a frame reaching 3000 beside a line that starts at 3200
                    // gives a shift of 2000; if the line starts at 2900, the shift stops there, at
                    // 1900. The largest shift wins when there are several frames.
                    leftShift = std::max(leftShift, std::min(obstacle.right, line.rect.left) - itemRect.left);
                }
                // The same from the right. The two tests are independent, so a frame within the
                // span of the line counts on both sides.
                if (obstacle.left >= line.rect.left) {
                    rightShift = std::max(rightShift, itemRect.right - std::max(line.rect.right, obstacle.left));
                }
            }
            line.leftEdge -= leftShift;
            line.rightEdge += rightShift;
            line.isLeftEdgeShifted = leftShift != 0;
            line.isRightEdgeShifted = rightShift != 0;
        }
    }
}

// A line beside a frame passes its edges on to the next line of its paragraph when the two have one shape.
void CParagraphObstaclesProcessor::PropagateLineEdges()
{
    for (CTextStreamParagraph* paragraph : item.GetParagraphs()) {
        if (paragraph->GetHostParagraph() == nullptr || paragraph->GetLineCount() < 2) {
            continue;
        }
        Tsl::CArray<CTextStreamLine>& lines = paragraph->GetLines();
        // Edges are copied in either direction. A line that has just received them is the previous
        // one in the next step and can hand them on, so they may travel down through the whole
        // paragraph, but upwards they move by one line only.
        for (int index = 1; index < lines.Size(); ++index) {
            CTextStreamLine& previous = lines[index - 1];
            CTextStreamLine& current = lines[index];
            // Differences of 400 on the right and 250 on the left add up to 650, which is already
            // too much for one shape.
            const int difference =
                std::abs(current.rect.right - previous.rect.right) + std::abs(current.rect.left - previous.rect.left);
            // If both lines are shifted or neither is, there is nothing to pass on.
            if (IsShifted(previous) == IsShifted(current) || difference >= MaxPropagatedEdgeDifference) {
                continue;
            }
            const CTextStreamLine& shifted = IsShifted(previous) ? previous : current;
            CTextStreamLine& unshifted = IsShifted(previous) ? current : previous;
            unshifted.leftEdge = shifted.leftEdge;
            unshifted.rightEdge = shifted.rightEdge;
            unshifted.isLeftEdgeShifted = shifted.isLeftEdgeShifted;
            unshifted.isRightEdgeShifted = shifted.isRightEdgeShifted;
        }
    }
}

} // namespace Lumora
