#include "fonts/bold/FSBoldDetector.h"

#include "fontstyles/relations/FSClustersFamiliesBuilder.h"
#include "tests/src/fontstyles/formatting/ClustersOfPage.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

// Three clusters, a line each: plain, bold, plain.
class FSBoldDetector : public testing::Test {
protected:
    CClustersOfPage page{
        Typeset::PageFromText({"The harbour master keeps a record of every vessel that comes in",
                               "<b>with its cargo and its master</b>", "and the name of the ship as he gives it"},
                              {.family = "Times New Roman", .size = 11}),
        {0, 1, 2}};
    CFSCluster& plain = page.Cluster(0);
    CFSCluster& bold = page.Cluster(1);
    CFSCluster& other = page.Cluster(2);

    static void JoinAsVariant(CFSCluster& cluster, FSRelationKind kind, const CFSCluster& parent)
    {
        cluster.family = CFSCluster::CFamilyOwner(new CFSFamilyMembership{nullptr, kind, &parent},
                                                  [](CFSFamilyMembership* membership) { delete membership; });
    }

    // B for each bold cluster, in the order of the clusters.
    std::string Detect(const std::vector<std::vector<CFSCluster*>>& families) const
    {
        std::vector<std::span<CFSCluster* const>> spans;
        spans.reserve(families.size());
        for (const auto& family : families) {
            spans.emplace_back(family);
        }
        for (CFSCluster* cluster : page.Storage().Clusters()) {
            cluster->formatting = Tsl::MakeOwner<CFSClusterFormatting>();
        }
        CFSBoldDetector(page.Storage(), spans).Detect();
        std::string weights;
        for (int index = 0; index < 3; ++index) {
            weights += page.Cluster(index).formatting->formatting.formatFlags.Has(FSFormattingFlag::Bold) ? "B" : "-";
        }
        return weights;
    }
};

TEST_F(FSBoldDetector, TellsBoldTextByItsStrokes)
{
    EXPECT_EQ(Detect({{&plain}, {&bold}, {&other}}), "-B-");
}

// Letters whose ink grows by a large share over a step of grey are blurred, and their strokes prove less.
TEST_F(FSBoldDetector, RaisesTheBarForBoldnessByTheGrowthOfTheInk)
{
    bold.meanBlackArea = 2;
    EXPECT_EQ(Detect({{&plain}, {&bold}, {&other}}), "-B-");
    bold.meanBlackArea = 40;
    EXPECT_EQ(Detect({{&plain}, {&bold}, {&other}}), "---");
}

TEST_F(FSBoldDetector, MakesTheBoldVariantOfAFamilyBoldWhateverItsStrokes)
{
    JoinAsVariant(other, FSRelationKind::BoldParent, plain);
    EXPECT_EQ(Detect({{&plain, &other}, {&bold}}), "-BB");
}

TEST_F(FSBoldDetector, GivesSmallCapitalsTheWeightOfTheirParentOnceItIsDecided)
{
    JoinAsVariant(other, FSRelationKind::SmallCapsParent, bold);
    EXPECT_EQ(Detect({{&plain}, {&bold, &other}}), "-BB");
    // Met before its parent, the variant is judged by its own strokes.
    EXPECT_EQ(Detect({{&plain}, {&other, &bold}}), "-B-");
}

// An italic variant is bold only when it is clearly bolder than its parent, and otherwise takes the parent's weight.
TEST_F(FSBoldDetector, GivesAnItalicVariantTheWeightOfItsParentUnlessItIsClearlyBolder)
{
    JoinAsVariant(bold, FSRelationKind::ItalicParent, plain);
    EXPECT_EQ(Detect({{&plain, &bold}, {&other}}), "-B-");
    bold.family.reset();
    JoinAsVariant(plain, FSRelationKind::ItalicParent, bold);
    EXPECT_EQ(Detect({{&bold, &plain}, {&other}}), "BB-");
}

TEST_F(FSBoldDetector, KeepsAClusterRegularWhoseBoldVariantOutnumbersIt)
{
    JoinAsVariant(plain, FSRelationKind::BoldParent, bold);
    EXPECT_EQ(Detect({{&bold, &plain}, {&other}}), "B--");
}

} // namespace
} // namespace Lumora
