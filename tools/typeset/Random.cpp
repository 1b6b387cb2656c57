/*
 * Maps raw bits and uniform fractions to whole numbers within inclusive bounds.
 */
#include "tools/typeset/Random.h"

#include <algorithm>

namespace Typeset {

int CRandom::Between(int first, int last)
{
    const auto count = static_cast<std::uint64_t>(std::max(last - first, 0)) + 1;
    return first + static_cast<int>(Next() % count);
}

int CRandom::MostlyLow(int first, int last)
{
    const double share = Uniform(0, 1);
    // Squaring favours low values: from 0 to 9, a share of 0.5 gives 2.
    return first + static_cast<int>(share * share * (last - first + 1));
}

} // namespace Typeset
