#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Object.h"

#include <string_view>

namespace Image {

enum class ColorDepth { BlackAndWhite, Gray, Color };

/// The darkest ink and the lightest paper of an image, where they were measured.
struct CDynamicRange {
    CColor blackPoint;
    CColor whitePoint;

    bool IsKnown() const { return blackPoint != UndefinedColor && whitePoint != UndefinedColor; }
};

/// What the host measured on a page's image. The library never reads a pixel.
struct CPageImage {
    ColorDepth depth = ColorDepth::BlackAndWhite;
    CColor paperColor = WhiteColor;
    CDynamicRange dynamicRange;
};

/// A colour found on an image.
struct CColorSample {
    CColor color;
    /// 255 less the colour's luma.
    int darkness = 0;
    bool isLight = false;
};

class IImageTransformationServices : public virtual Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Image.ImageTransformationServices";

    /// The colour as it would be on an image that reached from black to white. The range must be known.
    virtual CColor CorrectDynamicRange(const CColorSample& sample, const CDynamicRange& range) const = 0;
};

} // namespace Image
