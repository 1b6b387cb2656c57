/*
 * Narrows a set of edges from its two ends, dropping one outlier at a time until the rest lie
 * within the tolerance or no more may be dropped.
 */
#include "tabs/alignment/EdgeHistogram.h"

#include <algorithm>

namespace Lumora {

std::optional<int> CEdgeHistogram::FindCommonEdge(std::span<const int> edges, int tolerance, int maxOutlierCount)
{
    if (edges.size() < 2) {
        return std::nullopt;
    }
    counts.Clear();
    for (const int edge : edges) {
        counts.Add(edge);
    }

    const auto [lowest, highest] = std::ranges::minmax_element(edges);
    int low = std::clamp(*lowest, counts.Min(), counts.Max());
    int high = std::clamp(*highest, counts.Min(), counts.Max());
    for (int droppedCount = 0; high - low > tolerance; ++droppedCount) {
        if (droppedCount == maxOutlierCount) {
            return std::nullopt;
        }
        const int mean = counts.MeanInRange(low, high);
        // On a tie the high end loses. For 10, 11, 12 and 40 with tolerance 3, the mean 18 drops
        // 40, and 11 is returned.
        counts.Add(mean - low <= high - mean ? high : low, -1);
        while (low < high && counts.Count(high) == 0) {
            --high;
        }
        while (low < high && counts.Count(low) == 0) {
            ++low;
        }
    }
    return counts.MeanInRange(low, high);
}

} // namespace Lumora
