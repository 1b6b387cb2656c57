#pragma once

#include "tessil/Arithmetic.h"

namespace TextLayout {

/// Paragraphs, tables and the page structure are measured in layout units of 1/7200 inch.
constexpr int UnitsPerInch = 7200;

/// The resolution is in dots per inch; halves are rounded away from zero.
constexpr int PixelsToUnits(int pixels, int resolution)
{
    return Tsl::MulDiv(pixels, UnitsPerInch, resolution);
}

constexpr int UnitsToPixels(int units, int resolution)
{
    return Tsl::MulDiv(units, resolution, UnitsPerInch);
}

} // namespace TextLayout
