#include "kelpa/GradientBoostModel.h"

#include "tessil/Archive.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Kelpa {

namespace {

constexpr int ArchiveVersion = 0;
constexpr int MaxFeatureCount = 1 << 20;
constexpr int MinStoredNodeBytes = 5;

// One walk is a chain of dependent loads; this many side by side keep the processor busy.
constexpr int TreesAtOnce = 8;

// A group of trees is summed in floats, whose seven roundings stay below 7 * 2^-24 of its leaves' largest
// magnitudes; the doubles that add the groups up round far less. A class is taken as settled only beyond this share
// of all the leaves' magnitudes, a good deal more than both.
constexpr double RoundingShare = 1e-5;
// Log-odds from which the probability of class 1 lies clearly above one half in doubles, so that it is preferred.
constexpr double SureClassOneLogOdds = 1e-5;
// Leaves whose magnitudes add up beyond this might overflow a float sum, which no rounding bound covers: the trees
// of such a model are always walked whole.
constexpr double MaxSettledMagnitude = 1e30;
// What `ClassBeyondDoubt` gives while the trees left can still change the class.
constexpr int NotSettled = -1;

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
    AppendTree(tree);
    UpdateSettledBounds();
}

void CGradientBoostModel::AppendTree(std::span<const CTreeNode> tree)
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

    CLeafSums sums = leafSums.back();
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -lowest;
    for (const CTreeNode& node : tree) {
        if (node.IsLeaf()) {
            lowest = std::min(lowest, node.value);
            highest = std::max(highest, node.value);
        }
    }
    sums.lowest += lowest;
    sums.highest += highest;
    sums.largest += std::max(std::fabs(lowest), std::fabs(highest));
    leafSums.push_back(sums);
    // Nothing is settled before the trees that follow this one have been counted.
    settledBounds.push_back(NeverSettled);
}

void CGradientBoostModel::UpdateSettledBounds()
{
    const CLeafSums& all = leafSums.back();
    settledBounds.assign(leafSums.size(), NeverSettled);
    if (all.largest > MaxSettledMagnitude) {
        return;
    }
    const double slack = RoundingShare * (1 + std::fabs(bias) + all.largest);
    for (std::size_t tree = 0; tree < leafSums.size(); ++tree) {
        const double highestLeft = all.highest - leafSums[tree].highest;
        const double lowestLeft = all.lowest - leafSums[tree].lowest;
        settledBounds[tree] = {-highestLeft - slack, SureClassOneLogOdds - lowestLeft + slack};
    }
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

double CGradientBoostModel::SumAllTrees(const float* features, bool mayStop) const
{
    double logOdds = bias;
    int tree = 0;
    for (; tree + TreesAtOnce <= TreeCount(); tree += TreesAtOnce) {
        if (mayStop) {
            if (const int settled = ClassBeyondDoubt(logOdds, tree); settled != NotSettled) {
                return settled == 1 ? std::numeric_limits<double>::infinity()
                                    : -std::numeric_limits<double>::infinity();
            }
        }
        logOdds += SumTrees<TreesAtOnce>(tree, features);
    }
    for (; tree < TreeCount(); ++tree) {
        logOdds += SumTrees<1>(tree, features);
    }
    return logOdds;
}

int CGradientBoostModel::ClassBeyondDoubt(double logOdds, int nextTree) const
{
    const CSettledBounds& bounds = settledBounds[nextTree];
    if (logOdds <= bounds.classZero) {
        return 0;
    }
    if (logOdds >= bounds.classOne) {
        return 1;
    }
    return NotSettled;
}

CClassificationResult CGradientBoostModel::Classify(std::span<const float> features) const
{
    TSL_ASSERT(std::ssize(features) >= featureCount);
    return CClassificationResult(1 / (1 + std::exp(-SumAllTrees(features.data(), false))));
}

int CGradientBoostModel::PreferredClass(std::span<const float> features) const
{
    TSL_ASSERT(std::ssize(features) >= featureCount);
    // A settled class comes back as an infinity of its sign, which gives the probability 0 or 1.
    return CClassificationResult(1 / (1 + std::exp(-SumAllTrees(features.data(), true)))).PreferredClass();
}

int CGradientBoostModel::TreeGroupCount() const
{
    return TreeCount() / TreesAtOnce + TreeCount() % TreesAtOnce;
}

void CGradientBoostModel::SumTreeGroups(std::span<const float> features, std::span<float> sums) const
{
    TSL_ASSERT(std::ssize(features) >= featureCount && std::ssize(sums) == TreeGroupCount());
    // The groups of `SumAllTrees`: the trees by eight, then the rest one by one.
    int group = 0;
    int tree = 0;
    for (; tree + TreesAtOnce <= TreeCount(); tree += TreesAtOnce) {
        sums[group++] = SumTrees<TreesAtOnce>(tree, features.data());
    }
    for (; tree < TreeCount(); ++tree) {
        sums[group++] = SumTrees<1>(tree, features.data());
    }
}

int CGradientBoostModel::PreferredClassOfSums(std::span<const float> sums) const
{
    TSL_ASSERT(std::ssize(sums) == TreeGroupCount());
    double logOdds = bias;
    for (const float sum : sums) {
        logOdds += sum;
    }
    return CClassificationResult(1 / (1 + std::exp(-logOdds))).PreferredClass();
}

bool CGradientBoostModel::HasSameTrees(const CGradientBoostModel& other) const
{
    // Leaves hold a threshold that is not a number, so the nodes are compared bit by bit.
    const auto sameNode = [](const CFlatNode& a, const CFlatNode& b) {
        return a.feature == b.feature &&
               std::bit_cast<std::uint32_t>(a.threshold) == std::bit_cast<std::uint32_t>(b.threshold) &&
               a.left == b.left &&
               std::bit_cast<std::uint32_t>(a.leafValue) == std::bit_cast<std::uint32_t>(b.leafValue);
    };
    const auto sameTree = [](const CFlatTree& a, const CFlatTree& b) {
        return a.root == b.root && a.nodeCount == b.nodeCount && a.depth == b.depth;
    };
    return std::ranges::equal(nodes, other.nodes, sameNode) && std::ranges::equal(trees, other.trees, sameTree);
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
    leafSums.assign(1, CLeafSums());
    settledBounds.assign(1, NeverSettled);
    for (int i = 0; i < treeCount; ++i) {
        std::vector<CTreeNode> description;
        SerializeTree(archive, description);
        AppendTree(description);
    }
    UpdateSettledBounds();
}

} // namespace Kelpa
