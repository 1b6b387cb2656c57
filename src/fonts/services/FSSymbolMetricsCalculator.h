#pragma once

#include "fonts/services/FSMemoryGuard.h"

namespace Lumora {

/// The glyph of one character in one face, per mille of the em. The box is measured from the pen position, with y
/// growing downwards from the ascent line, so that the baseline lies at the face's ascent.
struct CFSSymbolMetrics {
    int left = 0;
    int top = 0;
    /// Always greater than left, and bottom always greater than top.
    int right = 0;
    int bottom = 0;
    /// At least 1.
    int advance = 0;
    /// From the host's measure of the stems.
    int strokeWidth = 0;
    /// From the host's measure of the ink: what the measured thickness of a letter's strokes is compared with.
    int strokeThickness = 0;

    friend bool operator==(const CFSSymbolMetrics&, const CFSSymbolMetrics&) = default;
};

/// Asks a face about the glyph of a character, in one way of setting text: normal, vertical, or small capitals.
class CFSSymbolMetricsCalculator {
public:
    virtual ~CFSSymbolMetricsCalculator() = default;

    virtual bool HasSymbol(char16_t character) const = 0;
    /// False when the host cannot give the glyph's box or strokes.
    virtual bool CalcSymbolMetrics(char16_t character, CFSSymbolMetrics& metrics) const = 0;
};

/// Upright glyphs in horizontal lines. A face made bold by the host's simulation has thicker strokes than the glyphs
/// that it is made from.
class CFSNormalSymbolMetricsCalculator : public CFSSymbolMetricsCalculator {
public:
    /// `ascent` is per mille of the em. A null font file is an internal error.
    CFSNormalSymbolMetricsCalculator(Tsl::CPtr<CFSFontFileGuard> fontFile, bool isEmboldened, int ascent);

    bool HasSymbol(char16_t character) const override;
    bool CalcSymbolMetrics(char16_t character, CFSSymbolMetrics& metrics) const override;

protected:
    /// The box from the host's values, in font units; the boxes of both directions are built on it.
    bool CalcGlyphMetrics(char16_t character, bool isVertical, CFSSymbolMetrics& metrics) const;

    Tsl::CPtr<CFSFontFileGuard> fontFile;
    Fonts::CFontMetrics hostMetrics;
    bool isEmboldened;
    int ascent;
};

/// Glyphs in vertical lines, whose box is turned a quarter.
class CFSVerticalSymbolMetricsCalculator final : public CFSNormalSymbolMetricsCalculator {
public:
    using CFSNormalSymbolMetricsCalculator::CFSNormalSymbolMetricsCalculator;

    bool HasSymbol(char16_t character) const override;
    bool CalcSymbolMetrics(char16_t character, CFSSymbolMetrics& metrics) const override;
};

/// Small capitals: the glyph of the capital, four fifths as large about the baseline.
class CFSSmallCapSymbolMetricsCalculator final : public CFSSymbolMetricsCalculator {
public:
    CFSSmallCapSymbolMetricsCalculator(Tsl::CPtr<CFSFontFileGuard> fontFile, bool isEmboldened, int ascent);

    bool HasSymbol(char16_t character) const override;
    bool CalcSymbolMetrics(char16_t character, CFSSymbolMetrics& metrics) const override;

private:
    CFSNormalSymbolMetricsCalculator capitals;
    int ascent;
};

} // namespace Lumora
