/*
 * Keeps running weighted sums of the clamped relative deviations and of their squares, so that a
 * mean and a variance come out at the end without any pair being stored.
 */
#include "fonts/detection/FSDeviationAccumulator.h"

#include "tessil/Errors.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// Less weight than this is none.
constexpr double NoWeight = 1e-6;

} // namespace

CFSDeviationAccumulator::CFSDeviationAccumulator(double scale, double limit) : scale(scale), limit(limit)
{
    TSL_ASSERT(scale > 0);
}

void CFSDeviationAccumulator::Add(double measured, double expected, double weight)
{
    // With scale 10 and limit 0.2, a measured 15 against an expected 10 deviates by 0.5 and is
    // held to 0.2.
    const double deviation = std::clamp((measured - expected) / std::max(scale, expected), -limit, limit);
    weightSum += weight;
    deviationSum += deviation * weight;
    squareSum += deviation * deviation * weight;
}

double CFSDeviationAccumulator::Score(double meanTolerance, double deviationTolerance) const
{
    if (std::abs(weightSum) < NoWeight) {
        return 0;
    }
    const double mean = deviationSum / weightSum;
    const double variance = squareSum / weightSum - mean * mean;
    // A mean as large as its tolerance uses up the whole score by itself, and so does a spread as
    // large as its own.
    return std::max(
        1 - mean * mean / (meanTolerance * meanTolerance) - variance / (deviationTolerance * deviationTolerance), 0.0);
}

} // namespace Lumora
