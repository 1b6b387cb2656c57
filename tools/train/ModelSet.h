#pragma once

#include "tools/train/Booster.h"

#include <filesystem>
#include <map>

namespace Train {

struct CTrainedModel {
    Tsl::CPtr<Kelpa::CGradientBoostModel> trees;
    Tsl::CArray<Tsl::CUnicodeString> featureNames;
    int sampleCount = 0;
};

/// The models that have been trained so far, by the names of their recipes.
using CModelSet = std::map<std::u16string_view, CTrainedModel>;

/// Writes every model file of the system into the folder, each with those of its models that are in the set.
void SaveModels(const CModelSet& models, const std::filesystem::path& folder);

} // namespace Train
