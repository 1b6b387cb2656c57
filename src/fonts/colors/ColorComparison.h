#pragma once

#include "hostapi/image/Color.h"

namespace Lumora {

/// The sum of the squared differences of the channels. Neither colour may be undefined; NoColor counts as white.
int ColorDistanceSquared(Image::CColor first, Image::CColor second);

/// No channel differs by more than the tolerance, or by more than mid-tones vary within one printed colour.
bool AreColorsClose(Image::CColor first, Image::CColor second, int tolerance);

/// Black and white are grey too. The darker a colour, the more of a tint it may have.
bool IsGrayColor(Image::CColor color);

} // namespace Lumora
