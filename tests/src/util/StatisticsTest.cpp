/*
 * Tests running statistics of a series, clusters built from such values, and a list that replaces
 * a value by a close one seen before. Values are fed in one at a time, and the order matters,
 * since each is judged against what the earlier ones left behind.
 */
#include "util/SeriesStatisticsAccumulator.h"
#include "util/ValueSeriesClusters.h"
#include "util/ValueSnapList.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;

std::vector<int> Means(const CValueSeriesClusters& clusters)
{
    std::vector<int> means;
    for (int i = 0; i < clusters.Size(); i++) {
        means.push_back(clusters[i].GetRoundedMean());
    }
    return means;
}

TEST(SeriesStatisticsAccumulator, SummarisesWeightedValues)
{
    CSeriesStatisticsAccumulator series;
    // A zero weight is accepted but leaves the series empty; 100 does not show up in the maximum
    // below either.
    series.Add(100, 0);
    EXPECT_THROW(series.GetRoundedMean(), Tsl::CInternalError);
    EXPECT_THROW(series.Add(1, -1), Tsl::CInternalError);

    series.Add(-3, 3);
    series.Add(-1);
    EXPECT_EQ(series.Count(), 4);
    EXPECT_EQ(series.Min(), -3);
    EXPECT_EQ(series.Max(), -1);
    EXPECT_EQ(series.GetRoundedMean(), -3); // -2.5
}

TEST(SeriesStatisticsAccumulator, HalvesAnOverlongSeriesAndKeepsItsMean)
{
    CSeriesStatisticsAccumulator series;
    series.Add(1000, MaxSeriesCount);
    series.Add(1000);
    // Passing the limit by one halves the count, and the sum with it, so the mean survives.
    EXPECT_EQ(series.Count(), MaxSeriesCount / 2);
    EXPECT_EQ(series.GetRoundedMean(), 1000);
}

TEST(ValueCluster, LeansTowardsItsReliableValues)
{
    CValueCluster cluster;
    EXPECT_EQ(cluster.GetRoundedMean(), 0);
    // An empty cluster has a mean of 0 but no minimum.
    EXPECT_THROW(cluster.Min(), Tsl::CInternalError);

    cluster.Add(20, Reliability::Doubtful);
    EXPECT_EQ(cluster.GetRoundedMean(), 20);
    EXPECT_EQ(cluster.Min(), 20);

    cluster.Add(10, Reliability::Reliable);
    // An even mean would be 15; the reliable 10 weighs more than the doubtful 20.
    EXPECT_EQ(cluster.GetRoundedMean(), 12);
    EXPECT_EQ(cluster.Min(), 10);
    EXPECT_EQ(cluster.Max(), 20);
}

TEST(ValueSeriesClusters, OnlyDoubtfulValuesUseTheWideTolerance)
{
    CValueSeriesClusters clusters(2, 10);
    for (const int value : {50, 10, 11, 17}) {
        clusters.AddValue(value);
    }
    // 10 and 11 share a cluster with a mean of 10.5, and 17 is too far away for the tolerance of
    // 2. Clusters are ordered by mean, not by arrival.
    EXPECT_THAT(Means(clusters), ElementsAre(11, 17, 50));

    clusters.AddValue(19, Reliability::Doubtful);
    // 19 is 2 from 17 and 8.5 from 10.5, both within 10, and the first cluster holds two values
    // against one.
    EXPECT_EQ(clusters[0].DoubtfulCount(), 1) << "the heavier cluster wins over the nearer";
}

TEST(ValueSeriesClusters, FindsAHeavierClusterOnlyWithinTheTolerance)
{
    for (const auto& [tolerance, expected] : {std::pair{3, 1}, {1, 0}}) {
        CValueSeriesClusters clusters(tolerance, tolerance);
        EXPECT_EQ(clusters.FindNearest(12), -1);
        for (const int value : {10, 14, 14, 14}) {
            clusters.AddValue(value);
        }
        // 12 is 2 from both 10 and 14. With tolerance 3 the heavier 14 wins; with tolerance 1
        // neither is within reach and the first is taken.
        EXPECT_EQ(clusters.FindNearest(12), expected);
        // The nearest cluster is returned however far away it is.
        EXPECT_EQ(clusters.FindNearest(500), 1);
    }
}

TEST(ValueSnapList, SnapsToTheNearestCloseValueOrLearnsANewOne)
{
    CValueSnapList list(10);
    std::vector<int> answers;
    for (const int value : {20, 10, 11, 15, 16, 22, 0, 100, 112, 106}) {
        answers.push_back(list.FindOrAdd(value));
    }
    // Closeness grows with the value: 15 is 5 from 10 and 20 and becomes a new entry, while 106 is
    // 6 from 100 and 112 and snaps to the higher.
    EXPECT_THAT(answers, ElementsAre(20, 10, 10, 15, 15, 20, 0, 100, 112, 112));
}

} // namespace
} // namespace Lumora
