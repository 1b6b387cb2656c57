#pragma once

#include "hostapi/textlayout/Units.h"
#include "tessil/Arithmetic.h"
#include "tessil/Geometry.h"

namespace Lumora {

/// What becomes of a rectangle that shrinks to less than one unit.
enum class TinyRect { MayVanish, KeepNonEmpty };

/// Multiplies each coordinate by the fraction, with halves rounded away from zero.
Tsl::CRect ScaleRect(const Tsl::CRect& rect, int numerator, int denominator, TinyRect tinyRect = TinyRect::MayVanish);

/// A length from pixels to 1/7200 inch and back, rounded to the nearest unit.
inline int ScaleTo7200(int pixels, int resolution)
{
    return Tsl::MulDiv(pixels, TextLayout::UnitsPerInch, resolution);
}

inline int ScaleFrom7200(int units, int resolution)
{
    return Tsl::MulDiv(units, resolution, TextLayout::UnitsPerInch);
}

/// From pixels to 1/7200 inch.
inline Tsl::CRect ScaleRectTo7200(const Tsl::CRect& rect, int resolution)
{
    return ScaleRect(rect, TextLayout::UnitsPerInch, resolution);
}

} // namespace Lumora
