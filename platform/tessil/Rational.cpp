#include "tessil/Rational.h"

#include <algorithm>
#include <cmath>

namespace Tsl {

namespace {

// Builds the convergents of a non-negative continued fraction for as long as both of their parts fit 32 bits.
class CConvergents {
public:
    // Returns false when the term was too large; the value is then the best one that fits.
    bool AddTerm(std::uint64_t term)
    {
        const std::uint64_t largestTerm = std::min(LargestFactor(current.numerator, previous.numerator),
                                                   LargestFactor(current.denominator, previous.denominator));
        if (term <= largestTerm) {
            Advance(term);
            return true;
        }
        // A shortened term beats the last convergent only when more than half of it is left.
        if (current.denominator == 0 || largestTerm > term / 2) {
            Advance(largestTerm);
        }
        return false;
    }

    rational Value() const
    {
        return {static_cast<std::int64_t>(current.numerator), static_cast<std::int64_t>(current.denominator)};
    }

private:
    struct CFraction {
        std::uint64_t numerator;
        std::uint64_t denominator;
    };

    static std::uint64_t LargestFactor(std::uint64_t step, std::uint64_t base)
    {
        return step == 0 ? UINT64_MAX : (INT_MAX - base) / step;
    }

    void Advance(std::uint64_t term)
    {
        const CFraction next{term * current.numerator + previous.numerator,
                             term * current.denominator + previous.denominator};
        previous = current;
        current = next;
    }

    CFraction previous{0, 1};
    CFraction current{1, 0};
};

} // namespace

rational rational::FromDouble(double value, double precision)
{
    TSL_ASSERT(!std::isnan(value));
    constexpr double TermLimit = 1e18;
    const double magnitude = std::abs(value);
    CConvergents convergents;
    for (double rest = magnitude;;) {
        const double term = std::floor(std::min(rest, TermLimit));
        const bool fits = convergents.AddTerm(static_cast<std::uint64_t>(term));
        if (!fits || rest == term || std::abs(convergents.Value().ToDouble() - magnitude) <= precision) {
            break;
        }
        rest = 1 / (rest - term);
    }
    return value < 0 ? -convergents.Value() : convergents.Value();
}

rational rational::Approximate(std::int64_t dividend, std::int64_t divisor)
{
    std::uint64_t upper = dividend < 0 ? -static_cast<std::uint64_t>(dividend) : dividend;
    std::uint64_t lower = divisor;
    CConvergents convergents;
    while (lower != 0 && convergents.AddTerm(upper / lower)) {
        upper %= lower;
        std::swap(upper, lower);
    }
    return dividend < 0 ? -convergents.Value() : convergents.Value();
}

} // namespace Tsl
