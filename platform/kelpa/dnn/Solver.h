#pragma once

namespace Kelpa {

struct CParameter;

/// Moves weights against their gradient, by adaptive moment estimation.
class CDnnSolver {
public:
    float GetLearningRate() const { return learningRate; }
    void SetLearningRate(float rate) { learningRate = rate; }

    void Step(CParameter& parameter) const;

private:
    float learningRate = 0.01F;
};

} // namespace Kelpa
