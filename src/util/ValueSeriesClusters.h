#pragma once

#include "tessil/Array.h"
#include "util/SeriesStatisticsAccumulator.h"

namespace Lumora {

/// Values that lie close together, such as the left edges of aligned lines.
class CValueCluster {
public:
    void Add(int value, Reliability reliability) { values.Add(value, reliability); }

    int ReliableCount() const { return values.reliable.Count(); }
    int DoubtfulCount() const { return values.doubtful.Count(); }

    /// The value that the cluster stands for: halfway between the mean of the reliable values and the mean of all.
    /// 0 for an empty cluster.
    int GetRoundedMean() const;
    /// The cluster must not be empty.
    int Min() const;
    int Max() const;

private:
    CSeriesPair values;
};

/// Sorts values into clusters as they come. The clusters stay ordered by their means.
class CValueSeriesClusters {
public:
    /// A reliable value joins a cluster of reliable values within the join tolerance of its mean.
    /// The wide tolerance serves where either of the two is doubtful.
    CValueSeriesClusters(int joinTolerance, int wideTolerance);

    int Size() const { return clusters.Size(); }
    const CValueCluster& operator[](int index) const { return clusters[index]; }

    /// Adds the value to the heaviest cluster within tolerance, or opens a new one.
    void AddValue(int value, Reliability reliability = Reliability::Reliable);

    /// The index of the nearest cluster, however far, or of a heavier one when both are within the join tolerance.
    /// Tsl::NotFound when there are no clusters.
    int FindNearest(int value) const;

private:
    int joinTolerance;
    int wideTolerance;
    Tsl::CArray<CValueCluster> clusters;

    CValueCluster* FindClusterToJoin(int value, Reliability reliability);
};

} // namespace Lumora
