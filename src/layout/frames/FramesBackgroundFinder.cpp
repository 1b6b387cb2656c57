/*
 * Matches each member of each frame with the page's background blocks, passing over pictures, and
 * takes the colour of those behind it. A block that meets no other element is merged into the
 * regions of the member and the frame and deleted from the page's list. Members are handled one
 * after another on that same list, so later ones see only the blocks that earlier ones left.
 */
#include "layout/frames/FramesBackgroundFinder.h"

#include "hostapi/image/Region.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PagePrimaryStructure.h"

#include <algorithm>

namespace Lumora {

void CFramesBackgroundFinder::ProcessPage(CBriefPage& page)
{
    CPagePrimaryStructure* structure = page.GetPrimaryStructure();
    TSL_ASSERT(structure != nullptr);
    for (CLumoraSection* section : structure->GetSections()) {
        TSL_ASSERT(section != nullptr);
        for (CLumoraFrame* frame : section->GetFrames()) {
            TSL_ASSERT(frame != nullptr);
            for (CPageElementPrimaryResult* binding : frame->GetBindings()) {
                ProcessFramesBackground(page, *frame, *binding);
            }
        }
    }
}

// The backgrounds are tried from the last, so that of two behind one member the first in page order has the last
// word on its colour.
void CFramesBackgroundFinder::ProcessFramesBackground(CBriefPage& page, CLumoraFrame& frame,
                                                      CPageElementPrimaryResult& binding)
{
    Tsl::CPointerArray<CBriefBackgroundBlock>& backgrounds = page.GetBackgroundBlocks();
    // Going backwards also keeps the index valid, since DeleteAt shifts only entries already
    // visited.
    for (int index = backgrounds.Size() - 1; index >= 0; --index) {
        const CBriefBackgroundBlock& background = *backgrounds[index];
        if (background.isPicture || !LiesBehind(background, binding)) {
            continue;
        }
        // The colour is taken even from a shared block, which then stays in the list for the other
        // elements.
        binding.SetBackgroundColor(background.color);
        if (IsSharedWithOtherElement(page, binding.GetElement(), background.region->GetBoundingRect())) {
            continue;
        }
        // From here LiesBehind measures the grown region in its first test, so a later block that
        // does not cover the grown bounds can match only through the element's own shape.
        binding.GetRegion().Add(*background.region);
        frame.AddToRegion(*background.region);
        backgrounds.DeleteAt(index);
    }
}

bool CFramesBackgroundFinder::LiesBehind(const CBriefBackgroundBlock& background,
                                         const CPageElementPrimaryResult& binding)
{
    const Image::IRegion& region = *background.region;
    if (region.Contains(binding.GetRegion().GetBoundingRect())) {
        return true;
    }
    const Tsl::CRect bounds = region.GetBoundingRect();
    const CBriefPageElement& element = binding.GetElement();
    // Second chance for a block that misses a corner of the bounding rectangle but still covers
    // the element's exact region. The element's members must then lie within the block's bounds
    // too; with no members that holds at once.
    if (!bounds.Contains(element.GetRect()) || !region.Contains(element.GetRegion())) {
        return false;
    }
    const Tsl::CArray<CBriefPageElement*>& members = element.GetLayout().members;
    return std::all_of(members.begin(), members.end(),
                       [&](const CBriefPageElement* member) { return bounds.Contains(member->GetRect()); });
}

bool CFramesBackgroundFinder::IsSharedWithOtherElement(const CBriefPage& page, const CBriefPageElement& member,
                                                       const Tsl::CRect& background)
{
    const std::span<CBriefPageElement* const> elements = page.GetElements();
    return std::any_of(elements.begin(), elements.end(), [&](const CBriefPageElement* element) {
        // Rectangles are compared, so an element that touches only the block's bounds, not its
        // exact region, already makes it shared.
        return element != &member && element->GetRect().Intersects(background);
    });
}

} // namespace Lumora
