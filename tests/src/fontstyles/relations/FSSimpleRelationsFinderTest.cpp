#include "fontstyles/relations/FSSimpleRelationsFinder.h"

#include "fontstyles/relations/FSFoundRelations.h"
#include "fontstyles/relations/FSParagraphDominantRelationsFinder.h"
#include "tessil/Errors.h"
#include "tests/src/fontstyles/relations/RelationsPage.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using Tsl::rational;
using Kind = FSRelationKind;

// Three paragraphs of one block, the first of two lines. The clusters are drawn over the characters; what no
// cluster has stays unclustered.
class FSSimpleRelations : public testing::Test {
protected:
    CRelationsPage page{Typeset::PageFromText({"aabbb and some more words", "ccc dd.", "", "eeee ff", "", "gggg"})};

    void SetUp() override
    {
        ASSERT_EQ(page.Line(0).paragraph, page.Line(1).paragraph);
        ASSERT_NE(page.Line(1).paragraph, page.Line(2).paragraph);
        ASSERT_NE(page.Line(2).paragraph, page.Line(3).paragraph);
    }
};

TEST_F(FSSimpleRelations, RunsThatTouchInALineShareHalfOfEachRun)
{
    // a: "aa" and "cc"; b: "bbb" and " dd", apart from a in the second line.
    const CFSCluster& a = page.Cluster({{0, 0, 2}, {1, 0, 2}});
    const CFSCluster& b = page.Cluster({{0, 2, 5}, {1, 3, 6}});
    ASSERT_EQ(a.symbolCount, 4);
    ASSERT_EQ(b.symbolCount, 6);
    CFSSimpleRelationsFinder(page.storage).FindNeighbours();
    for (const Kind kind : {Kind::InlineContact, Kind::InlineContactOnRight}) {
        EXPECT_EQ(page.Weight(kind, a, b), rational(1, 4));
    }
    for (const Kind kind : {Kind::InlineContact, Kind::InlineContactOnLeft}) {
        EXPECT_EQ(page.Weight(kind, b, a), rational(2, 6));
    }
    EXPECT_EQ(page.Weight(Kind::InlineContactOnLeft, a, b), 0);
    EXPECT_EQ(page.Weight(Kind::InlineContactOnRight, b, a), 0);
    for (const Kind kind : {Kind::InlineContact, Kind::InlineContactOnLeft, Kind::InlineContactOnRight}) {
        EXPECT_TRUE(page.storage.Relations(kind).IsEnabled());
    }
    EXPECT_THROW(CFSSimpleRelationsFinder(page.storage).FindNeighbours(), Tsl::CInternalError);
}

TEST_F(FSSimpleRelations, ATabCutsTheContactInTheLineButNotInTheText)
{
    page.Line(0).symbols[1].code = u'\t';
    const CFSCluster& a = page.Cluster({{0, 0, 2}, {1, 0, 2}});
    const CFSCluster& b = page.Cluster({{0, 2, 5}, {1, 3, 6}});
    CFSSimpleRelationsFinder finder(page.storage);
    finder.FindNeighbours();
    finder.FindTextNeighbours();
    EXPECT_TRUE(page.storage.Relations(Kind::InlineContact).IsEmpty());
    // a, b, a, b in the text: each contact adds half of the runs on either side.
    EXPECT_EQ(page.Weight(Kind::InterlineContact, a, b), rational(3, 4));
    EXPECT_EQ(page.Weight(Kind::InterlineContact, b, a), 1);
}

TEST_F(FSSimpleRelations, TextNeighboursSumTheRunsOfEachClusterInTheirText)
{
    // c follows a over the paragraph break, and d follows c in the second paragraph.
    const CFSCluster& a = page.Cluster({{0, 0, 2}, {0, 3, 5}});
    const CFSCluster& c = page.Cluster({{1, 0, 6}, {2, 0, 4}});
    const CFSCluster& d = page.Cluster({{2, 5, 7}});
    CFSSimpleRelationsFinder(page.storage).FindTextNeighbours();
    EXPECT_EQ(page.Weight(Kind::InterlineContact, a, c), rational(2, 4));
    EXPECT_EQ(page.Weight(Kind::InterlineContact, c, a), rational(5, 10));
    EXPECT_EQ(page.Weight(Kind::InterlineContact, c, d), rational(5, 10));
    EXPECT_EQ(page.Weight(Kind::InterlineContact, d, c), rational(1, 2));
    EXPECT_EQ(page.Weight(Kind::InterlineContact, a, d), 0);
}

