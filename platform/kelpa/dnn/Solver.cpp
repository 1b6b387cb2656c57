/*
 * Applies one adaptive moment step to a parameter block, using running means of the gradient and
 * its square that the parameter itself keeps between calls.
 */
#include "kelpa/dnn/Solver.h"

#include "kelpa/dnn/Layer.h"

#include <cmath>

namespace Kelpa {

namespace {

constexpr float MeanDecay = 0.9F;
constexpr float SquaredMeanDecay = 0.999F;
constexpr float MinDeviation = 1e-8F;

} // namespace

void CDnnSolver::Step(CParameter& parameter) const
{
    parameter.meanGradient.resize(parameter.values.size());
    parameter.meanSquaredGradient.resize(parameter.values.size());

    // The running means start at zero and would be too small in the first steps.
    const auto steps = static_cast<float>(++parameter.stepCount);
    // At step 1 the means hold 0.1 of the gradient and 0.001 of its square; this scaling cancels
    // both, so a weight moves by about the learning rate.
    const float rate =
        learningRate * std::sqrt(1 - std::pow(SquaredMeanDecay, steps)) / (1 - std::pow(MeanDecay, steps));

    for (size_t i = 0; i < parameter.values.size(); ++i) {
        const float gradient = parameter.gradient[i];
        float& mean = parameter.meanGradient[i];
        float& meanSquare = parameter.meanSquaredGradient[i];
        mean = std::lerp(gradient, mean, MeanDecay);
        meanSquare = std::lerp(gradient * gradient, meanSquare, SquaredMeanDecay);
        // MinDeviation keeps a weight whose gradients were all zero at 0 / 1e-8, not 0 / 0.
        parameter.values[i] -= rate * mean / (std::sqrt(meanSquare) + MinDeviation);
    }
}

} // namespace Kelpa
