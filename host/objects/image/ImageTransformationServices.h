#pragma once

#include "hostapi/image/PageImage.h"

namespace Host {

/// Stretches each channel linearly between the image's black and white points.
class CImageTransformationServices final : public Image::IImageTransformationServices {
public:
    Image::CColor CorrectDynamicRange(const Image::CColorSample& sample,
                                      const Image::CDynamicRange& range) const override;
};

} // namespace Host
