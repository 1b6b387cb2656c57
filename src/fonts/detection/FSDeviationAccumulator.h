#pragma once

namespace Lumora {

/// Sums the weighed relative deviations of measured lengths from those that a candidate font predicts, and scores
/// how well the prediction holds: by the mean deviation and by its spread, each against its own tolerance.
class CFSDeviationAccumulator {
public:
    /// A deviation is taken relative to the larger of the predicted length and `scale`, which must be positive, and
    /// is held within `limit` either way, so that one wild pair cannot outweigh the rest.
    CFSDeviationAccumulator(double scale, double limit);

    void Add(double measured, double expected, double weight);
    /// From 1 for a perfect prediction down to 0; 0 when nothing of weight was added.
    double Score(double meanTolerance, double deviationTolerance) const;

private:
    double scale;
    double limit;
    double weightSum = 0;
    double deviationSum = 0;
    double squareSum = 0;
};

} // namespace Lumora
