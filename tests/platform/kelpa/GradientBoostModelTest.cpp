/*
 * Holds the answers of a boosted tree model against a plain walk through the same trees, against
 * sums worked out by hand and against the model's own answers after storing and loading. The class
 * may be asked for in three ways, from Classify, from PreferredClass or from the sums of tree
 * groups, and the tests require these to agree. Trees and feature vectors are drawn from
 * generators with fixed seeds, and tree counts such as 21 and 43 leave a remainder after the
 * groups of eight.
 */
#include "kelpa/GradientBoostModel.h"

#include "tessil/Archive.h"
#include "tests/support/RandomTrees.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Kelpa {
namespace {

// Serves as the reference for the model. A node's value is the threshold in an inner node and the
// answer in a leaf, and left and right are indexes into the same vector. The tree must have at
// least its root.
float Walk(const std::vector<CTreeNode>& tree, std::span<const float> features)
{
    const CTreeNode* node = tree.data();
    while (!node->IsLeaf()) {
        node = &tree[features[node->feature] < node->value ? node->left : node->right];
    }
    return node->value;
}

// SerializeModel serves both directions and fills the pointer when it loads, so it is given a copy
// of the caller's pointer here. The bytes are read while the archive is still open.
std::vector<std::uint8_t> Store(Tsl::CPtr<IModel> model)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    SerializeModel(archive, model);
    return {file.bytes.begin(), file.bytes.end()};
}

// The file is declared before the archive that reads it and so outlives it. Both are gone when the
// model is used, so the model must not point into the bytes.
Tsl::CPtr<IModel> Load(std::span<const std::uint8_t> bytes)
{
    const Tsl::CMemoryFile file{Tsl::CArray<std::uint8_t>(bytes)};
    Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
    Tsl::CPtr<IModel> model;
    SerializeModel(archive, model);
    return model;
}

TEST(GradientBoostModel, AgreesWithAPlainWalkBeforeAndAfterStoring)
{
    constexpr int FeatureCount = 12;
    CRandom random(1);
    const auto model = Tsl::MakeObject<CGradientBoostModel>(0.25F);
    std::vector<std::vector<CTreeNode>> trees;
    // With trees taken by eight, 21 make two groups and five single trees, so both kinds of walk
    // add to the sum.
    for (int i = 0; i < 21; ++i) {
        model->AddTree(trees.emplace_back(RandomTree(random, i % 7, FeatureCount)));
    }
    const Tsl::CPtr<IModel> loaded = Load(Store(model));

    for (int i = 0; i < 200; ++i) {
        const std::vector<float> features = RandomFeatures(random, FeatureCount);
        // The sum starts from the bias given to the constructor and is kept in double, so its own
        // rounding stays far below the tolerance of 1e-6. With no trees, 0.25 would give a
        // probability of about 0.562.
        double logOdds = 0.25;
        for (const auto& tree : trees) {
            logOdds += Walk(tree, features);
        }
        const CClassificationResult result = model->Classify(features);
        EXPECT_NEAR(result.Probability(1), 1 / (1 + std::exp(-logOdds)), 1e-6);
        EXPECT_EQ(result.PreferredClass(), logOdds > 0 ? 1 : 0);
        // Storing must keep the values bit for bit, hence no tolerance here.
        EXPECT_EQ(loaded->Classify(features).Probability(1), result.Probability(1));
    }
}

TEST(GradientBoostModel, AValueAtTheThresholdOrBeyondGoesRight)
{
    CGradientBoostModel model;
    // The root tests feature 0 against -1, and its left child is node 2, not node 1. So -1.5 goes
    // left to -5 and -1 goes right to 5; with the second tree's 1, the trees add up to -4 and 6.
    model.AddTree(std::vector<CTreeNode>{{0, -1, 2, 1}, {.value = 5}, {.value = -5}});
    model.AddTree(std::vector<CTreeNode>{{.value = 1}});

    EXPECT_EQ(model.Classify(std::array{-1.5F}).PreferredClass(), 0);
    EXPECT_EQ(model.Classify(std::array{-1.F}).PreferredClass(), 1);
    EXPECT_EQ(model.Classify(std::array{INFINITY}).PreferredClass(), 1);
    // The root needs feature 0, and an empty vector has none, so the call must throw instead of
    // reading past the end.
    EXPECT_THROW(model.Classify({}), Tsl::CInternalError);
}

TEST(GradientBoostModel, ThePreferredClassIsTheClassifiedOneWhereverTheWalkStops)
{
    // Leaves shrink tree by tree as boosting leaves them, so that most vectors are settled after a few groups of
    // trees and a few lie near the boundary; the last group can still turn the sign of the first ones.
    constexpr int FeatureCount = 10;
    CRandom random(3);
    const auto model = Tsl::MakeObject<CGradientBoostModel>(0.1F);
    for (int i = 0; i < 43; ++i) {
        std::vector<CTreeNode> tree = RandomTree(random, 1 + i % 4, FeatureCount);
        // Tree 39 is scaled to less than 0.0002, while the last three get 0.5, about as much as
        // tree 3 with 0.512. A walk that stops early must allow for what these may still add.
        const float scale = i >= 40 ? 0.5F : std::pow(0.8F, static_cast<float>(i));
        for (CTreeNode& node : tree) {
            // In an inner node the same field is the threshold, and scaling it would change the
            // paths.
            node.value = node.IsLeaf() ? node.value * scale : node.value;
        }
        model->AddTree(tree);
    }
    const Tsl::CPtr<IModel> loaded = Load(Store(model));
    const auto* loadedTrees = dynamic_cast<const IGradientBoostModel*>(loaded.Get());
    ASSERT_NE(loadedTrees, nullptr);

    for (int i = 0; i < 2000; ++i) {
        const std::vector<float> features = RandomFeatures(random, FeatureCount);
        const int classified = model->Classify(features).PreferredClass();
        EXPECT_EQ(model->PreferredClass(features), classified);
        EXPECT_EQ(loadedTrees->PreferredClass(features), classified);
    }
}

