#include "fonts/size/FSFontSizeCalculator.h"

#include "fonts/detection/FSFontChoice.h"
#include "fontstyles/relations/FSRelationTable.h"
#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/src/fonts/InstalledFonts.h"
#include "tests/src/fontstyles/formatting/ClustersOfPage.h"
#include "tools/typeset/PageBuilder.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(FSFontSizeCalculator, RoundsToTheSizesThatTypeIsSetIn)
{
    const std::pair<int, int> cases[] = {{412, 400},   {440, 400},   {441, 450},   {990, 950}, {991, 1000},
                                         {1082, 1000}, {1083, 1100}, {2083, 2100}, {200, 400}};
    for (const auto& [measured, rounded] : cases) {
        EXPECT_EQ(CFSFontSizeCalculator::RoundToTypeSize(measured), rounded) << measured;
    }
}

class FSFontSizeCalculatorOfPage : public testing::Test {
protected:
    CInstalledFonts fonts;

    const CFSFont& Face(std::u16string_view family) const
    {
        return *fonts.Manager().GetFontList(false).FindEntry(family)->Regular();
    }
};

TEST_F(FSFontSizeCalculatorOfPage, MeasuresTheLettersAgainstTheGlyphsOfTheFace)
{
    for (const int points : {9, 11, 16}) {
        const CClusterOfPage page({"The harbour master keeps a record of every vessel."}, u"Times New Roman", 1100, {},
                                  {.family = "Times New Roman", .size = static_cast<double>(points)});
        CFSFontSizeCalculator calculator(page.Cluster(), Face(u"Times New Roman"), 1000,
                                         fonts.Manager().GetFontList(false));
        calculator.Calculate();
        // The distances of the letters, read at a low quantile, may take a small size down by a half point.
        EXPECT_NEAR(calculator.Size(), points * 100, 50) << points;
        EXPECT_NEAR(calculator.XHeight(), points * 50, points * 5) << points;
    }
}

TEST_F(FSFontSizeCalculatorOfPage, GivesTenPointsToAClusterWithoutLetters)
{
    const CClusterOfPage page({"-- -- --"}, u"Times New Roman");
    CFSFontSizeCalculator calculator(page.Cluster(), Face(u"Times New Roman"), 1000,
                                     fonts.Manager().GetFontList(false));
    calculator.Calculate();
    EXPECT_EQ(calculator.Size(), 1000);
    EXPECT_EQ(calculator.XHeight(), 500);
}

} // namespace
} // namespace Lumora

namespace Lumora {
namespace {

// Two lines, each a cluster; the second touches the first as much as the test says, and is sized already.
class FSFontSizeCalculatorWithPeer : public FSFontSizeCalculatorOfPage {
protected:
    int SizeBesidePeer(double peerPoints, int peerSize)
    {
        const CClustersOfPage page(Typeset::CPageBuilder()
                                       .Text({300, 300}, {"The harbour master keeps a record of every vessel"},
                                             {.family = "Times New Roman", .size = 11})
                                       .Text({300, 600}, {"that comes in, with its cargo and its master"},
                                             {.family = "Times New Roman", .size = peerPoints})
                                       .Build(),
                                   {0, 1});
        CFSCluster& cluster = page.Cluster(0);
        CFSCluster& peer = page.Cluster(1);
        CFSRelationTable& contacts = page.Storage().Relations(FSRelationKind::InlineContact);
        contacts.Enable();
        contacts.Set(cluster.id, peer.id, Tsl::rational(1, 2));
        peer.fontChoice = CFSCluster::CFontChoiceOwner(new CFSFontChoice, &CFSFontChoice::Delete);
        peer.fontChoice->family = {.name = u"Times New Roman", .size = peerSize};
        peer.fontChoice->sizeDecided = true;
        CFSFontSizeCalculator calculator(cluster, Face(u"Times New Roman"), 1000, fonts.Manager().GetFontList(false));
        calculator.Calculate();
        return calculator.Size();
    }
};

TEST_F(FSFontSizeCalculatorWithPeer, TakesTheSizeOfAPeerOfTheSameHeight)
{
    // The peer's size, whatever it claims, tells the cluster's where their letters are as high.
    EXPECT_EQ(SizeBesidePeer(11, 2000), 2000);
    // A peer whose letters are much higher tells nothing.
    EXPECT_EQ(SizeBesidePeer(18, 2000), 1100);
}

} // namespace
} // namespace Lumora
