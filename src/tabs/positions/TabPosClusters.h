#pragma once

#include "tessil/Array.h"
#include "tessil/PointerArray.h"
#include "util/SeriesStatisticsAccumulator.h"

#include <span>

namespace Lumora {

class CTextStreamItem;

/// Positions of tab stops, in 1/7200 inch, gathered into clusters of nearby ones: a stop joins the largest cluster
/// whose mean lies within the tolerance. The stops that the page operation set paragraph by paragraph thus meet again
/// at the column that they stand for.
class CTabPosClusters {
public:
    /// Moves the tab stops of the paragraphs of every column item to the means of their clusters, one tab kind
    /// and one writing direction at a time.
    static void Process(std::span<CTextStreamItem* const> items);

    static constexpr int NoTolerance = -1;

    void SetTolerance(int value) { tolerance = value; }
    int GetTolerance() const;
    void DeleteAll() { clusters.DeleteAll(); }

    void AddPosition(int position);
    /// Tsl::NotFound when no cluster has a position.
    int FindNearestCluster(int position) const;
    /// The rounded mean of its positions.
    int GetValue(int cluster) const { return clusters[cluster].GetRoundedMean(); }

private:
    /// The tolerance is twice the mean line height, within these bounds.
    static constexpr int LineHeightsPerTolerance = 2;
    static constexpr int MinTolerance = 700;
    static constexpr int MaxTolerance = 1000;

    int tolerance = NoTolerance;
    Tsl::CArray<CSeriesStatisticsAccumulator> clusters;

    static int CalcTolerance(const CTextStreamItem& item);
};

} // namespace Lumora
