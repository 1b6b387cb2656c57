#pragma once

#include "fonts/services/FSSymbolMetricsCalculator.h"
#include "tessil/Ptr.h"

#include <array>
#include <bitset>
#include <memory>
#include <unordered_map>

namespace Lumora {

/// The glyph metrics of one face in one way of setting text, asked of the host once per character and kept, the
/// negative answers too. A record that it gives stays where it is for as long as the cache lives.
class CFSSymbolMetricsCache {
public:
    /// A null calculator is an internal error.
    explicit CFSSymbolMetricsCache(Tsl::CPtrOwner<CFSSymbolMetricsCalculator> calculator);

    bool HasSymbol(char16_t character);
    /// Null when the face has no glyph, or the host cannot measure it.
    const CFSSymbolMetrics* GetSymbolMetrics(char16_t character);

private:
    /// Characters of the basic plane, in blocks that are allocated as characters of their range come.
    class CCharacterSet {
    public:
        bool Has(char16_t character) const;
        void Add(char16_t character);

    private:
        static constexpr int BlockSize = 1024;
        static constexpr int BlockCount = 0x10000 / BlockSize;

        std::array<std::unique_ptr<std::bitset<BlockSize>>, BlockCount> blocks;
    };

    Tsl::CPtrOwner<CFSSymbolMetricsCalculator> calculator;
    CCharacterSet withGlyph;
    CCharacterSet withoutGlyph;
    /// With a glyph that the host could not measure.
    CCharacterSet failed;
    std::unordered_map<char16_t, CFSSymbolMetrics> metrics;
};

} // namespace Lumora
