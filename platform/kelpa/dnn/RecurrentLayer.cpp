/*
 * A recurrent layer with gates that carries a state along each sequence, and the walk back through
 * its steps for learning. Each block of weights holds the rows of the three gates one after
 * another, so one engine call computes all gates of an item and CGates splits the result. Forward
 * leaves the gates and the state's terms in members, and Backward reads them, so it must follow
 * the Forward call for the same input. Both find a sequence's previous step by going back
 * BatchWidth items.
 */
#include "kelpa/dnn/RecurrentLayer.h"

#include "tessil/Archive.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Kelpa {

namespace {

constexpr int GateCount = 3;

// One value for each gate and each element of the state.
struct CGates {
    // These are views, so writes go through to the caller's storage, which must outlive them. Nine
    // values give reset 0 to 2, keep 3 to 5 and candidate 6 to 8. This order also fixes which rows
    // of the weights belong to which gate.
    explicit CGates(std::span<float> values)
        : reset(values.first(values.size() / GateCount)),
          keep(values.subspan(reset.size(), reset.size())),
          candidate(values.last(reset.size()))
    {
    }

    std::span<float> reset;
    std::span<float> keep;
    std::span<float> candidate;
};

} // namespace

CRecurrentLayer::CRecurrentLayer(std::string name, int inputSize, int stateSize, CRandom& random)
    : CBaseLayer(std::move(name), 1)
{
    // With 2 inputs and a state of 4 there are 12 rows: 24 input weights, 48 state weights and 12
    // biases. The order of the calls fixes the order in which the blocks are stored.
    AddParameter(GateCount * stateSize * inputSize, 1 / std::sqrt(inputSize), random);
    AddParameter(GateCount * stateSize * stateSize, 1 / std::sqrt(stateSize), random);
    AddParameter(GateCount * stateSize, 0, random);
}

void CRecurrentLayer::Serialize(Tsl::CArchive& archive)
{
    CBaseLayer::Serialize(archive);
    archive.Check(Parameters().size() == ParameterCount);
    const size_t rowCount = Parameters()[Biases].values.size();
    archive.Check(rowCount % GateCount == 0 && Parameters()[InputWeights].values.size() % rowCount == 0);
    // The state weights map a state to all gates, so their size is fully determined: 12 biases
    // mean a state of 4 and 12 * 4 = 48 weights. The input size is free, as long as the rows are
    // whole.
    archive.Check(Parameters()[StateWeights].values.size() == rowCount * (rowCount / GateCount));
}

Tsl::CPtr<CDnnBlob> CRecurrentLayer::Forward(const IMathEngine& engine)
{
    const std::vector<float>& biases = Parameters()[Biases].values;
    const int stateSize = static_cast<int>(biases.size()) / GateCount;
    const std::vector<float> initialState(stateSize);
    Tsl::CPtr<CDnnBlob> states = CreateOutput(stateSize);
    gates = CreateOutput(GateCount * stateSize);
    stateTerms = CreateOutput(GateCount * stateSize);

    for (int item = 0; item < states->ItemCount(); ++item) {
        // With 4 sequences, item 9 is step 2 of sequence 1, and its previous state is item 5.
        // Items 0 to 3 get a negative index and start from the zero state.
        const int previousItem = item - states->BatchWidth();
        const std::span<const float> previous =
            previousItem < 0 ? std::span(initialState) : std::as_const(*states).Item(previousItem);
        std::ranges::copy(biases, gates->Item(item).begin());
        engine.AddProduct(Parameters()[InputWeights].values, Input().Item(item), gates->Item(item));
        // The state's terms are kept apart because the reset gate scales only the candidate's
        // term, and Backward needs that term unscaled.
        engine.AddProduct(Parameters()[StateWeights].values, previous, stateTerms->Item(item));

        const CGates gate(gates->Item(item));
        const CGates stateTerm(stateTerms->Item(item));
        for (int i = 0; i < stateSize; ++i) {
            // The gates replace their sums in place. The reset gate must be final before the
            // candidate's line uses it.
            gate.reset[i] = Sigmoid(gate.reset[i] + stateTerm.reset[i]);
            gate.keep[i] = Sigmoid(gate.keep[i] + stateTerm.keep[i]);
            gate.candidate[i] = std::tanh(gate.candidate[i] + gate.reset[i] * stateTerm.candidate[i]);
            // The keep gate blends old and new: keep 0.75, previous 0.4 and candidate -0.2 give
            // 0.3 - 0.05 = 0.25.
            states->Item(item)[i] = gate.keep[i] * previous[i] + (1 - gate.keep[i]) * gate.candidate[i];
        }
    }
    return states;
}

