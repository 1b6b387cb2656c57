/*
 * Trains a binary classifier with XGBoost's C interface and rebuilds its trees as a model that the
 * library can walk. Samples become a matrix, the constructor grows one tree a round on it, and the
 * trained booster then either predicts by itself or is saved as JSON, from which each tree is
 * converted. A failed XGBoost call throws, and handles have owners that free them then.
 */
#include "tools/train/Booster.h"

#include <nlohmann/json.hpp>
#include <xgboost/c_api.h>

#include <limits>

namespace Train {

namespace {

using CHandle = std::unique_ptr<void, int (*)(void*)>;

constexpr std::pair<const char*, const char*> Parameters[] = {
    {"objective", "binary:logistic"},
    // Even odds, so the converted model needs no bias.
    {"base_score", "0.5"},
    {"tree_method", "hist"},
    {"nthread", "1"},
    {"learning_rate", "0.1"},
    // Real pages lack now this sign and now that one, so no tree may count on having all features or on a few samples.
    {"colsample_bytree", "0.5"},
    {"subsample", "0.8"},
    {"min_child_weight", "1"},
};

void Check(int status)
{
    if (status != 0) {
        throw std::runtime_error(std::string("XGBoost: ") + XGBGetLastError());
    }
}

// The values must hold one row after another, labels.size() times featureNames.size() floats in
// all, since XGBoost is told only the two counts.
CHandle MakeMatrix(const CSamples& samples)
{
    // This is the value that marks a missing feature. With NaN, a zero or a negative number stays
    // an ordinary value.
    constexpr float NeverUsed = std::numeric_limits<float>::quiet_NaN();
    DMatrixHandle handle = nullptr;
    Check(XGDMatrixCreateFromMat(samples.values.data(), samples.labels.size(), samples.featureNames.size(), NeverUsed,
                                 &handle));
    // Owned before the next checked call, which may throw.
    CHandle matrix(handle, XGDMatrixFree);
    Check(XGDMatrixSetFloatInfo(handle, "label", samples.labels.data(), samples.labels.size()));
    return matrix;
}

// Nodes keep their places, because the children are indexes into the same arrays. Left children of
// 1, -1, -1 make node 0 a split and nodes 1 and 2 leaves, whose split condition is the leaf's own
// value.
std::vector<Kelpa::CTreeNode> ConvertTree(const nlohmann::json& tree)
{
    std::vector<Kelpa::CTreeNode> nodes;
    for (std::size_t index = 0; index < tree.at("left_children").size(); ++index) {
        Kelpa::CTreeNode node{.value = tree.at("split_conditions").at(index),
                              .left = tree.at("left_children").at(index),
                              .right = tree.at("right_children").at(index)};
        if (node.left >= 0) {
            node.feature = tree.at("split_indices").at(index);
        }
        nodes.push_back(node);
    }
    return nodes;
}

} // namespace

CBooster::CBooster(const CSamples& samples, const CForestShape& shape) : booster(nullptr, XGBoosterFree)
{
    const CHandle matrix = MakeMatrix(samples);
    const DMatrixHandle matrices[] = {matrix.get()};
    BoosterHandle handle = nullptr;
    Check(XGBoosterCreate(matrices, std::size(matrices), &handle));
    // From here a throw in the constructor still frees the booster, as the member is already
    // built.
    booster.reset(handle);

    for (const auto& [name, value] : Parameters) {
        Check(XGBoosterSetParam(handle, name, value));
    }
    Check(XGBoosterSetParam(handle, "max_depth", std::to_string(shape.depth).c_str()));
    // The generator belongs to the thread, which may have grown other trees before.
    Check(XGBoosterSetParam(handle, "seed_per_iteration", "true"));
    // The round number also seeds that round's sampling of rows and columns, so it must count up
    // from 0 in the same way each time.
    for (int round = 0; round < shape.treeCount; ++round) {
        Check(XGBoosterUpdateOneIter(handle, round, matrix.get()));
    }
}

std::vector<float> CBooster::Predict(const CSamples& samples) const
{
    const char* options = R"({"type": 0, "training": false, "iteration_begin": 0, "iteration_end": 0,
                              "strict_shape": false})";
    const bst_ulong* shape = nullptr;
    bst_ulong dimensionCount = 0;
    const float* results = nullptr;
    Check(XGBoosterPredictFromDMatrix(booster.get(), MakeMatrix(samples).get(), options, &shape, &dimensionCount,
                                      &results));
    // The results lie in XGBoost's own memory, which a later call may overwrite, so they are
    // copied out.
    return {results, results + shape[0]};
}

Tsl::CPtr<Kelpa::CGradientBoostModel> CBooster::ToModel(float bias) const
{
    bst_ulong length = 0;
    const char* text = nullptr;
    Check(XGBoosterSaveModelToBuffer(booster.get(), R"({"format": "json"})", &length, &text));
    const auto saved = nlohmann::json::parse(text, text + length);

    auto model = Tsl::MakeObject<Kelpa::CGradientBoostModel>(bias);
    for (const nlohmann::json& tree : saved.at("learner").at("gradient_booster").at("model").at("trees")) {
        model->AddTree(ConvertTree(tree));
    }
    return model;
}

} // namespace Train
