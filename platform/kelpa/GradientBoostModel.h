#pragma once

#include "kelpa/Model.h"

#include <limits>
#include <vector>

namespace Kelpa {

/// A node of a decision tree as a trainer describes it. The root is node 0; children come after their parent.
struct CTreeNode {
    /// The feature that the node tests, or -1 in a leaf.
    int feature = -1;
    /// A leaf's share of the log-odds; otherwise the threshold, below which a vector goes left.
    float value = 0;
    int left = -1;
    int right = -1;

    bool IsLeaf() const { return feature < 0; }
};

/// Boosted trees, laid out in flat arrays so that several can be walked at once without a branch.
class CGradientBoostModel final : public IGradientBoostModel {
public:
    static constexpr std::string_view Name = "Kelpa.GradientBoostModel";

    /// The bias is the log-odds before the first tree.
    explicit CGradientBoostModel(float bias = 0) : bias(bias) { UpdateSettledBounds(); }

    void AddTree(std::span<const CTreeNode> tree);

    std::string_view ClassName() const override { return Name; }
    int TreeCount() const override { return static_cast<int>(trees.size()); }
    int FeatureCount() const override { return featureCount; }
    CClassificationResult Classify(std::span<const float> features) const override;
    int PreferredClass(std::span<const float> features) const override;
    void Serialize(Tsl::CArchive& archive) override;

    /// The trees are added up in groups, each summed in floats, and the group sums then in doubles after the bias.
    /// The group sums do not depend on the bias, so models that differ in it alone answer from the same sums.
    int TreeGroupCount() const;
    /// All the group sums of a feature vector, in the order of the groups.
    void SumTreeGroups(std::span<const float> features, std::span<float> sums) const;
    /// The class that `Classify` prefers for a vector whose group sums these are.
    int PreferredClassOfSums(std::span<const float> sums) const;
    /// The same trees: their sums are the same for every vector.
    bool HasSameTrees(const CGradientBoostModel& other) const;

private:
    /// The right child follows the left one. A leaf is its own left child and has a threshold that nothing reaches.
    struct CFlatNode {
        int feature;
        float threshold;
        int left;
        float leafValue;
    };

    struct CFlatTree {
        int root;
        int nodeCount;
        int depth;
    };

    /// Sums over the trees before one: of their smallest leaves, of their largest, and of their largest magnitudes.
    struct CLeafSums {
        double lowest = 0;
        double highest = 0;
        double largest = 0;
    };

    /// The log-odds before a tree at or below which class 0 is settled, and at or above which class 1 is.
    struct CSettledBounds {
        double classZero;
        double classOne;
    };
    static constexpr CSettledBounds NeverSettled{-std::numeric_limits<double>::infinity(),
                                                 std::numeric_limits<double>::infinity()};

    template<int Count>
    float SumTrees(int firstTree, const float* features) const;
    void AppendTree(std::span<const CTreeNode> tree);
    void UpdateSettledBounds();
    double SumAllTrees(const float* features, bool mayStop) const;
    int ClassBeyondDoubt(double logOdds, int nextTree) const;
    std::vector<CTreeNode> Describe(const CFlatTree& tree) const;

    float bias;
    int featureCount = 0;
    std::vector<CFlatNode> nodes;
    std::vector<CFlatTree> trees;
    /// One more than the trees: the sums before each tree and over all of them.
    std::vector<CLeafSums> leafSums{CLeafSums()};
    /// Beside each of the leaf sums.
    std::vector<CSettledBounds> settledBounds;
};

} // namespace Kelpa
