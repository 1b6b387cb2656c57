#pragma once

#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"

#include <compare>
#include <concepts>
#include <cstdint>

namespace Tsl {

namespace Detail {

template<class T>
concept WiderThanInt = (std::integral<T> && sizeof(T) > sizeof(int)) || std::floating_point<T>;

} // namespace Detail

/// An exact fraction of two 32-bit integers, in lowest terms with a positive denominator. Arithmetic runs in 64 bits;
/// a result that does not fit becomes the nearest fraction that does. Comparisons are always exact.
class rational {
public:
    constexpr rational() = default;
    constexpr rational(int value) : numerator(value) {}
    /// A zero divisor is an internal error.
    constexpr rational(std::int64_t dividend, std::int64_t divisor)
    {
        TSL_ASSERT(divisor != 0);
        const std::int64_t common = divisor < 0 ? -Gcd(dividend, divisor) : Gcd(dividend, divisor);
        dividend /= common;
        divisor /= common;
        if (dividend < INT_MIN || dividend > INT_MAX || divisor > INT_MAX) {
            *this = Approximate(dividend, divisor);
            return;
        }
        numerator = static_cast<int>(dividend);
        denominator = static_cast<int>(divisor);
    }
    /// Would be truncated silently: see `FromDouble`, and the `Multiply...` operations for 64-bit values.
    template<Detail::WiderThanInt T>
    rational(T) = delete;
    template<std::floating_point T, class U>
    rational(T, U) = delete;

    /// The first convergent of the value's continued fraction that lies within `precision` of it.
    static rational FromDouble(double value, double precision = 1e-6);

    constexpr int Numerator() const { return numerator; }
    constexpr int Denominator() const { return denominator; }
    constexpr double ToDouble() const { return static_cast<double>(numerator) / denominator; }
    constexpr float ToFloat() const { return static_cast<float>(ToDouble()); }

    constexpr int Floor() const { return static_cast<int>(MultiplyFloor(1)); }
    constexpr int Ceil() const { return static_cast<int>(DivideCeil(numerator, denominator)); }
    constexpr int Truncate() const { return numerator / denominator; }
    /// The nearest integer, halves upwards.
    constexpr int Round() const { return static_cast<int>(MultiplyRound(1)); }
    constexpr int RoundAwayFromZero() const
    {
        return static_cast<int>(DivideRoundAwayFromZero(numerator, denominator));
    }
    [[nodiscard]] constexpr rational Abs() const { return numerator < 0 ? -*this : *this; }

    /// The exact product with a 64-bit value such as an area, rounded down.
    constexpr std::int64_t MultiplyFloor(std::int64_t value) const { return MultiplyAndFloor(value, 0); }
    /// The exact product with a 64-bit value, rounded to the nearest integer, halves upwards.
    constexpr std::int64_t MultiplyRound(std::int64_t value) const { return MultiplyAndFloor(value, denominator / 2); }

    constexpr rational operator-() const { return {-Wide(numerator), denominator}; }
    friend constexpr rational operator+(rational a, rational b)
    {
        return {Wide(a.numerator) * b.denominator + Wide(b.numerator) * a.denominator,
                Wide(a.denominator) * b.denominator};
    }
    friend constexpr rational operator-(rational a, rational b)
    {
        return {Wide(a.numerator) * b.denominator - Wide(b.numerator) * a.denominator,
                Wide(a.denominator) * b.denominator};
    }
    friend constexpr rational operator*(rational a, rational b)
    {
        return {Wide(a.numerator) * b.numerator, Wide(a.denominator) * b.denominator};
    }
    friend constexpr rational operator/(rational a, rational b)
    {
        return {Wide(a.numerator) * b.denominator, Wide(a.denominator) * b.numerator};
    }
    constexpr rational& operator+=(rational other) { return *this = *this + other; }
    constexpr rational& operator-=(rational other) { return *this = *this - other; }
    constexpr rational& operator*=(rational other) { return *this = *this * other; }
    constexpr rational& operator/=(rational other) { return *this = *this / other; }

    friend constexpr bool operator==(rational a, rational b) = default;
    friend constexpr std::strong_ordering operator<=>(rational a, rational b)
    {
        return Wide(a.numerator) * b.denominator <=> Wide(b.numerator) * a.denominator;
    }

private:
    static constexpr std::int64_t Wide(int value) { return value; }
    static constexpr std::int64_t Gcd(std::int64_t a, std::int64_t b)
    {
        while (b != 0) {
            const std::int64_t rest = a % b;
            a = b;
            b = rest;
        }
        return a < 0 ? -a : a;
    }
    static rational Approximate(std::int64_t dividend, std::int64_t divisor);

    constexpr std::int64_t MultiplyAndFloor(std::int64_t value, int addend) const
    {
        // Splitting off the whole multiples of the denominator keeps the intermediate product within 64 bits.
        return value / denominator * numerator + DivideFloor(value % denominator * numerator + addend, denominator);
    }

    int numerator = 0;
    int denominator = 1;
};

} // namespace Tsl
