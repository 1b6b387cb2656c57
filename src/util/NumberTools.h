#pragma once

#include "tessil/Arithmetic.h"
#include "util/Units.h"

#include <cmath>
#include <concepts>
#include <cstdint>

namespace Lumora {

/// The quotient for a mean of integers: halves go away from zero. The divisor must not be zero.
constexpr int RoundDiv(std::int64_t dividend, std::int64_t divisor)
{
    return static_cast<int>(Tsl::DivideRoundAwayFromZero(dividend, divisor));
}

/// The nearest whole number: halves go away from zero. The value must fit an int.
inline int RoundToInt(double value)
{
    return static_cast<int>(std::lround(value));
}

/// The nearest value that an int holds.
constexpr int ClampToInt(std::int64_t value)
{
    return static_cast<int>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

/// The largest multiple of the step that is not above the value. The step must be positive.
constexpr int FloorToMultiple(int value, int step)
{
    return value >= 0 ? value / step * step : -((-value + step - 1) / step * step);
}

/// The quotient in single precision; a whole below 1 counts as 1.
constexpr float ShareOf(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole > 1 ? whole : 1);
}

/// Two non-negative measures agree within a share of their sum: `tolerance` times their difference is at most it.
constexpr bool AgreeWithinShareOfSum(int first, int second, int tolerance)
{
    const std::int64_t difference = first > second ? std::int64_t{first} - second : std::int64_t{second} - first;
    return difference * tolerance <= std::int64_t{first} + second;
}

/// The quotient in single precision, or the dividend itself where the divisor is 0.
constexpr float QuotientOrDividend(float dividend, float divisor)
{
    return divisor != 0 ? dividend / divisor : dividend;
}

/// The same for counts and lengths.
template<std::integral Number>
constexpr float QuotientOrDividend(Number dividend, Number divisor)
{
    return QuotientOrDividend(static_cast<float>(dividend), static_cast<float>(divisor));
}

/// The difference of two counts relative to their mean, from -2 to 2; 0 when both are 0.
float SafeRatio(int first, int second);

} // namespace Lumora
