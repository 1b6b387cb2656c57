#pragma once

#include "hostapi/image/Region.h"

namespace Lumora {

/// It is an internal error for the object to be anything but a region.
Image::IRegion& CheckedCastToImageRegion(Tsl::IObject& object);

/// A new region of the host that holds the rectangle; by default an empty one.
Tsl::CPtr<Image::IRegion> CreateImageRegion(const Tsl::CRect& rect = {});

/// A region of pixels in 1/7200 inch, as the host's page structure wants it. No part of it is lost to rounding.
Tsl::CPtr<Image::IRegion> CreateHostRegion(const Image::IRegion& pixels, int resolution);

} // namespace Lumora
