#pragma once

#include "tessil/Rational.h"

namespace Lumora {

/// The length in which tabs are measured: half the letter pitch of a block. It is an exact fraction of a pixel, so
/// that errors do not add up along a line. Rounding takes halves upwards.
class CTabUnit {
public:
    explicit CTabUnit(Tsl::rational letterPitch) : pixelsPerUnit(letterPitch / 2), unitsPerPixel(1 / pixelsPerUnit) {}

    Tsl::rational InPixels() const { return pixelsPerUnit; }
    int ToPixels(Tsl::rational units) const { return (units * pixelsPerUnit).Round(); }

    int Round(int pixels) const { return static_cast<int>(unitsPerPixel.MultiplyRound(pixels)); }
    int Floor(int pixels) const { return static_cast<int>(unitsPerPixel.MultiplyFloor(pixels)); }
    int Ceil(int pixels) const { return -Floor(-pixels); }

private:
    Tsl::rational pixelsPerUnit;
    Tsl::rational unitsPerPixel;
};

} // namespace Lumora
