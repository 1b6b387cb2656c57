/*
 * Merges floating items into the fixed flow of one column and appends the result to the page
 * order. For each element of the flow, TakeElementsBefore splits off the waiting items that
 * precede it, and OrderAndEmit sorts that group, writes its members and frames to the shared
 * output lists and anchors its frames. Whatever is left at the end follows the last element.
 * Without a column all items form one group, and ordinary frames get an empty anchor.
 */
#include "layout/order/OrderFinderInColumn.h"

#include "hostapi/image/Region.h"
#include "layout/order/OrderFinderAbstract.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/LumoraSection.h"

#include <algorithm>

namespace Lumora {

namespace {

// A frame can be anchored only to a text with paragraphs.
bool IsAnchorCandidate(const CBriefPageElement* element)
{
    // The paragraph count is part of the test because MakeFrameAnchor takes the first or last
    // paragraph without looking for another element.
    return element->GetType() == TextLayout::PageElementType::Text && element->GetText() != nullptr &&
           element->GetText()->GetParagraphCount() > 0;
}

const CBriefPageElement* FindCandidate(std::span<CBriefPageElement* const> elements, bool backwards)
{
    if (backwards) {
        const auto found = std::find_if(elements.rbegin(), elements.rend(), IsAnchorCandidate);
        return found != elements.rend() ? *found : nullptr;
    }
    const auto found = std::find_if(elements.begin(), elements.end(), IsAnchorCandidate);
    return found != elements.end() ? *found : nullptr;
}

} // namespace

COrderFinderInColumn::COrderFinderInColumn(CLumoraSection& section, bool isRightToLeft, int columnIndex,
                                           Tsl::CArray<COrderElement>& elements, Tsl::CArray<CLumoraFrame*>& frames,
                                           Tsl::CArray<CBriefPageElement*>& pageOrder, bool needsLogicalStructure)
    : section(section),
      isRightToLeft(isRightToLeft),
      columnIndex(columnIndex),
      column(columnIndex != NoColumn ? section.GetColumns()[columnIndex] : nullptr),
      elements(elements),
      frames(frames),
      pageOrder(pageOrder),
      needsLogicalStructure(needsLogicalStructure)
{
}

void COrderFinderInColumn::FindOrder()
{
    if (columnIndex == NoColumn) {
        TSL_ASSERT(section.GetColumns().IsEmpty());
        OrderAndEmit(elements, NoColumn);
        return;
    }
    TSL_ASSERT(column != nullptr);
    // The flow keeps its stored order and is never sorted here; only the items between its
    // elements are.
    const Tsl::CArray<CBriefPageElement*> backbone = column->CollectElementsAndFootnotes();
    for (int i = 0; i < backbone.Size(); ++i) {
        // The items taken leave `elements`, so each one lands before the first flow element that
        // it precedes and is emitted once.
        Tsl::CArray<COrderElement> before = TakeElementsBefore(COrderElement(*backbone[i]));
        OrderAndEmit(before, i);
        pageOrder.Add(backbone[i]);
    }
    // The index past the end makes the anchor search start from the end of the column's own
    // elements and go backwards.
    OrderAndEmit(elements, backbone.Size());
}

Tsl::CArray<COrderElement> COrderFinderInColumn::TakeElementsBefore(const COrderElement& next)
{
    Tsl::CArray<COrderElement> before;
    Tsl::CArray<COrderElement> after;
    for (COrderElement& element : elements) {
        // Geometry decides as soon as one side lacks a number. An item numbered 4 goes before a
        // flow element numbered 6 even if it stands lower on the page.
        const bool isBefore = element.HasOrderNumber() && next.HasOrderNumber()
                                  ? element.orderNumber < next.orderNumber
                                  : RectPrecedes(element.rect, next.rect, isRightToLeft);
        (isBefore ? before : after).Add(std::move(element));
    }
    elements = std::move(after);
    return before;
}

void COrderFinderInColumn::OrderAndEmit(Tsl::CArray<COrderElement>& group, int anchorIndex)
{
    if (group.IsEmpty()) {
        return;
    }
    // The empty rectangle used without a column turns off the rule that lets a higher item on the
    // right come first.
    const Tsl::CRect area = column != nullptr ? column->GetRect() : Tsl::CRect();
    COrderFinderAbstract(section.GetPage(), isRightToLeft, area, group).FindOrder();
    for (const COrderElement& element : group) {
        for (CBriefPageElement* member : element.members) {
            pageOrder.Add(member);
        }
    }
    // All ordinary frames of a group stand at the same place in the flow, so the anchor is
    // searched for once, and only if such a frame turns up.
    std::optional<CAnchor> ordinaryAnchor;
    for (const COrderElement& element : group) {
        if (element.sourceFrame == nullptr) {
            continue;
        }
        frames.Add(element.sourceFrame);
        if (element.sourceFrame->GetFloatKind() == FloatKind::Ordinary && !ordinaryAnchor) {
            ordinaryAnchor = MakeFrameAnchor(anchorIndex);
        }
        AnchorFrame(*element.sourceFrame, ordinaryAnchor.value_or(CAnchor()));
    }
}

void COrderFinderInColumn::AnchorFrame(CLumoraFrame& frame, const CAnchor& ordinaryAnchor) const
{
    // An ordinary frame takes the anchor found here. A frame of another kind keeps the line it
    // already has and only learns whether it is read before or after that line's paragraph;
    // without a line it is marked as not after.
    const FloatKind kind = frame.GetFloatKind();
    TSL_ASSERT(!(needsLogicalStructure && kind == FloatKind::Unset));
    if (kind == FloatKind::Ordinary) {
        frame.SetAnchor(ordinaryAnchor.columnIndex, ordinaryAnchor.line, 0, ordinaryAnchor.isAfter);
    } else if (frame.GetAnchorLine() == nullptr) {
        frame.SetAfterAnchor(false);
    } else {
        const CBriefParagraph* paragraph = frame.GetAnchorLine()->GetParagraph();
        TSL_ASSERT(paragraph != nullptr);
        // An empty bounding rectangle precedes nothing, so such a frame counts as standing after
        // its paragraph.
        frame.SetAfterAnchor(!RectPrecedes(frame.GetRegion().GetBoundingRect(), paragraph->GetRect(), isRightToLeft));
    }
}

COrderFinderInColumn::CAnchor COrderFinderInColumn::MakeFrameAnchor(int anchorIndex) const
{
    CAnchor anchor;
    if (column == nullptr) {
        return anchor;
    }
    const CAnchorElement found = FindAnchorElement(anchorIndex);
    if (found.element == nullptr) {
        return anchor;
    }
    anchor.isAfter = found.isAfter;
    // The element may have been found in a neighbouring column, so the index is read from the
    // element and not from `columnIndex`.
    const CLumoraColumn* foundColumn = found.element->GetLayout().column;
    anchor.columnIndex = foundColumn != nullptr ? foundColumn->GetIndex() : NoColumn;
    const CBriefText& text = *found.element->GetText();
    TSL_ASSERT(text.GetParagraphCount() > 0);
    // A frame after the text goes to its last paragraph and one before it to its first; in both
    // cases the anchor is that paragraph's first line.
    const CBriefParagraph& paragraph = text.GetParagraph(found.isAfter ? text.GetParagraphCount() - 1 : 0);
    anchor.line = &paragraph.GetLine(0);
    return anchor;
}

COrderFinderInColumn::CAnchorElement COrderFinderInColumn::FindAnchorElement(int anchorIndex) const
{
    // The index counts the column's footnotes too, which come after its elements.
    const std::span<CBriefPageElement* const> own = column->GetElements().Span();
    // With three elements and two footnotes, an index of 4 becomes 3, so the search goes backwards
    // from the third element.
    const int index = std::min(anchorIndex, static_cast<int>(own.size()));
    if (index < static_cast<int>(own.size()) && IsAnchorCandidate(own[index])) {
        return {own[index], false};
    }
    // The nearest text before the place is preferred to a later one. For a text, a picture and a
    // text with index 1, the picture is refused and the frame is anchored after the first text.
    if (const CBriefPageElement* found = FindCandidate(own.first(index), true)) {
        return {found, true};
    }
    // The element at `index` has been refused already; the check also keeps the start of the
    // subspan within the column.
    if (index + 1 < static_cast<int>(own.size())) {
        if (const CBriefPageElement* found = FindCandidate(own.subspan(index + 1), false)) {
            return {found, false};
        }
    }
    // Later columns are searched from their start, nearest first, and then earlier ones from their
    // end, so the text found is the closest in reading order.
    const Tsl::CPointerArray<CLumoraColumn>& columns = section.GetColumns();
    for (int i = columnIndex + 1; i < columns.Size(); ++i) {
        if (const CBriefPageElement* found = FindCandidate(columns[i]->GetElements().Span(), false)) {
            return {found, false};
        }
    }
    for (int i = columnIndex - 1; i >= 0; --i) {
        if (const CBriefPageElement* found = FindCandidate(columns[i]->GetElements().Span(), true)) {
            return {found, true};
        }
    }
    return {};
}

} // namespace Lumora
