#include "tools/typeset/Random.h"

#include <algorithm>

namespace Typeset {

int CRandom::Between(int first, int last)
{
    const auto count = static_cast<std::uint64_t>(std::max(last - first, 0)) + 1;
    return first + static_cast<int>(Next() % count);
}

double CRandom::Uniform(double from, double to)
{
    constexpr int MantissaBits = 53;
    const double share = static_cast<double>(Next() >> (64 - MantissaBits)) / static_cast<double>(1ULL << MantissaBits);
    return from + (to - from) * share;
}

int CRandom::MostlyLow(int first, int last)
{
    const double share = Uniform(0, 1);
    return first + static_cast<int>(share * share * (last - first + 1));
}

// SplitMix64.
std::uint64_t CRandom::Next()
{
    state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace Typeset
