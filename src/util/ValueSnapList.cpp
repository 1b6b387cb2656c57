/*
 * Replaces a positive integer by its nearer neighbour in an ascending list of known values, or
 * inserts it there when that neighbour is not close.
 */
#include "util/ValueSnapList.h"

#include "tessil/Errors.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Lumora {

CValueSnapList::CValueSnapList(int toleranceDivisor) : toleranceDivisor(toleranceDivisor)
{
    TSL_ASSERT(toleranceDivisor > 0);
}

int CValueSnapList::FindOrAdd(int value)
{
    if (value < 1) {
        return 0;
    }
    const int above = static_cast<int>(std::ranges::upper_bound(knownValues, value) - knownValues.begin());
    if (!knownValues.IsEmpty()) {
        // Past either end both indices are clamped to the same element.
        const int smaller = knownValues[std::max(above - 1, 0)];
        const int larger = knownValues[std::min(above, knownValues.Size() - 1)];
        // A tie goes to the larger.
        const int nearest = std::abs(value - smaller) < std::abs(larger - value) ? smaller : larger;
        if (AreClose(value, nearest)) {
            return nearest;
        }
    }
    knownValues.InsertAt(value, above);
    return value;
}

bool CValueSnapList::AreClose(int first, int second) const
{
    // Multiplied out to avoid rounding: with a divisor of 10, 100 and 110 are close (200 against
    // 210), 100 and 111 are not (220 against 211).
    return std::int64_t{std::abs(first - second)} * 2 * toleranceDivisor <= std::int64_t{first} + second;
}

} // namespace Lumora
