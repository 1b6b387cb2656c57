/*
 * Adds up the geometry of the symbols that share a character code and turns the sums into a
 * statistics record. AddSymbol takes one symbol at a time and multiplies its measures by its
 * weight; ToRecord then divides each sum by the total weight, so it needs at least one accepted
 * symbol.
 */
#include "fontstyles/clusters/FSSymbolGeometrySums.h"

#include "fontstyles/text/FSText.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>

namespace Lumora {

void CFSSymbolGeometrySums::AddSymbol(const CFSSymbol& symbol)
{
    if (!symbol.IsPlainlyRecognized() || symbol.Has(FSSymbolFlag::ScriptShiftA) ||
        symbol.Has(FSSymbolFlag::ScriptShiftB)) {
        return;
    }
    const bool isUncertain = symbol.Has(FSSymbolFlag::Uncertain);
    const int weight = isUncertain ? UncertainWeight : SureWeight;
    ++count;
    unflaggedCount += isUncertain ? 0 : 1;
    weightSum += weight;
    int symbolWidth = symbol.rect.Width();
    int symbolHeight = symbol.rect.Height();
    // An ideograph fills a square, whatever its strokes leave out.
    if (IsCjkCharacter(symbol.shapedCode)) {
        symbolWidth = symbolHeight = (symbolWidth + symbolHeight) / 2;
    }
    // A sure symbol 20 wide and an uncertain one 9 wide give 10 x 20 + 1 x 9 = 209, which over a
    // weight of 11 is a mean width of 19.
    width += std::int64_t{weight} * symbolWidth;
    height += std::int64_t{weight} * symbolHeight;
    metricB += std::int64_t{weight} * symbol.metricB;
    metricC += std::int64_t{weight} * symbol.metricC;
    size += std::int64_t{weight} * symbol.size;
    metricA += std::int64_t{weight} * symbol.metricA;
    // The marker for a missing confidence is replaced before the cap, so it never enters the sum
    // as a number.
    const int sureness = symbol.confidence == CFSSymbol::NoConfidence ? UnknownConfidence : symbol.confidence;
    confidence += std::int64_t{weight} * std::min(sureness, MaxConfidence);
}

CFSSymbolStatisticsRecord CFSSymbolGeometrySums::ToRecord(char16_t code) const
{
    TSL_ASSERT(count != 0);
    TSL_ASSERT(weightSum >= 1);
    const auto mean = [this](std::int64_t sum) {
        return static_cast<int>(Tsl::DivideRoundAwayFromZero(sum, weightSum));
    };
    CFSSymbolStatisticsRecord record;
    record.code = code;
    // The means below still divide by the full weightSum; one limit for both counts keeps
    // unflaggedCount within count.
    record.count = std::min(count, CFSSymbolStatisticsRecord::MaxCount);
    record.unflaggedCount = std::min(unflaggedCount, CFSSymbolStatisticsRecord::MaxCount);
    record.meanWidth = mean(width);
    record.meanHeight = mean(height);
    record.meanMetricB = mean(metricB);
    record.meanMetricC = mean(metricC);
    record.meanSize = mean(size);
    record.meanMetricA = mean(metricA);
    record.meanConfidence = mean(confidence);
    return record;
}

} // namespace Lumora
