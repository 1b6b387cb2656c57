/*
 * The forward and backward computations of layers that treat each item on its own. Forward makes a
 * new blob or hands on an existing one, and Backward adds to the gradients of the inputs. Backward
 * relies on what the forward run left behind: the sigmoid reads its own results, the fully
 * connected layer its input. Gradients start at the loss layer, which ignores the gradient of its
 * own output and gives none to the labels.
 */
#include "kelpa/dnn/Layers.h"

#include "tessil/Archive.h"

#include <algorithm>
#include <functional>

namespace Kelpa {

Tsl::CPtr<CDnnBlob> CSourceLayer::Forward(const IMathEngine& /*engine*/)
{
    TSL_ASSERT(blob);
    // The blob is shared, not copied, and stays set for later runs.
    return blob;
}

Tsl::CPtr<CDnnBlob> CSigmoidLayer::Forward(const IMathEngine& /*engine*/)
{
    Tsl::CPtr<CDnnBlob> result = CreateOutput(Input().ChannelCount());
    std::ranges::transform(Input().GetData(), result->GetData().begin(), Sigmoid);
    return result;
}

void CSigmoidLayer::Backward(const IMathEngine& /*engine*/)
{
    const std::span<const float> results = Output()->GetData();
    for (size_t i = 0; i < results.size(); ++i) {
        // The sigmoid's slope follows from its result alone: a result of 0.8 with an output
        // gradient of 0.5 adds 0.5 * 0.8 * 0.2 = 0.08.
        InputGradient().GetData()[i] += OutputGradient().GetData()[i] * results[i] * (1 - results[i]);
    }
}

CFullyConnectedLayer::CFullyConnectedLayer(std::string name, int inputSize, int outputSize, CRandom& random)
    : CBaseLayer(std::move(name), 1)
{
    // The blocks must be added in the order of ParameterIndex. With 100 inputs the weights are
    // drawn from -0.1 to 0.1, while the biases start at zero.
    AddParameter(outputSize * inputSize, 1 / std::sqrt(inputSize), random);
    AddParameter(outputSize, 0, random);
}

void CFullyConnectedLayer::Serialize(Tsl::CArchive& archive)
{
    CBaseLayer::Serialize(archive);
    archive.Check(Parameters().size() == ParameterCount);
    // The layer's sizes are implied by its blocks: 2 biases and 6 weights mean 2 outputs and 3
    // inputs. Weights that do not fill whole rows are refused.
    archive.Check(Parameters()[Weights].values.size() % Parameters()[Biases].values.size() == 0);
}

Tsl::CPtr<CDnnBlob> CFullyConnectedLayer::Forward(const IMathEngine& engine)
{
    const std::vector<float>& biases = Parameters()[Biases].values;
    Tsl::CPtr<CDnnBlob> result = CreateOutput(static_cast<int>(biases.size()));
    for (int i = 0; i < result->ItemCount(); ++i) {
        // AddProduct adds to its target, so the biases have to be there first.
        std::ranges::copy(biases, result->Item(i).begin());
        engine.AddProduct(Parameters()[Weights].values, Input().Item(i), result->Item(i));
    }
    return result;
}

void CFullyConnectedLayer::Backward(const IMathEngine& engine)
{
    CParameter& weights = Parameters()[Weights];
    std::vector<float>& biasGradient = Parameters()[Biases].gradient;
    // The same weights serve all items, so their gradients are summed over the items, while each
    // item's input gets only its own share.
    for (int i = 0; i < Input().ItemCount(); ++i) {
        const std::span<const float> gradient = OutputGradient().Item(i);
        engine.AddTransposedProduct(weights.values, gradient, InputGradient().Item(i));
        engine.AddOuterProduct(gradient, Input().Item(i), weights.gradient);
        std::ranges::transform(biasGradient, gradient, biasGradient.begin(), std::plus());
    }
}

Tsl::CPtr<CDnnBlob> CLossLayer::Forward(const IMathEngine& /*engine*/)
{
    const std::span<const float> logOdds = Input(0).GetData();
    const std::span<const float> labels = Input(1).GetData();
    TSL_ASSERT(!logOdds.empty() && logOdds.size() == labels.size());

    double sum = 0;
    for (size_t i = 0; i < logOdds.size(); ++i) {
        // This form of the cross-entropy cannot overflow, however sure the network is.
        const double value = logOdds[i];
        // For log-odds of 2 this gives 2 - 2 + 0.127 = 0.127 with label 1, and 2 - 0 + 0.127 =
        // 2.127 with label 0.
        sum += std::max(value, 0.) - value * labels[i] + std::log1p(std::exp(-std::abs(value)));
    }
    lastLoss = static_cast<float>(sum / static_cast<double>(logOdds.size()));
    // The output is the log-odds, not the loss, which is read through GetLastLoss.
    return SharedInput();
}

void CLossLayer::Backward(const IMathEngine& /*engine*/)
{
    const std::span<const float> logOdds = Input(0).GetData();
    const std::span<const float> labels = Input(1).GetData();
    for (size_t i = 0; i < logOdds.size(); ++i) {
        // The slope of the cross-entropy is the probability minus the label, divided by the count
        // because the loss is a mean. Log-odds of 0 with label 1 among 4 items add (0.5 - 1) / 4 =
        // -0.125.
        InputGradient().GetData()[i] += (Sigmoid(logOdds[i]) - labels[i]) / static_cast<float>(logOdds.size());
    }
}

Tsl::CPtr<CDnnBlob> CPrecisionRecallLayer::Forward(const IMathEngine& /*engine*/)
{
    const std::span<const float> logOdds = Input(0).GetData();
    const std::span<const float> labels = Input(1).GetData();
    TSL_ASSERT(logOdds.size() == labels.size());

    // The counters cover one run only; a caller that wants totals over several runs must add them
    // up.
    lastResult = {};
    for (size_t i = 0; i < logOdds.size(); ++i) {
        const bool isPositive = labels[i] > 0;
        ++lastResult[isPositive ? PositivesTotal : NegativesTotal];
        // Log-odds of exactly 0 count as a negative answer, so they are correct only for a
        // negative label.
        if (isPositive == (logOdds[i] > 0)) {
            ++lastResult[isPositive ? PositivesCorrect : NegativesCorrect];
        }
    }
    return SharedInput();
}

} // namespace Kelpa
