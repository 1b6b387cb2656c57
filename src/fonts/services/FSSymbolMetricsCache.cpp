/*
 * Remembers what a calculator says about each character, so that the host is asked once. Two sets
 * record whether a glyph exists, a third records failed measurements, and a map holds the finished
 * records. GetSymbolMetrics goes through HasSymbol before it measures, because the calculator
 * requires an existing glyph.
 */
#include "fonts/services/FSSymbolMetricsCache.h"

namespace Lumora {

bool CFSSymbolMetricsCache::CCharacterSet::Has(char16_t character) const
{
    // U+4E2D is 20013, which falls in block 19 at bit 557. The highest character, 65535, falls in
    // block 63, the last.
    const auto& block = blocks[character / BlockSize];
    return block != nullptr && block->test(character % BlockSize);
}

void CFSSymbolMetricsCache::CCharacterSet::Add(char16_t character)
{
    auto& block = blocks[character / BlockSize];
    if (block == nullptr) {
        block = std::make_unique<std::bitset<BlockSize>>();
    }
    block->set(character % BlockSize);
}

CFSSymbolMetricsCache::CFSSymbolMetricsCache(Tsl::CPtrOwner<CFSSymbolMetricsCalculator> calculator)
    : calculator(std::move(calculator))
{
    TSL_ASSERT(this->calculator != nullptr);
}

bool CFSSymbolMetricsCache::HasSymbol(char16_t character)
{
    // A character in neither set has not been asked about yet.
    if (withGlyph.Has(character)) {
        return true;
    }
    if (withoutGlyph.Has(character)) {
        return false;
    }
    const bool hasSymbol = calculator->HasSymbol(character);
    (hasSymbol ? withGlyph : withoutGlyph).Add(character);
    return hasSymbol;
}

const CFSSymbolMetrics* CFSSymbolMetricsCache::GetSymbolMetrics(char16_t character)
{
    if (const auto known = metrics.find(character); known != metrics.end()) {
        return &known->second;
    }
    if (!HasSymbol(character) || failed.Has(character)) {
        return nullptr;
    }
    // The calculator writes straight into the stored record. Pointers to elements of an
    // unordered_map survive rehashing, so records handed out earlier stay valid.
    const auto [added, isNew] = metrics.try_emplace(character);
    if (calculator->CalcSymbolMetrics(character, added->second)) {
        return &added->second;
    }
    // The map must hold only measured characters, since the first lookup returns whatever it
    // finds.
    metrics.erase(added);
    failed.Add(character);
    return nullptr;
}

} // namespace Lumora
