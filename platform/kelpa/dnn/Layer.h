#pragma once

#include "kelpa/MathEngine.h"
#include "kelpa/dnn/DnnBlob.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace Kelpa {

class CRandom;

/// A block of weights, with what the solver keeps for it between learning steps.
struct CParameter {
    std::vector<float> values;
    std::vector<float> gradient;
    std::vector<float> meanGradient;
    std::vector<float> meanSquaredGradient;
    int stepCount = 0;
};

/// A node of a network. It has one output, and names the layers whose outputs are its inputs.
class CBaseLayer : public virtual Tsl::IObject {
public:
    virtual std::string_view ClassName() const = 0;
    const std::string& GetName() const { return name; }

    int GetInputCount() const { return static_cast<int>(inputNames.size()); }
    const std::string& GetInputName(int index) const;
    void Connect(int index, const CBaseLayer& source);

    bool IsLearnable() const { return !parameters.empty(); }
    bool IsLearningEnabled() const { return isLearningEnabled; }
    void EnableLearning() { isLearningEnabled = true; }
    void DisableLearning() { isLearningEnabled = false; }
    /// The weights; their gradients are those of the last backward run.
    std::span<CParameter> Parameters() { return parameters; }

    void Serialize(Tsl::CArchive& archive) override;

protected:
    CBaseLayer(std::string name, int inputCount);

    /// Computes the output from the inputs.
    virtual Tsl::CPtr<CDnnBlob> Forward(const IMathEngine& engine) = 0;
    /// Given the output's gradient, adds to the gradients of the inputs and the weights.
    virtual void Backward(const IMathEngine& /*engine*/) {}

    const CDnnBlob& Input(int index = 0) const { return *inputs[index]->output; }
    const Tsl::CPtr<CDnnBlob>& SharedInput() const { return inputs[0]->output; }
    CDnnBlob& InputGradient(int index = 0) { return *inputs[index]->outputGradient; }
    const Tsl::CPtr<CDnnBlob>& Output() const { return output; }
    const CDnnBlob& OutputGradient() const { return *outputGradient; }
    /// A blob with one item for each item of the first input.
    Tsl::CPtr<CDnnBlob> CreateOutput(int channelCount) const;

    /// Adds a block of weights, drawn evenly from -limit to limit.
    void AddParameter(int size, double limit, CRandom& random);

    static float Sigmoid(float value) { return 1 / (1 + std::exp(-value)); }

private:
    friend class CDnn;

    std::string name;
    std::vector<std::string> inputNames;
    std::vector<CParameter> parameters;
    bool isLearningEnabled = true;

    // The state of the current run.
    std::vector<CBaseLayer*> inputs;
    Tsl::CPtr<CDnnBlob> output;
    Tsl::CPtr<CDnnBlob> outputGradient;
};

} // namespace Kelpa
