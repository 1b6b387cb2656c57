#pragma once

#include "host/ocr/OcrPage.h"

namespace Host {

/// The coordinates of a page that has been turned so that one of its texts stands upright.
class CUprightFrame {
public:
    CUprightFrame(TextTop top, Tsl::CSize imageSize) : top(top), imageSize(imageSize) {}

    Tsl::CRect ToUpright(const Tsl::CRect& imageBox) const;
    Tsl::CRect ToImage(const Tsl::CRect& uprightBox) const;

    /// The whole page, upright.
    Tsl::CRect Bounds() const { return ToUpright({0, 0, imageSize.width, imageSize.height}); }

private:
    TextTop top;
    Tsl::CSize imageSize;
};

} // namespace Host
