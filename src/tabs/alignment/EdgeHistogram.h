#pragma once

#include "util/Histo.h"

#include <optional>
#include <span>

namespace Lumora {

/// Tells whether the edges of some lines stand one above the other. One histogram serves all the tests in a text or
/// a table.
class CEdgeHistogram {
public:
    /// An edge outside the range counts as the nearer of its ends.
    CEdgeHistogram(int minEdge, int maxEdge) : counts(minEdge, maxEdge) {}

    /// The mean of the edges, if they are two at least and lie within the tolerance of each other once the outliers
    /// that are farthest from the mean have been dropped.
    std::optional<int> FindCommonEdge(std::span<const int> edges, int tolerance, int maxOutlierCount);

private:
    CHisto counts;
};

/// One edge in so many may be an outlier.
constexpr int EdgesPerOutlier = 5;

} // namespace Lumora
