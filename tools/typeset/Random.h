#pragma once

#include "kelpa/dnn/Random.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace Typeset {

/// Random choices that are the same for one seed on every platform, which the standard distributions are not.
/// Draw at most once in an expression whose order of evaluation is open, such as a sum or a list of arguments.
class CRandom {
public:
    explicit CRandom(std::uint64_t seed) : bits(seed) {}

    /// Both ends are included.
    int Between(int first, int last);
    double Uniform(double from, double to) { return bits.Uniform(from, to); }
    bool Chance(double probability) { return Uniform(0, 1) < probability; }
    /// Like Between, but the lower a value the likelier it is.
    int MostlyLow(int first, int last);

    template<class Items>
    const auto& Pick(const Items& items)
    {
        return std::data(items)[Between(0, static_cast<int>(std::size(items)) - 1)];
    }

    template<class T>
    T OneOf(std::initializer_list<T> items)
    {
        return Pick(items);
    }

    /// Takes pairs of a value and its weight.
    template<class T>
    T Weighted(std::initializer_list<std::pair<T, double>> choices)
    {
        double total = 0;
        for (const auto& choice : choices) {
            total += choice.second;
        }
        double rest = Uniform(0, total);
        for (const auto& [value, weight] : choices) {
            rest -= weight;
            if (rest < 0) {
                return value;
            }
        }
        return choices.begin()->first;
    }

    /// A sequence of its own, so that what is drawn from one does not disturb the other.
    CRandom Fork() { return CRandom(Next()); }

    /// 64 random bits.
    std::uint64_t Next() { return bits.Next(); }

private:
    Kelpa::CRandom bits;
};

} // namespace Typeset
