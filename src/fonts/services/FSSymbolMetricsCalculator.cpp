/*
 * Turns the host's glyph boxes and stroke data into metrics in per mille of the em. Vertical
 * positions count downwards from the top of the line, so the baseline lies at the face's ascent.
 * One routine serves horizontal and vertical text, and the small-capital calculator scales the
 * result for the capital letter. Callers must ask HasSymbol first, as measuring a character
 * without a glyph is an internal error.
 */
#include "fonts/services/FSSymbolMetricsCalculator.h"

#include "glotta/Unicode.h"

#include <cmath>

namespace Lumora {

namespace {

constexpr int PerMille = 1000;
constexpr int Percent = 100;
// The host gives the stems in tenths of a pixel.
constexpr int StemUnitsPerPixel = 10;
// The recogniser measures strokes thicker than the outlines draw them, as ink spreads.
constexpr int StrokeWidthSpread = 125;
constexpr int StrokeThicknessSpread = 115;
// What the host's simulation of bold adds to the strokes of the face that it starts from.
constexpr int EmboldenedThickness = 115;
constexpr int EmboldenedWidth = 130;
// Small capitals are set four fifths as large as capitals.
constexpr int SmallCapNumerator = 4;
constexpr int SmallCapDenominator = 5;
// One fixed language keeps the case mapping the same whatever language the text is in.
constexpr Glotta::LanguageId CaseLanguage = 1033;

int ToPerMille(int fontUnits, int unitsPerEm)
{
    // Multiplies first to keep precision: 1024 units of 2048 give 500. Division truncates towards
    // zero, and unitsPerEm must not be 0.
    return fontUnits * PerMille / unitsPerEm;
}

int Percentage(int value, int percent)
{
    return value * percent / Percent;
}

// Glyphs without ink, such as a space, would give a box of no size. An edge pair of 300 and 300
// becomes 300 and 301.
void MakeBoxNotEmpty(CFSSymbolMetrics& metrics)
{
    if (metrics.right <= metrics.left) {
        metrics.right = metrics.left + 1;
    }
    if (metrics.bottom <= metrics.top) {
        metrics.bottom = metrics.top + 1;
    }
}

void SetStrokeMeasures(const Fonts::CGlyphStrokeInfo& strokes, bool isEmboldened, CFSSymbolMetrics& metrics)
{
    // Keeps the divisions below from dividing by zero.
    const int referenceSize = strokes.referenceSize != 0 ? strokes.referenceSize : 1;
    // A stem of 160 tenths of a pixel at reference size 200 gives 800, then 80 per mille, and 100
    // with the spread added.
    metrics.strokeWidth =
        Percentage(strokes.stemThickness * PerMille / referenceSize / StemUnitsPerPixel, StrokeWidthSpread);
    // The square root turns the ink area into a length, which scales with the size as the other
    // measures do. An area of 10000 at size 200 gives 500, then 575 with the spread.
    const double thickness = std::sqrt(static_cast<double>(strokes.inkArea)) * PerMille / referenceSize;
    metrics.strokeThickness = Percentage(static_cast<int>(std::lround(thickness)), StrokeThicknessSpread);
    // Applied on top of the spread: the stem of 100 becomes 130 and the thickness of 575 becomes
    // 661.
    if (isEmboldened) {
        metrics.strokeThickness = Percentage(metrics.strokeThickness, EmboldenedThickness);
        metrics.strokeWidth = Percentage(metrics.strokeWidth, EmboldenedWidth);
    }
}

// Rounded to the nearest integer: a fifth never lies halfway between two.
int ScaleToSmallCap(int value)
{
    const int scaled = SmallCapNumerator * value + SmallCapDenominator / 2;
    // The negative branch rounds down as the positive one does, where plain division would
    // truncate towards zero. For -3 the sum is -10 and the result -2, the nearest integer to -2.4.
    return scaled >= 0 ? scaled / SmallCapDenominator : -((-scaled + SmallCapDenominator - 1) / SmallCapDenominator);
}

} // namespace

CFSNormalSymbolMetricsCalculator::CFSNormalSymbolMetricsCalculator(Tsl::CPtr<CFSFontFileGuard> fontFile,
                                                                   bool isEmboldened, int ascent)
    : fontFile(std::move(fontFile)), isEmboldened(isEmboldened), ascent(ascent)
{
    TSL_ASSERT(this->fontFile != nullptr);
    // Read once, so that measuring a glyph does not ask the host for the face's metrics again.
    hostMetrics = this->fontFile->GetMetrics();
}

bool CFSNormalSymbolMetricsCalculator::HasSymbol(char16_t character) const
{
    return fontFile->FindGlyph(character, false) != Fonts::NoGlyph;
}

bool CFSNormalSymbolMetricsCalculator::CalcSymbolMetrics(char16_t character, CFSSymbolMetrics& metrics) const
{
    return CalcGlyphMetrics(character, false, metrics);
}

bool CFSNormalSymbolMetricsCalculator::CalcGlyphMetrics(char16_t character, bool isVertical,
                                                        CFSSymbolMetrics& metrics) const
{
    const int glyph = fontFile->FindGlyph(character, isVertical);
    // The host has just said that the glyph exists.
    TSL_ASSERT(glyph != Fonts::NoGlyph);
    Fonts::CGlyphBox box;
    Fonts::CGlyphStrokeInfo strokes;
    // Both answers are fetched before anything is written, so a failure leaves the caller's
    // metrics unchanged.
    if (!fontFile->TryGetGlyphBox(glyph, box) || !fontFile->TryGetGlyphStrokeInfo(glyph, strokes)) {
        return false;
    }
    const int unitsPerEm = hostMetrics.unitsPerEm;
    if (isVertical) {
        metrics.advance = std::max(1, ToPerMille(box.verticalAdvance, unitsPerEm));
        // In vertical text the box is turned: its right edge becomes the top, its width runs
        // downwards and its height runs along the line. With ascent 880, verticalLeft -500 and
        // width 900 in an em of 1000, the top is 480 and the bottom 1380.
        metrics.top = ascent - ToPerMille(box.verticalLeft + box.width, unitsPerEm);
        metrics.left = ToPerMille(box.verticalTop, unitsPerEm);
        metrics.bottom = metrics.top + ToPerMille(box.width, unitsPerEm);
        metrics.right = metrics.left + ToPerMille(box.height, unitsPerEm);
    } else {
        metrics.advance = std::max(1, ToPerMille(box.horizontalAdvance, unitsPerEm));
        // With ascent 900, a capital 700 high that stands on the baseline has its top at 200 and
        // its bottom at 900.
        metrics.top = ascent - ToPerMille(box.top, unitsPerEm);
        metrics.left = ToPerMille(box.left, unitsPerEm);
        metrics.bottom = metrics.top + ToPerMille(box.height, unitsPerEm);
        metrics.right = metrics.left + ToPerMille(box.width, unitsPerEm);
    }
    MakeBoxNotEmpty(metrics);
    SetStrokeMeasures(strokes, isEmboldened, metrics);
    return true;
}

bool CFSVerticalSymbolMetricsCalculator::HasSymbol(char16_t character) const
{
    return fontFile->FindGlyph(character, true) != Fonts::NoGlyph;
}

bool CFSVerticalSymbolMetricsCalculator::CalcSymbolMetrics(char16_t character, CFSSymbolMetrics& metrics) const
{
    return CalcGlyphMetrics(character, true, metrics);
}

CFSSmallCapSymbolMetricsCalculator::CFSSmallCapSymbolMetricsCalculator(Tsl::CPtr<CFSFontFileGuard> fontFile,
                                                                       bool isEmboldened, int ascent)
    : capitals(std::move(fontFile), isEmboldened, ascent), ascent(ascent)
{
}

namespace {

char16_t CapitalOf(char16_t character)
{
    return Glotta::Unicode::ConvertToUpperCase(character, CaseLanguage, Glotta::WordPosition::Isolated);
}

} // namespace

bool CFSSmallCapSymbolMetricsCalculator::HasSymbol(char16_t character) const
{
    // Asks for the capital's glyph, since that is the one measured; a face without the small
    // letter can still have the symbol.
    return capitals.HasSymbol(CapitalOf(character));
}

bool CFSSmallCapSymbolMetricsCalculator::CalcSymbolMetrics(char16_t character, CFSSymbolMetrics& metrics) const
{
    const char16_t capital = CapitalOf(character);
    if (!capitals.CalcSymbolMetrics(capital, metrics)) {
        return false;
    }
    // Capitals, digits and other characters that the case mapping leaves alone keep their full
    // size.
    if (capital == character) {
        return true;
    }
    metrics.advance = std::max(1, ScaleToSmallCap(metrics.advance));
    metrics.left = ScaleToSmallCap(metrics.left);
    metrics.right = ScaleToSmallCap(metrics.right);
    // Scaled about the baseline, so that the letter stays on it: with ascent 900 a top of 200 is
    // -700 from the baseline, becomes -560 and ends at 340, while a bottom of 900 does not move.
    metrics.top = ScaleToSmallCap(metrics.top - ascent) + ascent;
    metrics.bottom = ScaleToSmallCap(metrics.bottom - ascent) + ascent;
    // Rounding can close a narrow box: edges 2 and 3 both scale to 2.
    MakeBoxNotEmpty(metrics);
    metrics.strokeWidth = ScaleToSmallCap(metrics.strokeWidth);
    metrics.strokeThickness = ScaleToSmallCap(metrics.strokeThickness);
    return true;
}

} // namespace Lumora
