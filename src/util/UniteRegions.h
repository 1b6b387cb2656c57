#pragma once

#include "hostapi/image/Region.h"

namespace Lumora {

/// A new region that covers both. Regions that lie apart are joined by a bridge between their facing edges, which
/// stays within their common bounding rectangle.
Tsl::CPtr<Image::IRegion> UniteHostRegions(const Image::IRegion& first, const Image::IRegion& second);

} // namespace Lumora
