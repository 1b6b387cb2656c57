/*
 * Checks the rules for when two colours count as close, similar or grey, and the clusters that
 * gather the colours of a page or document. Seed must come first: it sets up white as cluster 0
 * and black as cluster 1, so new colours are numbered from 2. Measured colours may shift the mean
 * of their cluster, while fixed ones keep their exact value.
 */
#include "fonts/colors/ColorClusters.h"

#include "fonts/colors/ColorComparison.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Image::CColor;

TEST(ColorComparison, AllowsMoreInMidTonesAndInTheDark)
{
    // In mid grey a channel may differ by 15 but not by 16, while next to black a single step is
    // already too much.
    EXPECT_TRUE(AreColorsClose({128, 128, 128}, {143, 128, 113}, 0));
    EXPECT_FALSE(AreColorsClose({128, 128, 128}, {144, 128, 128}, 0));
    EXPECT_FALSE(AreColorsClose({0, 0, 0}, {0, 1, 0}, 0));

    // A light colour still counts as grey with channels 13 apart, and a dark one with channels 28
    // apart.
    EXPECT_TRUE(IsGrayColor({255, 255, 242}));
    EXPECT_FALSE(IsGrayColor({255, 255, 241}));
    EXPECT_TRUE(IsGrayColor({28, 0, 0}));
    EXPECT_FALSE(IsGrayColor({29, 0, 0}));
}

TEST(ColorComparison, SimilarityDependsOnTheImageAndTheLevel)
{
    const auto isLikeRed = [](CColor color, PageColorKind kind, ColorLevel level) {
        return AreColorsSimilar({255, 0, 0}, color, kind, level, ColorTolerance::Wide);
    };
    EXPECT_TRUE(isLikeRed({255, 18, 0}, PageColorKind::Synthetic, ColorLevel::Page));
    EXPECT_FALSE(isLikeRed({255, 19, 0}, PageColorKind::Synthetic, ColorLevel::Page));
    EXPECT_TRUE(isLikeRed({255, 35, 35}, PageColorKind::Photo, ColorLevel::TextBlock));
    EXPECT_FALSE(isLikeRed({255, 35, 35}, PageColorKind::Scan, ColorLevel::TextBlock));
    // This colour is further from red in all three channels than the one rejected above, yet it
    // passes, because single words are compared more loosely than text blocks.
    EXPECT_TRUE(isLikeRed({215, 40, 40}, PageColorKind::Scan, ColorLevel::Word));
    EXPECT_FALSE(isLikeRed(Image::UndefinedColor, PageColorKind::Scan, ColorLevel::Word));
}

TEST(ColorClusters, MeasuredColoursAverageWhileFixedOnesStayApartAndInPlace)
{
    CColorClusters clusters(PageColorKind::Scan, ColorLevel::TextBlock, ColorTolerance::Wide);
    // Before Seed there is no cluster to map to, so even black comes back undefined.
    EXPECT_EQ(clusters.Map(Image::BlackColor), Image::UndefinedColor);
    clusters.Seed();

    EXPECT_EQ(clusters.AddColor({20, 20, 20}, 100, ColorFixity::Measured), 1);
    // Black keeps its value although a measured colour of weight 100 has joined it.
    EXPECT_EQ(clusters.Map({20, 20, 20}), Image::BlackColor);
    // Almost black, yet a fixed colour gets a cluster of its own, and adding it again finds that
    // cluster.
    EXPECT_EQ(clusters.AddColor({1, 0, 0}, 1, ColorFixity::Fixed), 2);
    EXPECT_EQ(clusters.AddColor({1, 0, 0}, 1, ColorFixity::Fixed), 2);

    EXPECT_EQ(clusters.AddColor({200, 0, 0}, 3, ColorFixity::Measured), 3);
    EXPECT_EQ(clusters.AddColor({210, 4, 0}, 1, ColorFixity::Measured), 3);
    // The mean is weighted: (3 * 200 + 210) / 4 = 202.5 gives 203, and 4 / 4 gives 1.
    EXPECT_EQ(clusters.Map({255, 0, 0}), CColor(203, 1, 0));
    EXPECT_EQ(clusters.Map(Image::NoColor), Image::NoColor);
}

// "No colour" has the channels of white. Every batch brings in the colours that the earlier pages wrote, so a fixed
// colour that came before must be found again, not started anew behind white, with few clusters and with many.
TEST(ColorClusters, AFixedColourJoinsTheFirstClusterOfItsValueAlsoWhereAnEarlierOneSharesItsChannels)
{
    for (const int others : {0, 30}) {
        SCOPED_TRACE(others);
        CColorClusters clusters(PageColorKind::Synthetic, ColorLevel::Document, ColorTolerance::Wide);
        clusters.Seed();
        for (int value = 0; value < others; ++value) {
            // With 30 others they take the numbers 2 to 31, which leaves 32 for "no colour".
            EXPECT_EQ(clusters.AddColor({value * 8, 100, 0}, 1, ColorFixity::Fixed), 2 + value);
        }
        const int none = clusters.AddColor(Image::NoColor, 1, ColorFixity::Fixed);
        EXPECT_EQ(none, 2 + others);
        EXPECT_EQ(clusters.AddColor(Image::NoColor, 1, ColorFixity::Fixed), none);
        EXPECT_EQ(clusters.AddColor(Image::WhiteColor, 1, ColorFixity::Fixed), 0);
        EXPECT_TRUE(clusters.HasFixedColor(Image::NoColor));
        EXPECT_FALSE(clusters.HasFixedColor({1, 2, 3}));
        // Measured colours still go to the nearest cluster, the first of equals.
        EXPECT_EQ(clusters.AddColor({250, 250, 250}, 1, ColorFixity::Measured), 0);
        EXPECT_EQ(clusters.Map({252, 252, 252}), Image::WhiteColor);
        if (others > 0) {
            // This is the colour added for value 1, found again under its old number 2 + 1.
            EXPECT_EQ(clusters.AddColor({8, 100, 0}, 1, ColorFixity::Fixed), 3);
            EXPECT_EQ(clusters.Map({9, 101, 0}), CColor(8, 100, 0));
        }
    }
}

} // namespace
} // namespace Lumora
