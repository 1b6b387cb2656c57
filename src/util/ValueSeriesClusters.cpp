/*
 * Assigns integers to clusters one at a time and finds the cluster for a given value. A value
 * stays in the cluster it first joined, so the order of arrival can change the result. AddValue
 * sorts the clusters again after each addition, because a new value may move a mean past its
 * neighbour. Both searches measure distance from the rounded mean and give reliable values more
 * weight than doubtful ones.
 */
#include "util/ValueSeriesClusters.h"

#include "tessil/Sort.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

int WeightForJoining(const CValueCluster& cluster)
{
    return 3 * cluster.ReliableCount() + cluster.DoubtfulCount();
}

// Reliable values count for less here than in joining: one reliable value ties with two doubtful
// ones, where WeightForJoining gives 3 against 2.
int WeightForLookup(const CValueCluster& cluster)
{
    return 2 * cluster.ReliableCount() + cluster.DoubtfulCount();
}

int Distance(const CValueCluster& cluster, int value)
{
    return std::abs(cluster.GetRoundedMean() - value);
}

} // namespace

int CValueCluster::GetRoundedMean() const
{
    if (values.IsEmpty()) {
        return 0;
    }
    const int meanOfAll = RoundDiv(values.reliable.Sum() + values.doubtful.Sum(), ReliableCount() + DoubtfulCount());
    // Reliable values enter both means and so pull harder. With 100 twice reliable and 130 once
    // doubtful, the mean of all is 110 and the result 105.
    return values.reliable.IsEmpty() ? meanOfAll : (values.reliable.GetRoundedMean() + meanOfAll) / 2;
}

int CValueCluster::Min() const
{
    TSL_ASSERT(!values.IsEmpty());
    const auto& [reliable, doubtful] = values;
    if (reliable.IsEmpty()) {
        return doubtful.Min();
    }
    return doubtful.IsEmpty() ? reliable.Min() : std::min(reliable.Min(), doubtful.Min());
}

int CValueCluster::Max() const
{
    TSL_ASSERT(!values.IsEmpty());
    const auto& [reliable, doubtful] = values;
    if (reliable.IsEmpty()) {
        return doubtful.Max();
    }
    return doubtful.IsEmpty() ? reliable.Max() : std::max(reliable.Max(), doubtful.Max());
}

CValueSeriesClusters::CValueSeriesClusters(int joinTolerance, int wideTolerance)
    : joinTolerance(joinTolerance), wideTolerance(wideTolerance)
{
}

void CValueSeriesClusters::AddValue(int value, Reliability reliability)
{
    // The pointer leads into the array, so it must be used before the sort moves the clusters.
    CValueCluster* joined = FindClusterToJoin(value, reliability);
    (joined != nullptr ? *joined : clusters.AddNew()).Add(value, reliability);
    Tsl::QuickSortBy(clusters, [](const CValueCluster& cluster) { return cluster.GetRoundedMean(); });
}

int CValueSeriesClusters::FindNearest(int value) const
{
    if (clusters.IsEmpty()) {
        return Tsl::NotFound;
    }
    int best = 0;
    for (int i = 1; i < clusters.Size(); ++i) {
        const int distance = Distance(clusters[i], value);
        const int bestDistance = Distance(clusters[best], value);
        const bool areBothClose = distance <= joinTolerance && bestDistance <= joinTolerance;
        // With a tolerance of 10 and the value 100, a cluster at 108 replaces one at 95 if it is
        // heavier. At equal distance the earlier index stays unless that rule applies.
        if (distance < bestDistance ||
            (areBothClose && WeightForLookup(clusters[i]) > WeightForLookup(clusters[best]))) {
            best = i;
        }
    }
    return best;
}

CValueCluster* CValueSeriesClusters::FindClusterToJoin(int value, Reliability reliability)
{
    CValueCluster* best = nullptr;
    for (CValueCluster& cluster : clusters) {
        const bool areBothReliable = reliability == Reliability::Reliable && cluster.ReliableCount() > 0;
        const bool isClose = Distance(cluster, value) <= (areBothReliable ? joinTolerance : wideTolerance);
        // Within tolerance only weight decides, not distance; equal weights keep the cluster with
        // the smaller mean.
        if (isClose && (best == nullptr || WeightForJoining(cluster) > WeightForJoining(*best))) {
            best = &cluster;
        }
    }
    return best;
}

} // namespace Lumora
