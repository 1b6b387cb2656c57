#pragma once

#include "kelpa/dnn/Layer.h"

#include <array>
#include <utility>

namespace Kelpa {

/// Feeds a blob into the network.
class CSourceLayer final : public CBaseLayer {
public:
    static constexpr std::string_view Name = "Source";

    explicit CSourceLayer(std::string name = {}) : CBaseLayer(std::move(name), 0) {}
    std::string_view ClassName() const override { return Name; }

    void SetBlob(Tsl::CPtr<CDnnBlob> newBlob) { blob = std::move(newBlob); }

private:
    Tsl::CPtr<CDnnBlob> Forward(const IMathEngine& engine) override;

    Tsl::CPtr<CDnnBlob> blob;
};

/// Hands a result out of the network.
class CSinkLayer final : public CBaseLayer {
public:
    static constexpr std::string_view Name = "Sink";

    explicit CSinkLayer(std::string name = {}) : CBaseLayer(std::move(name), 1) {}
    std::string_view ClassName() const override { return Name; }

    /// The input of the last run. Later runs leave it as it is.
    Tsl::CPtr<CDnnBlob> GetBlob() const { return Output(); }

private:
    Tsl::CPtr<CDnnBlob> Forward(const IMathEngine& /*engine*/) override { return SharedInput(); }
};

/// Turns log-odds into probabilities.
class CSigmoidLayer final : public CBaseLayer {
public:
    static constexpr std::string_view Name = "Sigmoid";

    explicit CSigmoidLayer(std::string name = {}) : CBaseLayer(std::move(name), 1) {}
    std::string_view ClassName() const override { return Name; }

private:
    Tsl::CPtr<CDnnBlob> Forward(const IMathEngine& engine) override;
    void Backward(const IMathEngine& engine) override;
};

/// An affine map of each item's channels.
class CFullyConnectedLayer final : public CBaseLayer {
public:
    static constexpr std::string_view Name = "FullyConnected";

    /// A layer that is yet to be loaded.
    CFullyConnectedLayer() : CBaseLayer({}, 1) {}
    CFullyConnectedLayer(std::string name, int inputSize, int outputSize, CRandom& random);
    std::string_view ClassName() const override { return Name; }

    void Serialize(Tsl::CArchive& archive) override;

private:
    enum ParameterIndex { Weights, Biases, ParameterCount };

    Tsl::CPtr<CDnnBlob> Forward(const IMathEngine& engine) override;
    void Backward(const IMathEngine& engine) override;
};

/// The mean cross-entropy of log-odds (input 0) against labels (input 1), which are 0 or 1.
class CLossLayer final : public CBaseLayer {
public:
    static constexpr std::string_view Name = "Loss";

    explicit CLossLayer(std::string name = {}) : CBaseLayer(std::move(name), 2) {}
    std::string_view ClassName() const override { return Name; }

    float GetLastLoss() const { return lastLoss; }

private:
    Tsl::CPtr<CDnnBlob> Forward(const IMathEngine& engine) override;
    void Backward(const IMathEngine& engine) override;

    float lastLoss = 0;
};

/// Counts how often the sign of the log-odds (input 0) agrees with the labels (input 1).
class CPrecisionRecallLayer final : public CBaseLayer {
public:
    static constexpr std::string_view Name = "PrecisionRecall";
    enum Counter { PositivesCorrect, PositivesTotal, NegativesCorrect, NegativesTotal, CounterCount };

    explicit CPrecisionRecallLayer(std::string name = {}) : CBaseLayer(std::move(name), 2) {}
    std::string_view ClassName() const override { return Name; }

    const std::array<int, CounterCount>& GetLastResult() const { return lastResult; }

private:
    Tsl::CPtr<CDnnBlob> Forward(const IMathEngine& engine) override;

    std::array<int, CounterCount> lastResult{};
};

} // namespace Kelpa
