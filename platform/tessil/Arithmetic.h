#pragma once

#include <climits>
#include <cstdint>

namespace Tsl {

/// The quotient rounded towards minus infinity. Here and below the divisor is not zero.
constexpr std::int64_t DivideFloor(std::int64_t dividend, std::int64_t divisor)
{
    const bool roundedUp = dividend % divisor != 0 && (dividend < 0) != (divisor < 0);
    return dividend / divisor - (roundedUp ? 1 : 0);
}

constexpr std::int64_t DivideCeil(std::int64_t dividend, std::int64_t divisor)
{
    return -DivideFloor(-dividend, divisor);
}

/// The nearest integer to the quotient, halves away from zero.
constexpr std::int64_t DivideRoundAwayFromZero(std::int64_t dividend, std::int64_t divisor)
{
    const std::int64_t half = (divisor < 0 ? -divisor : divisor) / 2;
    return (dividend < 0 ? dividend - half : dividend + half) / divisor;
}

/// value × numerator / denominator with a 64-bit product, halves away from zero.
/// Gives -1 when the denominator is zero or the result does not fit.
constexpr int MulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0) {
        return -1;
    }
    const std::int64_t result = DivideRoundAwayFromZero(std::int64_t{value} * numerator, denominator);
    return result < INT_MIN || result > INT_MAX ? -1 : static_cast<int>(result);
}

} // namespace Tsl
