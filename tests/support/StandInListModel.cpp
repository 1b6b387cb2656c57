#include "tests/support/StandInListModel.h"

#include "kelpa/GradientBoostModel.h"
#include "lumora/ModelPatterns.h"
#include "lumora/PatternsCollection.h"
#include "tessil/FileSystem.h"
#include "tessil/Registry.h"

#include <array>

namespace TestSupport {

namespace {

constexpr const char* ModelFileName = "Lumora.SimpleListHypothesis.pat";
// The log-odds of a likely and an unlikely join; a leaf below a test near zero tells a missing related line.
constexpr float Likely = 3;
constexpr float Unlikely = -3;
constexpr float Half = 0.5F;
// A probability of 0 goes left and one of 0.0001 or more goes right, so the test asks only whether
// there is such a line.
constexpr float Present = 0.0001F;

// The inputs of the trees, by their places.
const std::array<Tsl::CUnicodeString, 9> Inputs = {u"ILL_Previous_IsNextByLastComponent",
                                                   u"ILL_Previous_IsNumeratorSuffixSame",
                                                   u"ILL_Previous_ReferenceListProbability",
                                                   u"ILLF_HasBulletParser",
                                                   u"ILL_Previous_HasBulletParser",
                                                   u"ILL_Parent_ReferenceListProbability",
                                                   u"ILLF_IsLastComponentFirstNumber",
                                                   u"ILL_Parent_HasBulletParser",
                                                   u"ILL_Parent_LineLeftIndentsSignedDifference"};
// Each value is an index into Inputs and is stored as the feature of a node. A change of order in
// one of the two lists alone would make the tree test the wrong input.
enum Input {
    NextNumber,
    SameSuffix,
    PreviousLine,
    IsBullet,
    PreviousBullet,
    ParentLine,
    FirstNumber,
    ParentBullet,
    ParentIndent
};

// Builds a tree in which every child follows its parent.
class CTreeBuilder {
public:
    std::vector<Kelpa::CTreeNode> nodes;

    int Leaf(float value)
    {
        nodes.push_back({.value = value});
        return static_cast<int>(nodes.size()) - 1;
    }
    /// A vector below the threshold goes to the left subtree, which `left` builds.
    template<class Left, class Right>
    int Test(Input input, float threshold, Left left, Right right)
    {
        // The index is kept instead of a reference, because building the subtrees appends to the
        // vector and may move its nodes.
        const int index = static_cast<int>(nodes.size());
        nodes.push_back({.feature = static_cast<int>(input), .value = threshold});
        const int leftIndex = left();
        nodes[index].left = leftIndex;
        const int rightIndex = right();
        nodes[index].right = rightIndex;
        return index;
    }
};

std::vector<Kelpa::CTreeNode> JoinTree()
{
    CTreeBuilder tree;
    const auto likely = [&tree] { return tree.Leaf(Likely); };
    const auto unlikely = [&tree] { return tree.Leaf(Unlikely); };
    const auto firstChild = [&] {
        const auto opensLevel = [&] {
            return tree.Test(
                IsBullet, Half, [&] { return tree.Test(FirstNumber, Half, unlikely, likely); },
                [&] { return tree.Test(ParentBullet, Half, likely, unlikely); });
        };
        // The parent stands further to the start side than the line.
        const auto indented = [&] { return tree.Test(ParentIndent, -Half, opensLevel, unlikely); };
        return tree.Test(ParentLine, Present, unlikely, indented);
    };
    const auto laterChild = [&] {
        return tree.Test(IsBullet, Half, unlikely, [&] { return tree.Test(PreviousBullet, Half, unlikely, likely); });
    };
    // The root is pushed before its subtrees and so has index 0. With NextNumber 1 and SameSuffix
    // 0 a line goes right twice and ends at 3; a SameSuffix of -1 would end at -3.
    tree.Test(
        NextNumber, Half, [&] { return tree.Test(PreviousLine, Present, firstChild, laterChild); },
        [&] { return tree.Test(SameSuffix, -Half, unlikely, likely); });
    return tree.nodes;
}

} // namespace

CStandInListModel::CStandInListModel(bool hasTrees) : folder(ModelFileName)
{
    // The folder has already linked all installed files but this one, so that returning here
    // leaves it without a file of that name.
    if (!hasTrees) {
        return;
    }
    const auto model = Tsl::MakeObject<Kelpa::CGradientBoostModel>();
    model->AddTree(JoinTree());
    const auto collection = Tsl::CreateObject<Lumora::IPatternsCollection>(Lumora::IPatternsCollection::ClassName);
    Lumora::IModelPatterns& patterns = collection->GetModelPatterns(u"IsChildItem2.");
    patterns.SetModel(model);
    patterns.SetFeatureNames(Inputs);
    collection->Save(Tsl::FromUtf8(folder.OwnFilePath()));
}

} // namespace TestSupport