// Models that differ only in their bias answer from the group sums of one of them as each would answer alone, with
// trees by eight and the rest one by one; a tree that differs in one leaf makes the trees differ.
TEST(GradientBoostModel, ModelsWithTheSameTreesAnswerFromTheSameGroupSums)
{
    constexpr int FeatureCount = 9;
    CRandom random(5);
    const auto first = Tsl::MakeObject<CGradientBoostModel>(0.1F);
    const auto second = Tsl::MakeObject<CGradientBoostModel>(-0.7F);
    const auto other = Tsl::MakeObject<CGradientBoostModel>(0.1F);
    for (int i = 0; i < 43; ++i) {
        std::vector<CTreeNode> tree = RandomTree(random, 1 + i % 5, FeatureCount);
        first->AddTree(tree);
        second->AddTree(tree);
        // The change comes after the other two models have taken the tree, and in its last node,
        // so a comparison must go to the very end to notice it.
        if (i == 42) {
            tree.back().value += 0.5F;
        }
        other->AddTree(tree);
    }
    const Tsl::CPtr<IModel> loaded = Load(Store(second));
    const auto& loadedTrees = dynamic_cast<const CGradientBoostModel&>(*loaded);
    EXPECT_TRUE(second->HasSameTrees(*first));
    EXPECT_TRUE(loadedTrees.HasSameTrees(*first));
    EXPECT_FALSE(other->HasSameTrees(*first));
    // 43 trees make five groups of eight and three single trees. The sums are sized by this count.
    ASSERT_EQ(first->TreeGroupCount(), 5 + 3);

    std::vector<float> sums(first->TreeGroupCount());
    for (int i = 0; i < 500; ++i) {
        const std::vector<float> features = RandomFeatures(random, FeatureCount);
        // The sums leave out the bias, which each model adds itself: sums with a total of 0.5 give
        // class 1 with a bias of 0.1 and class 0 with -0.7.
        first->SumTreeGroups(features, sums);
        for (const CGradientBoostModel* model :
             std::initializer_list<const CGradientBoostModel*>{first.Get(), second.Get(), &loadedTrees}) {
            EXPECT_EQ(model->PreferredClassOfSums(sums), model->Classify(features).PreferredClass());
            EXPECT_EQ(model->PreferredClassOfSums(sums), model->PreferredClass(features));
        }
    }
    EXPECT_THROW(first->SumTreeGroups(std::vector<float>(FeatureCount - 1), sums), Tsl::CInternalError);
}

TEST(GradientBoostModel, TheLastTreesDecideWhenTheyOutweighTheFirstOnes)
{
    const auto constant = [](float value) { return std::vector<CTreeNode>{{.value = value}}; };
    const auto split = [](float low, float high) {
        return std::vector<CTreeNode>{{0, 0, 1, 2}, {.value = low}, {.value = high}};
    };
    struct CCase {
        float firstLeaves;
        float lastLow;
        float lastHigh;
        float feature;
        int expected;
    };
    // Eight trees of each kind make two whole groups. In the first case the first group gives 8
    // and the second -16, so the total of -8 means class 0, though the first group alone says 1.
    // In the last case 8 - 8 is exactly 0, and class 1 needs more than 0.
    for (const CCase& c : {CCase{1, -2, 0, -1, 0}, CCase{1, -2, 0, 1, 1}, CCase{-1, 0, 2, 1, 1}, CCase{-1, 0, 2, -1, 0},
                           CCase{1, -1, 0, -1, 0}}) {
        CGradientBoostModel model;
        for (int i = 0; i < 8; ++i) {
            model.AddTree(constant(c.firstLeaves));
        }
        for (int i = 0; i < 8; ++i) {
            model.AddTree(split(c.lastLow, c.lastHigh));
        }
        const std::array features{c.feature};
        EXPECT_EQ(model.Classify(features).PreferredClass(), c.expected) << c.firstLeaves << " " << c.feature;
        EXPECT_EQ(model.PreferredClass(features), c.expected) << c.firstLeaves << " " << c.feature;
    }
}

TEST(GradientBoostModel, ADamagedArchiveIsRefusedOrGivesAUsableModel)
{
    CRandom random(2);
    const auto model = Tsl::MakeObject<CGradientBoostModel>();
    model->AddTree(RandomTree(random, 3, 4));
    const std::vector<std::uint8_t> bytes = Store(model);

    for (size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_THROW(Load(std::span(bytes).first(i)), Tsl::CException);
        for (const int value : {0, 1, 0x7F, 0xFF}) {
            std::vector<std::uint8_t> damaged = bytes;
            damaged[i] = static_cast<std::uint8_t>(value);
            try {
                // The cast gives null when the altered bytes load as no model of this kind, and
                // then there is nothing to ask. The features are sized by the loaded model, whose
                // count may have been altered too. A NAN probability would fail the comparison as
                // well.
                if (const auto loaded = Tsl::DynamicCast<IGradientBoostModel>(Load(damaged))) {
                    EXPECT_GE(loaded->Classify(std::vector<float>(loaded->FeatureCount())).Probability(1), 0);
                }
            } catch (const Tsl::CException& error) {
                // A refusal must come from reading the archive; an internal error would mean that
                // bad data got as far as a check meant for the program's own mistakes.
                EXPECT_EQ(dynamic_cast<const Tsl::CInternalError*>(&error), nullptr) << error.what();
            }
        }
    }
}

} // namespace
} // namespace Kelpa
