/*
 * Creates the host's region objects by class name and converts pixel regions to the units of the
 * page structure, rectangle by rectangle.
 */
#include "util/ImageRegions.h"

#include "tessil/Registry.h"
#include "util/RectScaling.h"

namespace Lumora {

Image::IRegion& CheckedCastToImageRegion(Tsl::IObject& object)
{
    auto* region = dynamic_cast<Image::IRegion*>(&object);
    TSL_ASSERT(region != nullptr);
    return *region;
}

Tsl::CPtr<Image::IRegion> CreateImageRegion(const Tsl::CRect& rect)
{
    const Tsl::CPtr<Tsl::IObject> object = Tsl::DoCreateObject(Image::IRegion::ClassName);
    Image::IRegion& region = CheckedCastToImageRegion(*object);
    region.SetRect(rect);
    // The returned pointer is made before the local one is released, so the object stays alive
    // throughout.
    return &region;
}

Tsl::CPtr<Image::IRegion> CreateHostRegion(const Image::IRegion& pixels, int resolution)
{
    Tsl::CArray<Tsl::CRect> rects = pixels.GetRects();
    for (Tsl::CRect& rect : rects) {
        // KeepNonEmpty takes effect only at resolutions above UnitsPerInch, where a pixel is
        // smaller than one unit.
        rect = ScaleRect(rect, TextLayout::UnitsPerInch, resolution, TinyRect::KeepNonEmpty);
    }
    Tsl::CPtr<Image::IRegion> region = CreateImageRegion();
    region->SetRects(rects);
    return region;
}

} // namespace Lumora
