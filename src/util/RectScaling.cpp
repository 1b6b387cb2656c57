/*
 * Scales the edges of a rectangle one by one, so edges that coincide before scaling still coincide
 * afterwards unless KeepNonEmpty widens a rectangle.
 */
#include "util/RectScaling.h"

#include "tessil/Arithmetic.h"

#include <algorithm>

namespace Lumora {

Tsl::CRect ScaleRect(const Tsl::CRect& rect, int numerator, int denominator, TinyRect tinyRect)
{
    const auto scale = [&](int coordinate) { return Tsl::MulDiv(coordinate, numerator, denominator); };
    Tsl::CRect scaled(scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom));
    const bool shrinks = 0 < numerator && numerator < denominator;
    if (tinyRect == TinyRect::KeepNonEmpty && shrinks && !rect.IsEmpty()) {
        // Halving the span from 1 to 2 rounds both edges to 1, so the right edge moves to 2.
        scaled.right = std::max(scaled.right, scaled.left + 1);
        scaled.bottom = std::max(scaled.bottom, scaled.top + 1);
    }
    return scaled;
}

} // namespace Lumora
