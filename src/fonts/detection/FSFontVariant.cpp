/*
 * Adds up a candidate's votes and finds the size at which its glyphs match the cluster's symbols,
 * as a mean weighted by how often each character occurs.
 */
#include "fonts/detection/FSFontVariant.h"

#include "pagemodel/results/FSCluster.h"

#include <numeric>

namespace Lumora {

namespace {

constexpr std::int64_t PerMille = 1000;
// Sizes in 1/100 pt that no text is set in.
constexpr std::int64_t MinScale = 50;
constexpr std::int64_t MaxScale = 100000;

} // namespace

int CFSFontVariant::GetVoteSum() const
{
    return std::accumulate(votes.begin(), votes.end(), 0);
}

void CFSFontVariant::CalcScale(const CFSCluster& cluster)
{
    CFSSymbolMetricsCache& cache =
        font->GetSymbolMetricsCache(cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps),
                                    cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased));
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const auto& [character, record] : cluster.symbolStatistics.GetRecords()) {
        const CFSSymbolMetrics* glyph = record.count > 0 ? cache.GetSymbolMetrics(character) : nullptr;
        const int glyphHeight = glyph != nullptr ? glyph->bottom - glyph->top : 0;
        // A missing glyph has height 0 and drops out here, before the division.
        if (2 * glyphHeight > font->XHeight()) {
            TSL_ASSERT(glyphHeight >= 1);
            // A mean height of 840 against a glyph height of 700 gives 1200, or 12 pt; three such
            // symbols add 3600.
            sum += record.meanHeight * PerMille / glyphHeight * record.count;
            count += record.count;
        }
    }
    const std::int64_t mean = count > 0 ? sum / count : 0;
    scale = mean >= MinScale && mean <= MaxScale ? static_cast<int>(mean) : 0;
}

} // namespace Lumora
