/*
 * Computes array capacities that grow by at least half, so that repeated appends seldom move the
 * elements.
 */
#include "tessil/Array.h"

#include <algorithm>
#include <climits>

namespace Tsl::Detail {

int GrowCapacity(int capacity, long long needed, int minStep)
{
    TSL_ASSERT(needed <= INT_MAX);
    const int step = std::max({static_cast<int>(needed) - capacity, capacity / 2, minStep});
    // Capping the step avoids overflow near INT_MAX.
    return capacity + std::min(step, INT_MAX - capacity);
}

} // namespace Tsl::Detail
