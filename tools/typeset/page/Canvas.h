#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Geometry.h"

#include <memory>
#include <string>

struct Pix;

namespace Typeset {

/// An image to paint on, white at first. What falls outside it is ignored.
class CCanvas {
public:
    enum class Palette { Gray, Color };

    CCanvas(Tsl::CSize size, int resolution, Palette palette);

    void Fill(const Tsl::CRect& box, Image::CColor color);
    /// The opacity is out of 255.
    void Blend(Tsl::CPoint point, Image::CColor color, int opacity);
    void Blur();
    /// Leaves only black and white; nothing can be painted afterwards.
    void Binarize();
    void Write(const std::string& path) const;

private:
    struct CRelease {
        void operator()(Pix* image) const;
    };

    Tsl::CRect bounds;
    Palette palette;
    std::unique_ptr<Pix, CRelease> image;

    void Replace(Pix* newImage);
};

} // namespace Typeset
