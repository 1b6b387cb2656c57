#pragma once

#include <cstdint>

namespace Kelpa {

/// A random generator that gives the same numbers for the same seed on every platform (SplitMix64).
class CRandom {
public:
    explicit CRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    /// A number in [min, max).
    double Uniform(double min, double max) { return min + (max - min) * (static_cast<double>(Next() >> 11) * 0x1p-53); }

private:
    std::uint64_t state;
};

} // namespace Kelpa
