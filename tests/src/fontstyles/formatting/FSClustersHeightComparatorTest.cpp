/*
 * Checks the verdict on whether two clusters have letters of the same height, together with the
 * height ratio and its reliability. Each test writes measures straight into two clusters of a
 * small page and runs the comparator on them. Evidence comes from three sources: measured
 * x-heights with their weights, estimated x-heights, and mean heights of characters found in both
 * clusters. The ratio and the reliability are read after Compare has run.
 */
#include "fontstyles/formatting/FSClustersHeightComparator.h"

#include "pagemodel/results/FSPdfFontStyle.h"
#include "tests/src/fontstyles/formatting/ClustersOfPage.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

// Two clusters whose measures the cases set by hand; the page only gives them a place to live.
class FSClustersHeightComparator : public testing::Test {
protected:
    // A weight says how much evidence stands behind its height. Everything left at zero means that
    // nothing was measured, so a case names only the measures it is about.
    struct CHeights {
        int xHeight = 0;
        int weight = 0;
        /// In 1/7200 inch, at 300 dots per inch.
        int estimatedXHeight = 0;
        int estimateWeight = 0;
        bool isPdf = false;
    };

    CClustersOfPage clusters{Typeset::PageFromText({"One line", "Another line"}), {0, 1}};
    // Both clusters point to this one style when they are PDF text, so they do not differ by
    // style.
    CFSPdfFontStyle pdfStyle;

    // The ratio is first over second and is handed out only on request.
    FSHeightVerdict Compare(const CHeights& first, const CHeights& second, int weightBase = 0,
                            Tsl::rational* ratio = nullptr)
    {
        CFSCluster& one = Prepare(0, first);
        CFSCluster& other = Prepare(1, second);
        CFSClustersHeightComparator comparator(one, other, weightBase);
        const FSHeightVerdict verdict = comparator.Compare();
        if (ratio != nullptr) {
            *ratio = comparator.HeightRatio();
        }
        return verdict;
    }

    CFSCluster& Prepare(int index, const CHeights& heights)
    {
        CFSCluster& cluster = clusters.Cluster(index);
        // The same two clusters serve every case of a table, so each measure is set anew;
        // otherwise a case would inherit character records or heights from the one before.
        cluster.symbolStatistics = CFSSymbolStatistics();
        cluster.integralFeatures = CFSClusterIntegralFeatures();
        cluster.integralFeatures.xHeight = {heights.xHeight, heights.weight};
        cluster.integralFeatures.estimatedXHeight = {heights.estimatedXHeight, heights.estimateWeight};
        cluster.resolution = 300;
        cluster.length = 100;
        // All 100 symbols of the cluster or none of them: a partly styled cluster does not occur
        // in these tests.
        cluster.pdfStyledSymbolCount = heights.isPdf ? 100 : 0;
        cluster.dominantPdfStyle = heights.isPdf ? &pdfStyle : nullptr;
        return cluster;
    }
};

TEST_F(FSClustersHeightComparator, JudgesTheDifferenceOfLetterHeightsByTheLettersBehindIt)
{
    // An x-height of 1200 is 50 pixels, so one pixel is within 2 per cent; one of 144 is 6 pixels.
    struct CCase {
        const char* name;
        CHeights first;
        CHeights second;
        FSHeightVerdict expected;
    } cases[] = {
        {"equal", {500, 400, 1200}, {500, 400, 1200}, FSHeightVerdict::Same},
        {"8 per cent apart", {540, 400, 1200}, {500, 400, 1200}, FSHeightVerdict::Doubtful},
        {"8 per cent, two pixels of a small x-height", {540, 400, 144}, {500, 400, 144}, FSHeightVerdict::Compatible},
        {"8 per cent in PDF text", {540, 400, 144, 0, true}, {500, 400, 144, 0, true}, FSHeightVerdict::Doubtful},
        {"25 per cent apart", {750, 400, 1200}, {1000, 400, 1200}, FSHeightVerdict::Different},
        {"25 per cent on few letters", {750, 80, 1200}, {1000, 80, 1200}, FSHeightVerdict::Doubtful},
        {"nothing to compare", {}, {}, FSHeightVerdict::Compatible},
        {"estimates far apart", {0, 0, 700, 400}, {0, 0, 1000, 400}, FSHeightVerdict::Doubtful},
        {"estimates close", {0, 0, 900, 400}, {0, 0, 1000, 400}, FSHeightVerdict::Compatible},
    };
    // Neighbouring cases differ in one thing. At an x-height of 144, PDF text turns Compatible
    // into Doubtful; at 25 per cent, a weight of 80 in place of 400 turns Different into Doubtful.
    // Estimates without measured heights go no further than Doubtful, even at 700 against 1000.
    for (const CCase& test : cases) {
        EXPECT_EQ(Compare(test.first, test.second), test.expected) << test.name;
    }
}

TEST_F(FSClustersHeightComparator, TellsTheRatioAndWhetherItIsReliable)
{
    Tsl::rational ratio = 1;
    EXPECT_EQ(Compare({750, 400, 1200}, {1000, 400, 1200}, 0, &ratio), FSHeightVerdict::Different);
    // 750 / 1000, the measured heights and not the estimates, which are equal at 1200.
    EXPECT_EQ(ratio, Tsl::rational(3, 4));

    // Against a weight base of many letters the same ratio is no evidence, and the estimates alone decide.
    CFSClustersHeightComparator comparator(Prepare(0, {750, 400, 1000, 400}), Prepare(1, {1000, 400, 1000, 400}),
                                           10000);
    // The measured heights still stand at 3 to 4, but their weight of 400 is small beside 10000.
    // The estimates are equal, 1000 and 1000, hence Compatible.
    EXPECT_EQ(comparator.Compare(), FSHeightVerdict::Compatible);
    EXPECT_FALSE(comparator.IsReliable());
}

TEST_F(FSClustersHeightComparator, ComparesTheHeightsOfTheCharactersThatBothHave)
{
    // No x-heights and no weights, so the verdict can rest only on the character records added
    // below.
    CFSCluster& first = Prepare(0, {});
    CFSCluster& second = Prepare(1, {});
    first.symbolStatistics.AddRecord({.code = u'a', .count = 20, .unflaggedCount = 20, .meanHeight = 520});
    second.symbolStatistics.AddRecord({.code = u'a', .count = 20, .unflaggedCount = 20, .meanHeight = 500});
    // This character is missing from the first cluster and must not count. If it did, the second
    // mean would be (500 + 900) / 2 = 700 and the ratio about 0.74 in place of 1.04.
    second.symbolStatistics.AddRecord({.code = u'b', .count = 20, .unflaggedCount = 20, .meanHeight = 900});
    CFSClustersHeightComparator comparator(first, second, 0);
    EXPECT_EQ(comparator.Compare(), FSHeightVerdict::Same);
    EXPECT_TRUE(comparator.IsReliable());
    // The same value as 520 / 500: 4 per cent apart, which still passes as Same.
    EXPECT_EQ(comparator.HeightRatio(), Tsl::rational(1040, 1000));
}

} // namespace
} // namespace Lumora
