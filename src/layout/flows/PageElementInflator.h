#pragma once

#include "tessil/Geometry.h"
#include "tessil/Ptr.h"

namespace Image {
class IRegion;
}

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CBriefPageElement;

/// Grows the region of every free page element so that it covers the whole extent of its text, without reaching
/// into its neighbours or beyond the page. Regions are in image pixels; it owns nothing.
class CPageElementInflator {
public:
    /// The growth of each side of an element, in pixels, as the sides of a rectangle.
    using CGrowth = Tsl::CRect;

    /// What one element is grown with.
    struct CContext {
        CBriefPageElement& element;
        const CBriefPage& page;
        /// In PDF edit mode the text's extent is exact, and no margin is added to it.
        bool isPdfEditMode = false;
    };

    /// Inflates the free elements of every page of the batch.
    static void Inflate(CBriefLineAllocator& batch);
    /// The extent of an upright text element's paragraphs and of the ink of its lines, in pixels; empty for other
    /// elements.
    static Tsl::CRect GetTextExtent(const CContext& context);
    /// How far each side may grow: not off the page, not far, and not into the nearest element on that side.
    static CGrowth GetGrowthLimits(const CContext& context);
    /// Grows the rectangles of the element's region side by side, except where that would make one meet a neighbour
    /// that it did not meet before.
    static void ApplyGrowth(const CContext& context, const CGrowth& growth);
    /// The rectangles of the other elements that the element grown so would meet, united in a new region.
    static Tsl::CPtr<Image::IRegion> CollectNeighboursRegion(const CContext& context, const CGrowth& growth);

private:
    static void InflateElement(const CContext& context);
};

} // namespace Lumora
