#pragma once

#include "output/corrections/bidi/BidiChar.h"

#include <span>

namespace Lumora {

/// Resolves the categories of a paragraph in visual order, and gives every character its level.
void ResolveLevels(std::span<CBidiChar> paragraph, BidiLevel baseLevel);

/// Puts a line with resolved levels into reading order. The line break stays last.
void ReorderLine(std::span<CBidiChar> line, BidiLevel baseLevel);

} // namespace Lumora
