#include "kelpa/GradientBoostModel.h"

#include "tessil/Archive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Kelpa {

namespace {

constexpr int ArchiveVersion = 0;
constexpr int MaxFeatureCount = 1 << 20;
constexpr int MinStoredNodeBytes = 5;

// One walk is a chain of dependent loads; this many side by side keep the processor busy.
constexpr int TreesAtOnce = 8;

// Whether every node but the root has exactly one parent, which comes before it, and all numbers are usable.
bool IsWellFormed(std::span<const CTreeNode> tree)
{
    const int count = static_cast<int>(tree.size());
    std::vector<int> parentCounts(tree.size());
    for (int i = 0; i < count; ++i) {
        const CTreeNode& node = tree[i];
        if (parentCounts[i] != (i == 0 ? 0 : 1) || !std::isfinite(node.value) || node.feature >= MaxFeatureCount) {
            return false;
        }
        if (node.IsLeaf()) {
            continue;
        }
        for (const int child : {node.left, node.right}) {
            if (child <= i || child >= count) {
                return false;
            }
            ++parentCounts[child];
        }
    }
    return count > 0;
}

void SerializeTree(Tsl::CArchive& archive, std::vector<CTreeNode>& tree)
{
    const int count = archive.SerializeSmallCount(static_cast<int>(tree.size()), MinStoredNodeBytes);
    tree.resize(count);
    for (CTreeNode& node : tree) {
        archive.SerializeSmallValue(node.feature);
        archive.Serialize(node.value);
        if (!node.IsLeaf()) {
            archive.SerializeSmallValue(node.left);
            archive.SerializeSmallValue(node.right);
        }
    }
    archive.Check(IsWellFormed(tree));
}

} // namespace

void CGradientBoostModel::AddTree(std::span<const CTreeNode> tree)
{
    TSL_ASSERT(IsWellFormed(tree));

    struct CPending {
        int index;
        int depth;
    };
    const int root = static_cast<int>(nodes.size());
    std::vector<CPending> breadthFirst{{0, 0}};
    for (int i = 0; i < std::ssize(breadthFirst); ++i) {
        const auto [index, depth] = breadthFirst[i];
        const CTreeNode& node = tree[index];
        if (node.IsLeaf()) {
            nodes.push_back({0, std::numeric_limits<float>::quiet_NaN(), root + i, node.value});
            continue;
        }
        nodes.push_back({node.feature, node.value, root + static_cast<int>(breadthFirst.size()), 0});
        breadthFirst.push_back({node.left, depth + 1});
        breadthFirst.push_back({node.right, depth + 1});
        featureCount = std::max(featureCount, node.feature + 1);
    }
    trees.push_back({root, static_cast<int>(tree.size()), breadthFirst.back().depth});
}

template<int Count>
float CGradientBoostModel::SumTrees(int firstTree, const float* features) const
{
    std::array<int, Count> current{};
    int depth = 0;
    for (int i = 0; i < Count; ++i) {
        current[i] = trees[firstTree + i].root;
        depth = std::max(depth, trees[firstTree + i].depth);
    }
    for (int level = 0; level < depth; ++level) {
#pragma GCC unroll 8
        for (int i = 0; i < Count; ++i) {
            const CFlatNode& node = nodes[current[i]];
            current[i] = node.left + static_cast<int>(features[node.feature] >= node.threshold);
        }
    }
    float sum = 0;
    for (const int leaf : current) {
        sum += nodes[leaf].leafValue;
    }
    return sum;
}

CClassificationResult CGradientBoostModel::Classify(std::span<const float> features) const
{
    TSL_ASSERT(std::ssize(features) >= featureCount);

    double logOdds = bias;
    int tree = 0;
    for (; tree + TreesAtOnce <= TreeCount(); tree += TreesAtOnce) {
        logOdds += SumTrees<TreesAtOnce>(tree, features.data());
    }
    for (; tree < TreeCount(); ++tree) {
        logOdds += SumTrees<1>(tree, features.data());
    }
    return CClassificationResult(1 / (1 + std::exp(-logOdds)));
}

std::vector<CTreeNode> CGradientBoostModel::Describe(const CFlatTree& tree) const
{
    std::vector<CTreeNode> description;
    for (int i = 0; i < tree.nodeCount; ++i) {
        const CFlatNode& node = nodes[tree.root + i];
        const int left = node.left - tree.root;
        description.push_back(left == i ? CTreeNode{.value = node.leafValue}
                                        : CTreeNode{node.feature, node.threshold, left, left + 1});
    }
    return description;
}

void CGradientBoostModel::Serialize(Tsl::CArchive& archive)
{
    archive.SerializeVersion(ArchiveVersion);
    archive.Serialize(bias);
    archive.Check(std::isfinite(bias));
    const int treeCount = archive.SerializeSmallCount(TreeCount(), MinStoredNodeBytes);

    if (archive.IsStoring()) {
        for (const CFlatTree& tree : trees) {
            std::vector<CTreeNode> description = Describe(tree);
            SerializeTree(archive, description);
        }
        return;
    }
    featureCount = 0;
    nodes.clear();
    trees.clear();
    for (int i = 0; i < treeCount; ++i) {
        std::vector<CTreeNode> description;
        SerializeTree(archive, description);
        AddTree(description);
    }
}

} // namespace Kelpa
