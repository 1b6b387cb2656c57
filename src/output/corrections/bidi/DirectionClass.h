#pragma once

#include "output/corrections/bidi/BidiChar.h"

#include <span>

namespace Lumora {

enum class DirectionClass {
    /// Nothing but European digits, signs and spaces.
    None,
    LeftToRight,
    MostlyLeftToRight,
    RightToLeft,
    MostlyRightToLeft
};

constexpr bool IsLeftToRight(DirectionClass direction)
{
    return direction == DirectionClass::LeftToRight || direction == DirectionClass::MostlyLeftToRight;
}

constexpr bool IsRightToLeft(DirectionClass direction)
{
    return direction == DirectionClass::RightToLeft || direction == DirectionClass::MostlyRightToLeft;
}

/// Which way whole lines run. They are still in visual order, with their categories unresolved.
DirectionClass GetDirectionClass(std::span<const CBidiChar> chars);

} // namespace Lumora
