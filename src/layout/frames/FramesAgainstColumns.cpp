/*
 * Sorts each frame by what its section's columns have level with it on the left and on the right,
 * and stores the result on the frame. Two cases are settled early; otherwise every column passes
 * through AddColumn, which gathers flags in one CSides for Decide to turn into a placement. The
 * flags only go from false to true, so the order of the columns does not matter.
 * CFrameMarginsRecord reads the placement to stretch its rectangle, so frames must be placed
 * before their records are made.
 */
#include "layout/frames/FramesAgainstColumns.h"

#include "hostapi/image/Region.h"
#include "layout/frames/ColumnContent.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"

#include <algorithm>

namespace Lumora {

void CFramesAgainstColumns::PlaceFrames(const CBriefPage& page)
{
    const CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    for (const CLumoraSection* section : structure->GetSections()) {
        for (CLumoraFrame* frame : section->GetFrames()) {
            const Tsl::CRect box = frame->GetRegion7200().GetBoundingRect();
            const FramePlacement placement = ClassifyFrameAgainstColumns(*section, *frame, box);
            TSL_ASSERT(placement != FramePlacement::NotPlaced);
            frame->SetPlacement(placement);
        }
    }
}

FramePlacement CFramesAgainstColumns::ClassifyFrameAgainstColumns(const CLumoraSection& section,
                                                                  const CLumoraFrame& frame, const Tsl::CRect& box)
{
    if (section.GetColumns().IsEmpty()) {
        return FramePlacement::TextOnBothSides;
    }
    if (frame.GetFloatKind() == FloatKind::BetweenTexts) {
        return FramePlacement::TopAndBottom;
    }
    CSides sides;
    for (const CLumoraColumn* column : section.GetColumns()) {
        AddColumn(*column, box, sides);
    }
    return Decide(sides);
}

// Compares outer edges only, so one rectangle can be on both sides: for a box from 1000 to 2000
// across, a level line from 800 to 2300 passes this test and IsRightOfFrame.
bool CFramesAgainstColumns::IsLeftOfFrame(const Tsl::CRect& box, const Tsl::CRect& rect)
{
    return OverlapVertically(box, rect) && rect.left < box.left;
}

bool CFramesAgainstColumns::IsRightOfFrame(const Tsl::CRect& box, const Tsl::CRect& rect)
{
    return OverlapVertically(box, rect) && rect.right > box.right;
}

bool CFramesAgainstColumns::IsColumnFreeBesideFrame(const CLumoraColumn& column, const CLumoraFrame& frame)
{
    const Tsl::CRect box = frame.GetRegion().GetBoundingRect();
    const Tsl::CArray<CBriefPageElement*> elements = column.CollectElementsAndFootnotes();
    // A column without elements counts as free.
    return std::none_of(elements.begin(), elements.end(),
                        [&](const CBriefPageElement* element) { return OverlapVertically(element->GetRect(), box); });
}

void CFramesAgainstColumns::AddColumn(const CLumoraColumn& column, const Tsl::CRect& box, CSides& sides)
{
    const Tsl::CRect& rect = column.GetRect7200();
    // Negative when the two overlap across. For a box from 3000 to 5000, a column starting at 5600
    // gives 600 and is ignored, while one starting at 5400 gives 400 and is used.
    const int gap = std::max(rect.left - box.right, box.left - rect.right);
    if (gap > MaxColumnGap) {
        return;
    }
    sides.isNearColumn = true;
    // The column's extent stretched over the frame's height.
    const Tsl::CRect stretched{rect.left, std::min(rect.top, box.top), rect.right, std::max(rect.bottom, box.bottom)};
    // With the stretched extent, a column that ends above the frame or starts below it still sets
    // these flags by its left and right edges. The text flags below need content that is really
    // level with the frame.
    sides.hasColumnLeft = sides.hasColumnLeft || IsLeftOfFrame(box, stretched);
    sides.hasColumnRight = sides.hasColumnRight || IsRightOfFrame(box, stretched);
    for (const CBriefPageElement* element : column.CollectElementsAndFootnotes()) {
        if (!OverlapVertically(box, element->GetLayout().groupRect7200)) {
            continue;
        }
        if (!IsTextElement(*element)) {
            AddContent(box, element->GetLayout().groupRect7200, sides);
            continue;
        }
        // Each line is tested by itself, so an indented or short line, or a gap between lines,
        // does not count as text beside the frame just because the whole element reaches there.
        for (const CBriefLine* line : element->GetText()->GetLines()) {
            AddContent(box, GetLineRect7200(*line), sides);
        }
    }
}

void CFramesAgainstColumns::AddContent(const Tsl::CRect& box, const Tsl::CRect& rect, CSides& sides)
{
    sides.hasTextLeft = sides.hasTextLeft || IsLeftOfFrame(box, rect);
    sides.hasTextRight = sides.hasTextRight || IsRightOfFrame(box, rect);
}

FramePlacement CFramesAgainstColumns::Decide(const CSides& sides)
{
    if (!sides.isNearColumn) {
        return FramePlacement::TextOnBothSides;
    }
    if (!sides.hasTextLeft && !sides.hasTextRight) {
        return FramePlacement::TopAndBottom;
    }
    if (sides.hasTextLeft && sides.hasTextRight) {
        return FramePlacement::TextOnBothSides;
    }
    // Text on one side gives a one-sided placement only if a column reaches past the frame's other
    // edge. With a column from 1000 to 9000 and text on the right only, a box starting at 1500
    // gets TextOnRight, but one starting at 1000 gets TextOnBothSides.
    if (sides.hasTextRight) {
        return sides.hasColumnLeft ? FramePlacement::TextOnRight : FramePlacement::TextOnBothSides;
    }
    return sides.hasColumnRight ? FramePlacement::TextOnLeft : FramePlacement::TextOnBothSides;
}

} // namespace Lumora
