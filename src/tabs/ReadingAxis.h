#pragma once

#include "tessil/Geometry.h"

namespace Lumora {

/// The stretch of a line that something takes up, in positions of a CReadingAxis.
struct CExtent {
    int start = 0;
    int end = 0;

    int Center() const { return (start + end) / 2; }
};

/// Measures a text along its lines: a position is the number of pixels from the side of the block where they start.
/// What is written in positions holds for both directions of writing.
class CReadingAxis {
public:
    CReadingAxis(const Tsl::CRect& block, bool isRightToLeft)
        : origin(isRightToLeft ? block.right : block.left), isRightToLeft(isRightToLeft)
    {
    }

    bool IsRightToLeft() const { return isRightToLeft; }

    /// Both work in the upright frame of the text.
    CExtent GetExtent(const Tsl::CRect& rect) const
    {
        return isRightToLeft ? CExtent{origin - rect.right, origin - rect.left}
                             : CExtent{rect.left - origin, rect.right - origin};
    }
    int ToX(int position) const { return isRightToLeft ? origin - position : origin + position; }

private:
    int origin;
    bool isRightToLeft;
};

} // namespace Lumora
