/*
 * Sorts every line of an item, with or without a host paragraph, into clusters of left edges,
 * right edges and centres. The joining distance is worked out first, from the mean line height,
 * because the three sets are built with it before any value is added.
 */
#include "paragraphs/horizontal/ParagraphEdgeClusters.h"

#include "paragraphs/stream/TextStreamItem.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

CParagraphEdgeClusters::CParagraphEdgeClusters(const CTextStreamItem& item)
    : CParagraphEdgeClusters(item, CalcTolerance(item))
{
}

// With a tolerance of 600 the edges join within 600, or 1000 where a value is doubtful, and the
// centres within 666 or 1066.
CParagraphEdgeClusters::CParagraphEdgeClusters(const CTextStreamItem& item, int tolerance)
    : tolerance(tolerance),
      left(tolerance, tolerance + WideToleranceExtra),
      right(tolerance, tolerance + WideToleranceExtra),
      centre(tolerance * CentreToleranceNumerator / CentreToleranceDenominator,
             tolerance * CentreToleranceNumerator / CentreToleranceDenominator + WideToleranceExtra)
{
    const auto reliability = [](bool isShifted) { return isShifted ? Reliability::Doubtful : Reliability::Reliable; };
    for (const CTextStreamParagraph* paragraph : item.GetParagraphs()) {
        for (const CTextStreamLine& line : paragraph->GetLines()) {
            left.AddValue(line.leftEdge, reliability(line.isLeftEdgeShifted));
            right.AddValue(line.rightEdge, reliability(line.isRightEdgeShifted));
            // A centre depends on both edges, so one shifted edge is enough to make it doubtful.
            centre.AddValue((line.leftEdge + line.rightEdge) / 2,
                            reliability(line.isLeftEdgeShifted || line.isRightEdgeShifted));
        }
    }
}

int CParagraphEdgeClusters::CalcTolerance(const CTextStreamItem& item)
{
    std::int64_t heights = 0;
    std::int64_t lineCount = 0;
    for (const CTextStreamParagraph* paragraph : item.GetParagraphs()) {
        if (paragraph->GetMeanLineHeight() != CTextStreamParagraph::NoLineHeight) {
            // Weighted by lines: one line of 1200 and three of 1800 sum to 6600, a third of which
            // is 2200, and over 4 lines that gives 550.
            heights += std::int64_t{paragraph->GetMeanLineHeight()} * paragraph->GetLineCount();
            lineCount += paragraph->GetLineCount();
        }
    }
    if (lineCount == 0) {
        return DefaultTolerance;
    }
    return std::min(RoundDiv(heights / LineHeightsPerTolerance, lineCount), MaxTolerance);
}

} // namespace Lumora
