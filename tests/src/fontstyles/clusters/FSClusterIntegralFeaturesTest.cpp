/*
 * Feeds hand-made symbol statistics to the features of a cluster and checks the resulting pairs,
 * each a value with the weight behind it. Weights come first, since the heights, the stroke
 * thickness and the confidence are all weighed by them; the relative thickness is then derived
 * from pairs already set. A pair with nothing behind it stays at its default.
 */
#include "pagemodel/results/FSClusterIntegralFeatures.h"

#include "fontstyles/text/FSCharPropertiesTable.h"
#include "host/objects/HostClasses.h"
#include "pagemodel/results/FSSymbolStatistics.h"

#include <gtest/gtest.h>

#include <utility>

namespace Lumora {
namespace {

/// Sure letters of one height, with a stroke of a tenth of it.
CFSSymbolStatisticsRecord Sure(char16_t code, std::uint32_t count, int height)
{
    // The count is given twice, as the total and as the sure part, so each letter weighs 10. The
    // stroke is divided as an integer: heights of 100 and 104 both give 10, and 140 to 145 give
    // 14.
    return {code, count, count, height * 3 / 4, height, 0, 0, height, height / 10, 90};
}

CFSSymbolStatistics Statistics(std::initializer_list<CFSSymbolStatisticsRecord> records, int ambiguous = 0,
                               int small = 0)
{
    // The CJK characters are those of the host's languages.
    Host::RegisterHostClasses();
    // The character sets are rebuilt last, once all records and the digit counts are in.
    CFSSymbolStatistics statistics;
    for (const CFSSymbolStatisticsRecord& record : records) {
        statistics.AddRecord(record);
    }
    statistics.SetDigitCounts(ambiguous, small);
    statistics.RebuildCharSets();
    return statistics;
}

TEST(FSClusterIntegralFeatures, LettersWeighByHowSureTheyAreAndSmallSignsNotAtAll)
{
    Host::RegisterHostClasses();
    // A sure letter weighs 10 and a doubtful one 1: four of which two are sure make 2 x 10 + 2 =
    // 22. Five sure number signs weigh only 1 together.
    const std::pair<CFSSymbolStatisticsRecord, int> cases[] = {
        {{u'a', 4, 2}, 22}, {{u'7', 1, 0}, 1}, {{0x4E00, 2, 2}, 20}, {{u',', 5, 5}, 0},
        {{u'.', 5, 5}, 0},  {{u'#', 5, 5}, 1}, {{0xE000, 5, 5}, 0}};
    for (const auto& [record, weight] : cases) {
        EXPECT_EQ(CFSClusterIntegralFeatures::GetStatisticsWeight(record), weight) << int{record.code};
    }
    EXPECT_TRUE(IsSmallSymbol(u'-'));
    EXPECT_FALSE(IsSmallSymbol(u'x'));
    EXPECT_FALSE(IsSmallSymbol(0x4EAE));
}

TEST(FSClusterIntegralFeatures, ClassHeightsAreMeansWeighedByTheRecords)
{
    const CFSSymbolStatistics statistics = Statistics(
        {Sure(u'a', 1, 100), Sure(u'x', 3, 104), Sure(u'H', 2, 140), Sure(u'd', 1, 145), Sure(u'0', 2, 142)}, 2);
    CFSClusterIntegralFeatures features;
    features.ComputeFromStatistics(statistics, false);
    // Weights 10 per letter: (10 x 100 + 30 x 104) / 40 = 103.
    EXPECT_EQ(features.xHeight, (CFSFeaturePair{103, 40}));
    // Lining figures count as capitals: (20 x 140 + 20 x 142) / 40.
    EXPECT_EQ(features.capHeight, (CFSFeaturePair{141, 40}));
    EXPECT_EQ(features.ascenderHeight, (CFSFeaturePair{145, 10}));
    EXPECT_EQ(features.hebrewHeight, CFSFeaturePair{});
    EXPECT_EQ(features.hieroglyphHeight, CFSFeaturePair{});
    // These count characters, not weights: 1 + 3 + 2 + 1 + 2 = 9, of which two are figures.
    EXPECT_EQ(features.digitCount, 2);
    EXPECT_EQ(features.alphaNumericCount, 9);
    EXPECT_EQ(features.sureAlphaNumericCount, 9);
    EXPECT_EQ(features.upperCaseLetterCount, 2);
    EXPECT_EQ(features.lowerCaseLetterCount, 5);
    // Strokes of 10 to 14 weighed 10 to 30: the median of 10, 10, 14, 14, 14, 14, 14.
    EXPECT_EQ(features.thickness, (CFSFeaturePair{14, 90}));
}

TEST(FSClusterIntegralFeatures, OldStyleFiguresAndSmallCapitalsChangeTheClasses)
{
    // Two of the three ambiguous figures are small, so the 1 joins the x-height, (10 x 100 + 10 x
    // 102) / 20 = 101, and the capital height is left to H alone.
    const CFSSymbolStatistics figures = Statistics({Sure(u'x', 1, 100), Sure(u'1', 1, 102), Sure(u'H', 1, 140)}, 3, 2);
    CFSClusterIntegralFeatures features;
    features.ComputeFromStatistics(figures, false);
    EXPECT_EQ(features.xHeight, (CFSFeaturePair{101, 20}));
    EXPECT_EQ(features.capHeight, (CFSFeaturePair{140, 10}));

    const CFSSymbolStatistics smallCapitals = Statistics({Sure(u'a', 1, 100), Sure(u'd', 1, 100), Sure(u'x', 1, 100)});
    CFSClusterIntegralFeatures capitals;
    // The flag says that the lower case is small capitals. The d then has no ascender and counts
    // with a and x, for a weight of 30.
    capitals.ComputeFromStatistics(smallCapitals, true);
    EXPECT_EQ(capitals.ascenderHeight, CFSFeaturePair{});
    EXPECT_EQ(capitals.xHeight.weight, 30);

    const CFSSymbolStatistics ideographs = Statistics({Sure(0x4E00, 2, 300)});
    CFSClusterIntegralFeatures cjk;
    cjk.ComputeFromStatistics(ideographs, false);
    EXPECT_EQ(cjk.hieroglyphHeight, (CFSFeaturePair{300, 20}));
}

TEST(FSClusterIntegralFeatures, ConfidenceCountsPdfTextThatSaysHowSureItIs)
{
    const CFSSymbolStatistics statistics = Statistics({Sure(u'a', 1, 100), {u',', 1, 1, 5, 5, 0, 0, 5, 1, 10}});
    // One symbol each of the first two styles adds 10 to the weight, one as fully sure and one as
    // not sure at all. The five of the last style add nothing.
    const CFSClusterIntegralFeatures::CPdfStyleShare styles[] = {{0x10, 1}, {0x20, 1}, {0x01, 5}};
    CFSClusterIntegralFeatures features;
    features.ComputeConfidence(statistics, {});
    // The comma weighs nothing, so its low confidence of 10 does not pull the mean down.
    EXPECT_EQ(features.weightedConfidence, (CFSFeaturePair{90, 10}));
    // (10 x 90 + 10 x 100 + 10 x 0) / 30 = 63.3.
    features.ComputeConfidence(statistics, styles);
    // A weight of 30, not 40, shows that a second call starts afresh instead of adding to the
    // first.
    EXPECT_EQ(features.weightedConfidence, (CFSFeaturePair{63, 30}));
    features.ComputeConfidence(Statistics({}), {});
    EXPECT_EQ(features.weightedConfidence, CFSFeaturePair{});
}

TEST(FSClusterIntegralFeatures, RelativeThicknessIsPerMilleOfTheXHeightAndUndoesACondensedFont)
{
    CFSClusterIntegralFeatures features;
    features.thickness = {12, 90};
    features.ComputeRelativeThickness();
    // Without an x-height there is nothing to divide by, and the pair stays empty.
    EXPECT_EQ(features.relativeThickness, CFSFeaturePair{});
    features.estimatedXHeight = {100, 40};
    features.ComputeRelativeThickness();
    // 12 x 1000 / 100 = 120, with the weight of the x-height, not the 90 of the thickness.
    EXPECT_EQ(features.relativeThickness, (CFSFeaturePair{120, 40}));
    // A scaling with a weight of 49 is ignored, while the same one with 60 below is applied: 120 x
    // 1000 / 800 = 150. The weight of the result remains 40 either way.
    features.horizontalScaling = {800, 49};
    features.ComputeRelativeThickness();
    EXPECT_EQ(features.relativeThickness, (CFSFeaturePair{120, 40}));
    features.horizontalScaling = {800, 60};
    features.ComputeRelativeThickness();
    EXPECT_EQ(features.relativeThickness, (CFSFeaturePair{150, 40}));
}

} // namespace
} // namespace Lumora