void CRecurrentLayer::Backward(const IMathEngine& engine)
{
    const CDnnBlob& states = *Output();
    const int stateSize = states.ChannelCount();
    CParameter& inputWeights = Parameters()[InputWeights];
    CParameter& stateWeights = Parameters()[StateWeights];
    std::vector<float>& biasGradient = Parameters()[Biases].gradient;

    // A state's gradient comes from the output and from the next step, so the steps are walked from the last.
    const Tsl::CPtr<CDnnBlob> fromNextStep = CreateOutput(stateSize);
    // Gradients of the sums inside the sigmoids and the tanh, apart for the input's terms and the
    // state's terms. The loop below overwrites every element for each item, so they need no
    // clearing.
    std::vector<float> inputTermGradient(biasGradient.size());
    std::vector<float> stateTermGradient(biasGradient.size());
    const CGates byInput(inputTermGradient);
    const CGates byState(stateTermGradient);

    for (int item = states.ItemCount() - 1; item >= 0; --item) {
        const int previousItem = item - states.BatchWidth();
        const CGates gate(gates->Item(item));
        const CGates stateTerm(stateTerms->Item(item));
        for (int i = 0; i < stateSize; ++i) {
            const float gradient = OutputGradient().Item(item)[i] + fromNextStep->Item(item)[i];
            const float previous = previousItem < 0 ? 0 : states.Item(previousItem)[i];
            const float reset = gate.reset[i];
            const float keep = gate.keep[i];
            const float candidate = gate.candidate[i];

            // The candidate enters the state with weight 1 - keep, and the slope of tanh is 1
            // minus its squared result.
            byInput.candidate[i] = gradient * (1 - keep) * (1 - candidate * candidate);
            // The state's term was multiplied by the reset gate on the way in, so its gradient is
            // as well.
            byState.candidate[i] = byInput.candidate[i] * reset;
            // Raising keep moves the state from the candidate towards the previous state. With
            // gradient 1, previous 0.4, candidate -0.2 and keep 0.75 this is 0.6 * 0.75 * 0.25 =
            // 0.1125.
            byInput.keep[i] = byState.keep[i] = gradient * (previous - candidate) * keep * (1 - keep);
            // The reset gate affects the state only through the candidate, so its gradient builds
            // on the candidate's.
            byInput.reset[i] = byState.reset[i] = byInput.candidate[i] * stateTerm.candidate[i] * reset * (1 - reset);
            if (previousItem >= 0) {
                // This assignment is the first write to the previous item. The share that passes
                // through the state weights is added to it after the loop, so the order matters.
                fromNextStep->Item(previousItem)[i] = gradient * keep;
            }
        }

        engine.AddTransposedProduct(inputWeights.values, inputTermGradient, InputGradient().Item(item));
        engine.AddOuterProduct(inputTermGradient, Input().Item(item), inputWeights.gradient);
        // The biases are part of the same sums as the input's terms, so they share that gradient.
        std::ranges::transform(biasGradient, inputTermGradient, biasGradient.begin(), std::plus());
        // The first step's previous state is a constant zero: it adds nothing to the state
        // weights' gradient, and no earlier item could receive one.
        if (previousItem >= 0) {
            engine.AddTransposedProduct(stateWeights.values, stateTermGradient, fromNextStep->Item(previousItem));
            engine.AddOuterProduct(stateTermGradient, states.Item(previousItem), stateWeights.gradient);
        }
    }
}

} // namespace Kelpa
