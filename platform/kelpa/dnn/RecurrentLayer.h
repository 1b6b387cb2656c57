#pragma once

#include "kelpa/dnn/Layer.h"

namespace Kelpa {

/// A gated recurrent unit. Each output item is the state after that step of its sequence; a sequence starts from zeros.
///
///     reset     = sigmoid(Wr x + br + Ur state)
///     keep      = sigmoid(Wk x + bk + Uk state)
///     candidate = tanh(Wc x + bc + reset * (Uc state))
///     state     = keep * state + (1 - keep) * candidate
class CRecurrentLayer final : public CBaseLayer {
public:
    static constexpr std::string_view Name = "Recurrent";

    /// A layer that is yet to be loaded.
    CRecurrentLayer() : CBaseLayer({}, 1) {}
    CRecurrentLayer(std::string name, int inputSize, int stateSize, CRandom& random);
    std::string_view ClassName() const override { return Name; }

    void Serialize(Tsl::CArchive& archive) override;

private:
    /// Each holds the rows of the three gates, one gate after the other.
    enum ParameterIndex { InputWeights, StateWeights, Biases, ParameterCount };

    Tsl::CPtr<CDnnBlob> Forward(const IMathEngine& engine) override;
    void Backward(const IMathEngine& engine) override;

    // What the backward run needs of the forward run: the gates' values, and U state.
    Tsl::CPtr<CDnnBlob> gates;
    Tsl::CPtr<CDnnBlob> stateTerms;
};

} // namespace Kelpa
