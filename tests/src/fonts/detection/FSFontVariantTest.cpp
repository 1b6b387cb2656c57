/*
 * Checks that CalcScale gives a candidate the size, in hundredths of a point, at which its glyphs
 * are as high as the letters of a cluster, and zero if the font draws none of them. Installed
 * faces serve for the first and a fake face without glyphs for the second.
 */
#include "fonts/detection/FSFontVariant.h"

#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/src/fonts/InstalledFonts.h"
#include "tests/src/fonts/services/FakeFonts.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

struct FSFontVariant : testing::Test {
    CInstalledFonts installed;

    int ScaleOf(std::u16string_view family, const CFSCluster& cluster) const
    {
        CFSFontVariant candidate{.font = installed.Manager().GetFontList(false).FindEntry(family)->Regular()};
        candidate.CalcScale(cluster);
        return candidate.scale;
    }
};

TEST_F(FSFontVariant, IsTheSizeAtWhichTheGlyphsAreAsHighAsTheLetters)
{
    const CClusterOfPage page(
        {"Readings of the harbour are taken twice a day,", "and kept with the logs of every ship."}, u"Arial", 1200, {},
        {.family = "Arial", .size = 12});
    EXPECT_NEAR(ScaleOf(u"Arial", page.Cluster()), 1200, 60);
    // Smaller letters need a larger size to reach the same height: 1200 * 519 / 466 is 1336 in
    // whole numbers, so 1256 to 1416 passes.
    EXPECT_NEAR(ScaleOf(u"Calibri", page.Cluster()), 1200 * 519 / 466, 80) << "a face of smaller letters";
}

TEST_F(FSFontVariant, IsZeroWhereTheFontDrawsNoneOfTheLetters)
{
    const CClusterOfPage page({"Only letters here."}, u"Arial");
    Tsl::CHeapManager heap;
    auto factory = Tsl::MakeObject<CFakeFontFactory>();
    factory->Add(u"Empty", {CFakeFontFactory::Regular});
    const CFSFontEntry empty(CFSNormalFontFactoryGuard(factory, heap), u"Empty", u"Empty");
    // The scale starts at 1, so the zero must have been set by CalcScale.
    CFSFontVariant candidate{.font = empty.Regular(), .scale = 1};
    candidate.CalcScale(page.Cluster());
    EXPECT_EQ(candidate.scale, 0);
}

} // namespace
} // namespace Lumora
