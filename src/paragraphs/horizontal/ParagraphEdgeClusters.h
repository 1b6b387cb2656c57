#pragma once

#include "util/ValueSeriesClusters.h"

namespace Lumora {

class CTextStreamItem;

/// The left edges, right edges and centres of all the lines of a stream item, each gathered into clusters, so that
/// the lines that share an edge can be told. Positions are in 1/7200 inch in the item's frame; a line edge that a
/// frame moved is a doubtful value.
struct CParagraphEdgeClusters {
    /// Of the left and right edges; the centres have a tenth more.
    int tolerance = 0;
    CValueSeriesClusters left;
    CValueSeriesClusters right;
    CValueSeriesClusters centre;

    explicit CParagraphEdgeClusters(const CTextStreamItem& item);

    /// A third of the mean line height, at most that of large type; this without any line.
    static int CalcTolerance(const CTextStreamItem& item);

private:
    static constexpr int MaxTolerance = 1200;
    static constexpr int DefaultTolerance = 600;
    static constexpr int LineHeightsPerTolerance = 3;
    /// Values of which one is doubtful join over this much more.
    static constexpr int WideToleranceExtra = 400;
    static constexpr int CentreToleranceNumerator = 10;
    static constexpr int CentreToleranceDenominator = 9;

    CParagraphEdgeClusters(const CTextStreamItem& item, int tolerance);
};

} // namespace Lumora
