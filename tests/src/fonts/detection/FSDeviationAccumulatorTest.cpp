#include "fonts/detection/FSDeviationAccumulator.h"
#include "tessil/Errors.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

TEST(FSDeviationAccumulator, ScoresAPerfectPredictionOneAndNothingZero)
{
    CFSDeviationAccumulator accumulator(10, 0.2);
    EXPECT_EQ(accumulator.Score(0.1, 0.04), 0);
    accumulator.Add(100, 100, 1);
    accumulator.Add(50, 50, 0.5);
    EXPECT_DOUBLE_EQ(accumulator.Score(0.1, 0.04), 1);
}

TEST(FSDeviationAccumulator, WeighsTheMeanAndTheSpreadOfTheDeviationsAgainstTheirTolerances)
{
    CFSDeviationAccumulator steady(10, 0.2);
    // Five per cent too long, every time: the mean alone counts.
    steady.Add(105, 100, 1);
    steady.Add(210, 200, 1);
    EXPECT_NEAR(steady.Score(0.1, 0.04), 1 - 0.25, 1e-9);

    CFSDeviationAccumulator spread(10, 0.2);
    // Two per cent either way: no mean, and a variance of 0.0004.
    spread.Add(102, 100, 1);
    spread.Add(98, 100, 1);
    EXPECT_NEAR(spread.Score(0.1, 0.04), 1 - 0.0004 / 0.0016, 1e-9);
}

TEST(FSDeviationAccumulator, HoldsADeviationWithinItsLimitAndMeasuresSmallLengthsAgainstTheScale)
{
    CFSDeviationAccumulator missing(10, 0.2);
    // A glyph that the font lacks predicts nothing: a full deviation.
    missing.Add(100, 0, 1);
    EXPECT_NEAR(missing.Score(0.3, 1), 1 - 0.04 / 0.09, 1e-9);
    CFSDeviationAccumulator small(10, 0.2);
    small.Add(3, 2, 1);
    EXPECT_NEAR(small.Score(0.2, 1), 1 - 0.01 / 0.04, 1e-9) << "relative to the scale 10, not to 2";
    EXPECT_THROW(CFSDeviationAccumulator(0, 0.2).Add(1, 1, 1), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
