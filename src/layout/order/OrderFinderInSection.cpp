/*
 * Puts the contents of one section into the page order. The reading direction is settled first,
 * since all later steps use it. Then the members of each frame are sorted, and frames and special
 * elements become floating items that are dealt out to the columns, each of which merges its share
 * into its own flow. The columns append to the same two lists, one of page elements and one of
 * frames, so they have to be handled in index order. Footnotes of the section follow, and the
 * collected frame order is written back.
 */
#include "layout/order/OrderFinderInSection.h"

#include "layout/order/OrderFinderAbstract.h"
#include "layout/order/OrderFinderInColumn.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FootNoteContent.h"
#include "pagemodel/results/LumoraSection.h"

namespace Lumora {

namespace {

// The shared width of the two, or 0.
int HorizontalOverlap(const Tsl::CRect& a, const Tsl::CRect& b)
{
    return std::max(a.HorizontalOverlap(b), 0);
}

} // namespace

COrderFinderInSection::COrderFinderInSection(CLumoraSection& section, Tsl::CArray<CBriefPageElement*> specialElements,
                                             Tsl::CArray<CBriefPageElement*>& pageOrder, bool needsLogicalStructure)
    : section(section),
      specialElements(std::move(specialElements)),
      pageOrder(pageOrder),
      needsLogicalStructure(needsLogicalStructure)
{
}

void COrderFinderInSection::FindOrder()
{
    isRightToLeft = IsRightToLeft();
    // This has to come before OrderContent, which copies the members of each frame in the order of
    // its bindings and passes them on to the page order.
    for (CLumoraFrame* frame : section.GetFrames()) {
        OrderFrameMembers(*frame);
    }
    OrderContent();
    for (const IFootNoteContent* footnote : section.GetFootnotes()) {
        pageOrder.Add(&footnote->GetFirstContentBlock());
    }
    // The list replaces the order of the section's frames, so a frame lost or emitted twice on the
    // way through the columns would damage it.
    TSL_ASSERT(frames.Size() == section.GetFrames().Size());
    section.SetFramesOrder(frames.Span());
}

bool COrderFinderInSection::IsRightToLeft() const
{
    // The section's own flag settles the matter; the letters are counted only without it.
    if (section.IsRightToLeft()) {
        return true;
    }
    // Vertical lines are read from the right.
    int rightToLeft = 0;
    int leftToRight = 0;
    for (const CBriefPageElement* element : section.GetElements()) {
        const CBriefText* text = element->GetText();
        if (text == nullptr) {
            continue;
        }
        const bool isVertical = text->GetOrientation().direction == DocumentProcessing::WritingDirection::Vertical;
        (isVertical ? rightToLeft : leftToRight) += text->GetLetterCount();
    }
    // A tie, including a section without any text, is read from the left.
    return rightToLeft > leftToRight;
}

void COrderFinderInSection::OrderFrameMembers(CLumoraFrame& frame) const
{
    Tsl::CArray<COrderElement> members;
    for (CPageElementPrimaryResult* binding : frame.GetBindings()) {
        members.AddNew(binding->GetElement(), binding);
    }
    const int count = members.Size();
    // The empty area means that within a frame an item on the right does not come first merely
    // because its top is higher.
    COrderFinderAbstract(section.GetPage(), isRightToLeft, {}, members).FindOrder();
    TSL_ASSERT(members.Size() == count);
    // The sorted items lead back to their bindings, which is why each was created with one; the
    // frame is reordered by bindings, not by elements.
    Tsl::CArray<CPageElementPrimaryResult*> order;
    for (const COrderElement& member : members) {
        TSL_ASSERT(member.binding != nullptr);
        order.Add(member.binding);
    }
    frame.SetBindingsOrder(order.Span());
}

void COrderFinderInSection::OrderContent()
{
    Tsl::CArray<COrderElement> floating;
    for (CLumoraFrame* frame : section.GetFrames()) {
        floating.AddNew(*frame);
    }
    for (CBriefPageElement* element : specialElements) {
        floating.AddNew(*element);
    }
    const int columnCount = section.GetColumns().Size();
    // Without columns the floating items are the whole content, so they are ordered together as
    // one group.
    if (columnCount == 0) {
        COrderFinderInColumn(section, isRightToLeft, COrderFinderInColumn::NoColumn, floating, frames, pageOrder,
                             needsLogicalStructure)
            .FindOrder();
        return;
    }
    Tsl::CArray<Tsl::CArray<COrderElement>> byColumn(columnCount);
    // Each item goes to exactly one column, so it is emitted once. The order within a share does
    // not matter much yet, as the column sorts it.
    for (COrderElement& element : floating) {
        const int index = FindColumn(element);
        TSL_ASSERT(0 <= index && index < columnCount);
        byColumn[index].Add(std::move(element));
    }
    for (int i = 0; i < columnCount; ++i) {
        COrderFinderInColumn(section, isRightToLeft, i, byColumn[i], frames, pageOrder, needsLogicalStructure)
            .FindOrder();
    }
}

int COrderFinderInSection::FindColumn(const COrderElement& element) const
{
    const Tsl::CPointerArray<CLumoraColumn>& columns = section.GetColumns();
    const int count = columns.Size();
    TSL_ASSERT(count > 0);
    if (count == 1) {
        return 0;
    }
    // Mirrored, columns stored from the right follow the rules of columns stored from the left.
    const auto oriented = [&](const Tsl::CRect& rect) { return isRightToLeft ? Mirrored(rect) : rect; };
    Tsl::CRect united;
    for (const CLumoraColumn* column : columns) {
        united |= oriented(column->GetRect());
    }
    const Tsl::CRect rect = oriented(element.rect);
    // Items outside the box around all columns go to an end of the flow: above or before it to the
    // first column, below or behind it to the last. The vertical tests come first, so an item
    // above the last column still goes to the first.
    if (rect.bottom <= united.top) {
        return 0;
    }
    if (rect.top >= united.bottom) {
        return count - 1;
    }
    if (rect.right <= united.left) {
        return 0;
    }
    if (rect.left >= united.right) {
        return count - 1;
    }
    for (int i = 0; i + 1 < count; ++i) {
        const Tsl::CRect current = oriented(columns[i]->GetRect());
        const Tsl::CRect next = oriented(columns[i + 1]->GetRect());
        // Earlier rounds have passed over the columns before this one, so an item that starts no
        // further in than this column belongs here, however far it reaches across the next.
        if (rect.left <= current.left) {
            return i;
        }
        const int overlap = HorizontalOverlap(rect, current);
        if (overlap > 0) {
            // The current column keeps the item if it covers more than half as much of it as the
            // next one does. Widths of 30 and 50 give 60 against 50 and the item stays; 20 and 50
            // give 40 and it moves on.
            return 2 * overlap > HorizontalOverlap(rect, next) ? i : i + 1;
        }
        const int gapLeft = rect.left - current.right;
        const int gapRight = next.left - rect.right;
        // If this fails, the item reaches past the start of the next column, and the next round
        // judges it there.
        if (gapLeft >= 0 && gapRight >= 0) {
            // The column whose edge is farther takes it.
            return gapLeft <= gapRight ? i + 1 : i;
        }
    }
    return count - 1;
}

} // namespace Lumora
