#pragma once

#include "hostapi/image/PageImage.h"

namespace Lumora {

/// Has the host tell what colours would be on an image that reached from black to white.
class CDynamicRangeCorrector {
public:
    /// The range must be known.
    explicit CDynamicRangeCorrector(const Image::CDynamicRange& range);

    /// NoColor is corrected as white.
    Image::CColor Correct(Image::CColor color) const;

private:
    Image::CDynamicRange range;
    Tsl::CPtr<const Image::IImageTransformationServices> services;
};

} // namespace Lumora
