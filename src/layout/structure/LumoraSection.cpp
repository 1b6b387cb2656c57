/*
 * Holds the elements, columns and frames of one part of a page, with a rectangle round them all,
 * and can turn its content into a single frame. Both conversions bind the elements to new frame
 * results before the old frames are deleted. That order works because a binding writes itself into
 * the element's layout when made and does not clear that entry when destroyed.
 */
#include "pagemodel/results/LumoraSection.h"

#include "hostapi/image/Region.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "util/RectScaling.h"

#include <algorithm>

namespace Lumora {

CLumoraSection::CLumoraSection(const CBriefPage& page, std::span<CBriefPageElement* const> elements, bool isRightToLeft)
    : page(page), elements(elements), isRightToLeft(isRightToLeft)
{
    RecalcRect();
}

CLumoraSection::~CLumoraSection() = default;

void CLumoraSection::RecalcRect()
{
    // Starts from an empty rectangle, so that the result can shrink as well as grow when content
    // has changed.
    rect = {};
    for (const CBriefPageElement* element : elements) {
        rect |= element->GetLayout().groupRect;
    }
    for (const CLumoraColumn* column : columns) {
        rect |= column->GetRect();
    }
    for (const CLumoraFrame* frame : frames) {
        rect |= frame->GetRegion().GetBoundingRect();
    }
    const Tsl::CRect scaled = ScaleRectTo7200(rect, page.GetResolution());
    // Keeps the scaled rectangle at least one unit wide and high: a width of 0 at left 100 gives
    // right 101.
    rect7200 = {scaled.left, scaled.top, scaled.left + std::max(scaled.Width(), 1),
                scaled.top + std::max(scaled.Height(), 1)};
}

void CLumoraSection::SetFramesOrder(std::span<CLumoraFrame* const> order)
{
    ReorderOwned(frames, order);
}

// Takes over the elements bound in the other section's frames. The other section ends without
// elements, columns and frames, as CPagePrimaryStructure::RemoveSection demands for the last two.
void CLumoraSection::AddSectionAsFrame(CLumoraSection& other)
{
    TSL_ASSERT(other.columns.IsEmpty());
    TSL_ASSERT(other.footnotes.IsEmpty());
    CLumoraFrame& frame = frames.AddNew(*this);
    frame.SetPlacement(FramePlacement::TopAndBottom);
    for (const CLumoraFrame* otherFrame : other.frames) {
        for (const CPageElementPrimaryResult* binding : otherFrame->GetBindings()) {
            elements.Add(&binding->GetElement());
            // The element is already a FrameMember, so its role stays, and its layout now points
            // to the new binding.
            frame.AddElement(Tsl::MakeOwner<CPageElementPrimaryResult>(binding->GetElement()));
        }
    }
    TSL_ASSERT(!frame.GetBindings().empty());
    RecalcRect();
    other.frames.DeleteAll();
    other.elements.DeleteAll();
}

void CLumoraSection::ConvertToSingleFrame()
{
    TSL_ASSERT(footnotes.IsEmpty());
    if (columns.IsEmpty()) {
        return;
    }
    for (const CLumoraColumn* column : columns) {
        TSL_ASSERT(column->GetFootnotes().IsEmpty());
    }
    Tsl::CPtrOwner<CLumoraFrame> frame = Tsl::MakeOwner<CLumoraFrame>(*this);
    frame->SetPlacement(FramePlacement::TopAndBottom);
    for (CBriefPageElement* element : elements) {
        CElementLayout& layout = element->GetLayout();
        TSL_ASSERT(layout.otherHolder == nullptr);
        // Must be cleared before the binding is made, since its constructor asserts that the
        // element has no column.
        layout.column = nullptr;
        layout.frameBinding = nullptr;
        frame->AddElement(Tsl::MakeOwner<CPageElementPrimaryResult>(*element));
    }
    TSL_ASSERT(!frame->GetBindings().empty());
    // Deleted only now that no element's layout points to an old column or binding.
    columns.DeleteAll();
    frames.DeleteAll();
    frames.Add(std::move(frame));
}

int CLumoraSection::GetIndexInPage() const
{
    const CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    const int index = structure->GetSections().Find(this);
    // Fails for a section that is not, or no longer, in the page's list.
    TSL_ASSERT(index != Tsl::NotFound);
    return index;
}

} // namespace Lumora
