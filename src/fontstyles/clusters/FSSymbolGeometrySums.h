#pragma once

#include "pagemodel/results/FSSymbolStatistics.h"

#include <cstdint>

namespace Lumora {

struct CFSSymbol;

/// The weighted sums of the geometry of the plainly recognised symbols of one character code, from which a
/// statistics record takes its means. A symbol marked uncertain weighs 1, any other 10.
struct CFSSymbolGeometrySums {
    static constexpr int UncertainWeight = 1;
    static constexpr int SureWeight = 10;
    /// A symbol without a confidence counts as half sure.
    static constexpr int UnknownConfidence = 50;
    static constexpr int MaxConfidence = 100;

    std::uint32_t count = 0;
    std::uint32_t unflaggedCount = 0;
    std::int64_t weightSum = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t metricB = 0;
    std::int64_t metricC = 0;
    std::int64_t size = 0;
    std::int64_t metricA = 0;
    std::int64_t confidence = 0;

    /// Skips a symbol that is not plainly recognised or that is shifted up or down.
    void AddSymbol(const CFSSymbol& symbol);
    /// The record of the sums, which must hold a symbol.
    CFSSymbolStatisticsRecord ToRecord(char16_t code) const;
};

} // namespace Lumora
