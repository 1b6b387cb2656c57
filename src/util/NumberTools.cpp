/*
 * Computes the relative difference of two counts in 64 bits, so that neither sum nor doubling
 * overflows: 30 and 10 give 40 / 40 = 1.
 */
#include "util/NumberTools.h"

#include "tessil/Errors.h"

namespace Lumora {

float SafeRatio(int first, int second)
{
    TSL_ASSERT(first >= 0 && second >= 0);
    const std::int64_t sum = std::int64_t{first} + second;
    const std::int64_t doubleDifference = 2 * (std::int64_t{first} - second);
    return sum == 0 ? 0.F : static_cast<float>(doubleDifference) / static_cast<float>(sum);
}

} // namespace Lumora
