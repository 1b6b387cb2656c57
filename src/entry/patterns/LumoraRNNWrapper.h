#pragma once

#include "kelpa/dnn/Dnn.h"
#include "kelpa/dnn/Layers.h"
#include "lumora/RNNFeaturesClassifier.h"

#include <optional>

namespace Lumora {

/// A network, the names of its input channels, and the layers through which it is fed and read. A new wrapper has an
/// empty network and becomes usable by being loaded. The engine must outlive it.
class CLumoraRNNWrapper final : public IRNNFeaturesClassifier {
public:
    explicit CLumoraRNNWrapper(const Kelpa::IMathEngine& engine);

    const Kelpa::IMathEngine& MathEngine() const { return engine; }

    Tsl::CPtr<Kelpa::CDnnBlob> Run(Tsl::CPtr<Kelpa::CDnnBlob> input, Tsl::CPtr<Kelpa::CDnnBlob> labels) override;
    Tsl::CPtr<Kelpa::CDnnBlob> Classify(std::span<const NamedFeatures> items) override;
    const Tsl::CArray<Tsl::CUnicodeString>& GetFeatureNames() const override { return featureNames; }
    void SetFeatureNames(const Tsl::CArray<Tsl::CUnicodeString>& names) override { featureNames = names; }

    void SwitchToClassification() override;
    Tsl::CArray<std::string> GetLearnableLayers() const override;
    void SetLearnableLayers(const Tsl::CArray<std::string>& names) override;
    Tsl::CPtr<Kelpa::CDnnBlob> CreateInputBlob(int batchLength, int batchWidth) const override;
    Tsl::CPtr<Kelpa::CDnnBlob> CreateLabelsBlob(int batchLength, int batchWidth) const override;
    void LearnOnce(Tsl::CPtr<Kelpa::CDnnBlob> input, Tsl::CPtr<Kelpa::CDnnBlob> labels) override;
    void ApplyLearningRateDecay() override;
    float GetLastLoss() const override;
    void AddPrecisionRecall(PrecisionRecallCounters& counters) const override;

    Tsl::CUnicodeString GetName() const override { return name; }
    void SetName(std::u16string_view newName) override { name = newName; }

    void Serialize(Tsl::CArchive& archive) override;

private:
    /// The layers that only the learning form has.
    struct CLearningLayers {
        Tsl::CPtr<Kelpa::CSourceLayer> labels;
        Tsl::CPtr<Kelpa::CLossLayer> loss;
        Tsl::CPtr<Kelpa::CPrecisionRecallLayer> precisionRecall;
    };

    const Kelpa::IMathEngine& engine;
    Kelpa::CRandom random;
    Kelpa::CDnn network;
    Tsl::CUnicodeString name;
    Tsl::CArray<Tsl::CUnicodeString> featureNames;
    Tsl::CPtr<Kelpa::CSourceLayer> source;
    std::optional<CLearningLayers> learning;
    Tsl::CPtr<Kelpa::CSinkLayer> sink;

    const CLearningLayers& Learning() const;
    void Feed(Tsl::CPtr<Kelpa::CDnnBlob> input, Tsl::CPtr<Kelpa::CDnnBlob> labels);
    void LoadSpecialLayers(Tsl::CArchive& archive);
};

} // namespace Lumora
