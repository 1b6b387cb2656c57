#pragma once

#include "lumora/RNNFeaturesClassifier.h"
#include "tools/train/Booster.h"

#include <filesystem>
#include <map>

namespace Train {

/// Trees, or for a model of sequences a recurrent network, which keeps its feature names itself.
struct CTrainedModel {
    Tsl::CPtr<Kelpa::CGradientBoostModel> trees;
    Tsl::CArray<Tsl::CUnicodeString> featureNames;
    /// For a network, the items of all its sequences.
    int sampleCount = 0;
    Tsl::CPtr<Lumora::IRNNFeaturesClassifier> network = nullptr;
};

/// The models that have been trained so far, by the names of their recipes.
using CModelSet = std::map<std::u16string_view, CTrainedModel>;

struct CSavingOptions {
    /// A file of this folder gives what the set lacks.
    std::filesystem::path base = {};
    /// A file without a model of the set, or of the base, is written with each of its models empty.
    bool writesEmptyFiles = true;
};

/// Writes every model file of the system into the folder, each with those of its models that are in the set.
void SaveModels(const CModelSet& models, const std::filesystem::path& folder, const CSavingOptions& options = {});

/// The set with the names of the models' features, which the model files do not keep, for another process of the
/// trainer.
void StoreModelSet(const CModelSet& models, const std::filesystem::path& path);
CModelSet LoadModelSet(const std::filesystem::path& path);

} // namespace Train
