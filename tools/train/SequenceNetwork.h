#pragma once

#include "lumora/RNNFeaturesClassifier.h"
#include "tessil/UnicodeString.h"

#include <iosfwd>
#include <span>
#include <vector>

namespace Train {

/// The size of a recurrent network, and how long it learns.
struct CNetworkShape {
    int stateSize = 24;
    /// Passes over all sequences, each in another order.
    int epochCount = 8;
    float learningRate = 0.003F;
};

/// The labelled sequences of a recurrent network: one vector of features and one class, 0 or 1, for each item.
struct CSequenceSamples {
    struct CSequence {
        /// One item's vector after the other.
        std::vector<float> values;
        std::vector<float> labels;
    };

    Tsl::CArray<Tsl::CUnicodeString> featureNames;
    std::vector<CSequence> sequences;

    int ItemCount() const;
    void Append(CSequenceSamples&& other);
};

/// Trains the kind of network that the library's recurrent classifiers read: the features, scaled to the spread that
/// the samples show them, go through a gated recurrent layer to the log-odds of class 1 for each item. The same
/// samples give the same network. The result is in the form that classifies, with the samples' feature names.
Tsl::CPtr<Lumora::IRNNFeaturesClassifier> TrainSequenceNetwork(std::u16string_view name,
                                                               const CSequenceSamples& samples,
                                                               const CNetworkShape& shape, std::ostream& log);

/// The probability of class 1 for each item of a sequence whose vectors follow `featureNames`, one after the other.
std::vector<float> RunSequenceNetwork(Lumora::IRNNFeaturesClassifier& network,
                                      std::span<const Tsl::CUnicodeString> featureNames, std::span<const float> values);

} // namespace Train
