/*
 * Checks the integer arithmetic, fractions and rectangles at the edges of their ranges. Fractions
 * are exact as long as numerator and denominator fit an int, and are approximated or clamped
 * beyond that. Rectangles exclude their right and bottom edges, and one without width or height
 * counts as empty.
 */
#include "tessil/Arithmetic.h"
#include "tessil/Geometry.h"
#include "tessil/Rational.h"

#include <gtest/gtest.h>

#include <random>

namespace Tsl {
namespace {

TEST(MulDiv, RoundsHalvesAwayFromZeroAndGivesMinusOneOnFailure)
{
    const struct {
        // The last two rows differ in the result, not the product: both products exceed an int,
        // but INT_MAX * 7200 / 7200 fits again, while INT_MAX * 2 does not and gives -1.
        int value, numerator, denominator, expected;
    } cases[] = {{5, 1, 2, 3}, {-5, 1, 2, -3}, {5, 1, -2, -3},      {-5, 1, -2, 3},
                 {4, 1, 3, 1}, {5, 1, 0, -1},  {INT_MAX, 2, 1, -1}, {INT_MAX, 7200, 7200, INT_MAX}};
    for (const auto& [value, numerator, denominator, expected] : cases) {
        EXPECT_EQ(MulDiv(value, numerator, denominator), expected) << value << '*' << numerator << '/' << denominator;
    }
}

TEST(Rational, IsReducedAndComparedExactly)
{
    // The sign moves to the numerator, so the denominator stays positive.
    EXPECT_EQ(rational(6, -4).Numerator(), -3);
    EXPECT_EQ(rational(6, -4).Denominator(), 2);
    EXPECT_EQ(rational(1, 6) + rational(1, 3), rational(1, 2));
    EXPECT_EQ(rational(INT_MAX, 3) * rational(3, INT_MAX), 1);
    // The two differ by about 2e-19, which a comparison through double would miss.
    EXPECT_LT(rational(INT_MAX - 2, INT_MAX - 1), rational(INT_MAX - 1, INT_MAX));
    EXPECT_THROW(rational(1) / 0, CInternalError);
}

TEST(Rational, RoundsInEachOfItsWays)
{
    const struct {
        rational value;
        // Only negative halves tell the last two columns apart: -5/2 gives -2 when halves go up
        // and -3 when they go away from zero.
        int floor, ceil, halfUp, halfAway;
    } cases[] = {{{5, 2}, 2, 3, 3, 3}, {{-5, 2}, -3, -2, -2, -3}, {{-5, 3}, -2, -1, -2, -2}, {{4, 3}, 1, 2, 1, 1}};
    for (const auto& [value, floor, ceil, halfUp, halfAway] : cases) {
        SCOPED_TRACE(value.ToDouble());
        EXPECT_EQ(value.Floor(), floor);
        EXPECT_EQ(value.Ceil(), ceil);
        EXPECT_EQ(value.Round(), halfUp);
        EXPECT_EQ(value.RoundAwayFromZero(), halfAway);
    }
    // The exact product is about 49'999'999'976.7, beyond the range of an int.
    EXPECT_EQ(rational(INT_MAX - 1, INT_MAX).MultiplyFloor(50'000'000'000), 49'999'999'976);
    EXPECT_EQ(rational(1, 2).MultiplyRound(-5'000'000'001), -2'500'000'000);
}

TEST(Rational, ApproximatesWhatDoesNotFit)
{
    std::mt19937 random(1);
    rational sum;
    double expected = 0;
    for (int i = 0; i < 1000; ++i) {
        // Numerators run from -900 to 1099 over denominators up to 100000, so the exact sum soon
        // stops fitting and the error of many approximations is tested.
        const rational term(static_cast<int>(random() % 2000) - 900, 1 + random() % 100000);
        sum += term;
        expected += term.ToDouble();
    }
    EXPECT_NEAR(sum.ToDouble(), expected, 1e-9);
    EXPECT_EQ(rational(INT_MAX) - rational(1, 3), INT_MAX);
    // Overflow stops at -INT_MAX, not at INT_MIN.
    EXPECT_EQ(rational(INT_MAX) * -3, -INT_MAX);
    EXPECT_EQ(rational(1, INT_MAX) / 1000, 0);
}

TEST(Rational, TakesADoubleWithinThePrecision)
{
    EXPECT_EQ(rational::FromDouble(0.7), rational(7, 10));
    // 355/113 is off by about 3e-7, which the default precision accepts; a precision of 0 below
    // demands the closest fraction.
    EXPECT_EQ(rational::FromDouble(-3.14159265), rational(-355, 113));
    EXPECT_EQ(rational::FromDouble(1e-9), 0);
    EXPECT_EQ(rational::FromDouble(1e30), INT_MAX);
    EXPECT_NEAR(rational::FromDouble(2.0626654574445356, 0).ToDouble(), 2.0626654574445356, 1e-15);
}

TEST(Rect, IsHalfOpenAndTreatsEmptyRectanglesAsNothing)
{
    const CRect square{10, 10, 20, 20};
    const CRect farLine{50, 12, 50, 90};
    EXPECT_EQ(square | farLine, square);
    EXPECT_EQ(CRect() | square, square);
    EXPECT_FALSE(square.Intersects({20, 10, 30, 20}));
    EXPECT_FALSE(square.Intersects({15, 0, 15, 30}));
    EXPECT_EQ(square & CRect(15, 0, 40, 12), CRect(15, 10, 20, 12));
    EXPECT_FALSE(square.Contains(square.BottomRight()));
    EXPECT_TRUE(square.Contains(farLine));
    // Contains accepts the line because it is empty, but this check still looks at its height, and
    // 12 to 90 leaves the square. The next line has height 12 to 18 and passes, since its empty
    // width at 50 is ignored.
    EXPECT_FALSE(square.ContainsOnBothAxes(farLine));
    EXPECT_TRUE(square.ContainsOnBothAxes({50, 12, 50, 18}));
    EXPECT_EQ(CRect(0, 0, 61200, 79200).Area(), 4'847'040'000);
}

} // namespace
} // namespace Tsl