TEST_F(FSSimpleRelations, CommonScopesWeighTheShareOfTheFirstClusterThere)
{
    const CFSCluster& a = page.Cluster({{0, 0, 2}, {1, 0, 3}, {2, 0, 4}});
    const CFSCluster& b = page.Cluster({{0, 2, 5}});
    const CFSCluster& c = page.Cluster({{1, 3, 6}});
    CFSSimpleRelationsFinder(page.storage).FindCommonScopes();
    EXPECT_EQ(page.Weight(Kind::CommonLine, a, b), rational(2, 9));
    EXPECT_EQ(page.Weight(Kind::CommonLine, a, c), rational(3, 9));
    EXPECT_EQ(page.Weight(Kind::CommonLine, b, c), 0);
    EXPECT_EQ(page.Weight(Kind::CommonParagraph, a, b), rational(5, 9));
    EXPECT_EQ(page.Weight(Kind::CommonParagraph, c, b), 1);
    EXPECT_EQ(page.Weight(Kind::CommonBlock, a, c), 1);
    EXPECT_EQ(page.Weight(Kind::CommonBlock, b, a), 1);
    // The last line holds a alone, which relates it to nothing; nor is any cluster related to itself.
    EXPECT_EQ(page.storage.Relations(Kind::CommonLine).Size(), 4);
    EXPECT_EQ(page.Weight(Kind::CommonBlock, a, a), 0);
}

// One paragraph of 18 lines of 30 letters, each letter a cluster: a line always holds few enough to relate.
TEST(FSSimpleRelationsOfManyClusters, AParagraphOrBlockTextOfTooManyClustersRelatesNoneOfThemThere)
{
    constexpr int LineLength = 30;
    constexpr int Limit = static_cast<int>(CFSFoundRelations::MaxPairwiseScopeClusters);
    for (const int count : {Limit, Limit + 1}) {
        CRelationsPage page{Typeset::PageFromText(std::vector<std::string>(18, std::string(LineLength, 'x')))};
        for (int letter = 0; letter < count; ++letter) {
            page.Cluster({{letter / LineLength, letter % LineLength, letter % LineLength + 1}});
        }
        CFSSimpleRelationsFinder(page.storage).FindCommonScopes();
        const int lastLine = count % LineLength;
        const int lineRelations = count / LineLength * LineLength * (LineLength - 1) + lastLine * (lastLine - 1);
        const int scopeRelations = count <= Limit ? count * (count - 1) : 0;
        EXPECT_EQ(page.storage.Relations(Kind::CommonLine).Size(), lineRelations) << count;
        EXPECT_EQ(page.storage.Relations(Kind::CommonParagraph).Size(), scopeRelations) << count;
        EXPECT_EQ(page.storage.Relations(Kind::CommonBlock).Size(), scopeRelations) << count;
        EXPECT_TRUE(page.storage.Relations(Kind::CommonBlock).IsEnabled());
    }
}

TEST_F(FSSimpleRelations, BrokenRunsAreInternalErrors)
{
    page.Cluster({{0, 0, 3}});
    page.Cluster({{0, 2, 5}});
    EXPECT_THROW(CFSSimpleRelationsFinder(page.storage).FindNeighbours(), Tsl::CInternalError);
}

TEST_F(FSSimpleRelations, EveryClusterIsRelatedToTheDominantsOfItsParagraphs)
{
    // In the first paragraph a and b have 4 each, and a comes first in the storage; b leads the second, a the third.
    const CFSCluster& a = page.Cluster({{0, 0, 2}, {1, 0, 2}, {2, 5, 7}, {3, 0, 4}});
    const CFSCluster& b = page.Cluster({{0, 2, 5}, {1, 6, 7}, {2, 0, 4}});
    ASSERT_EQ(page.storage.Clusters()[0], &a);
    CFSParagraphDominantRelationsFinder(page.storage).Find();
    EXPECT_EQ(page.Weight(Kind::ParagraphDominant, a, a), rational(8, 10));
    EXPECT_EQ(page.Weight(Kind::ParagraphDominant, a, b), rational(2, 10));
    EXPECT_EQ(page.Weight(Kind::ParagraphDominant, b, a), rational(1, 2));
    EXPECT_EQ(page.Weight(Kind::ParagraphDominant, b, b), rational(1, 2));
    EXPECT_TRUE(page.storage.Relations(Kind::ParagraphDominantSpare).IsEnabled());
    EXPECT_TRUE(page.storage.Relations(Kind::ParagraphDominantSpare).IsEmpty());
}

} // namespace
} // namespace Lumora
