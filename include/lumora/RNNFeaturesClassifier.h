#pragma once

#include "tessil/Map.h"
#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

#include <array>
#include <string>

namespace Kelpa {
class CDnnBlob;
}

namespace Lumora {

/// The values of one item of a sequence, by feature name.
using NamedFeatures = Tsl::CMap<Tsl::CUnicodeString, float>;
/// Positives found, positives in all, negatives found, negatives in all.
using PrecisionRecallCounters = std::array<int, 4>;

/// A recurrent network that gives one output for each item of a sequence. In its learning form it also takes labels
/// and measures its loss; `SwitchToClassification` ends that for good. A run changes the network's state, so only one
/// thread at a time may use it.
class IRNNFeaturesClassifier : public virtual Tsl::IObject {
public:
    /// One forward run. Labels are required in the learning form, and must be null outside it.
    virtual Tsl::CPtr<Kelpa::CDnnBlob> Run(Tsl::CPtr<Kelpa::CDnnBlob> input, Tsl::CPtr<Kelpa::CDnnBlob> labels) = 0;
    /// Runs one sequence. Every item must have a value for every feature name; other names are ignored.
    virtual Tsl::CPtr<Kelpa::CDnnBlob> Classify(std::span<const NamedFeatures> items) = 0;

    /// The names of the input channels, in order.
    virtual const Tsl::CArray<Tsl::CUnicodeString>& GetFeatureNames() const = 0;
    virtual void SetFeatureNames(const Tsl::CArray<Tsl::CUnicodeString>& names) = 0;

    /// Replaces the layers that serve learning with a sigmoid, so that the outputs become probabilities.
    virtual void SwitchToClassification() = 0;
    /// The layers that have weights and are allowed to change them.
    virtual Tsl::CArray<std::string> GetLearnableLayers() const = 0;
    /// Lets exactly these layers learn. Each must exist and have weights.
    virtual void SetLearnableLayers(const Tsl::CArray<std::string>& names) = 0;

    /// Blobs for `batchWidth` sequences of `batchLength` items.
    virtual Tsl::CPtr<Kelpa::CDnnBlob> CreateInputBlob(int batchLength, int batchWidth) const = 0;
    virtual Tsl::CPtr<Kelpa::CDnnBlob> CreateLabelsBlob(int batchLength, int batchWidth) const = 0;
    virtual void LearnOnce(Tsl::CPtr<Kelpa::CDnnBlob> input, Tsl::CPtr<Kelpa::CDnnBlob> labels) = 0;
    virtual void ApplyLearningRateDecay() = 0;
    virtual float GetLastLoss() const = 0;
    /// Adds the counts of the last run to the caller's.
    virtual void AddPrecisionRecall(PrecisionRecallCounters& counters) const = 0;

    virtual Tsl::CUnicodeString GetName() const = 0;
    virtual void SetName(std::u16string_view name) = 0;
};

} // namespace Lumora
