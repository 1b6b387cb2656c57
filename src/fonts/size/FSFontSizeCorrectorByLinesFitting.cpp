#include "fonts/size/FSFontSizeCorrectorByLinesFitting.h"

#include "fonts/services/FSFont.h"
#include "fontstyles/text/FSText.h"
#include "glotta/Unicode.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSLine.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <optional>

namespace Lumora {

namespace {

constexpr char16_t LineFeed = u'\n';
constexpr char16_t LineSeparator = u'\u2028';
constexpr FSSymbolFlags ScriptShifts{FSSymbolFlag::ScriptShiftA, FSSymbolFlag::ScriptShiftB};

} // namespace

CFSFontSizeCorrectorByLinesFitting::CFSFontSizeCorrectorByLinesFitting(const CFSCluster& cluster, const CFSFont& font,
                                                                       int scale, int size)
    : cluster(cluster), font(font), scale(scale), size(size)
{
}

Tsl::rational CFSFontSizeCorrectorByLinesFitting::GetCorrection(const CFSCluster& cluster, const CFSFont& font,
                                                                int scale, int size)
{
    TSL_ASSERT(cluster.storedRecord == nullptr);
    const CFSFontSizeCorrectorByLinesFitting corrector(cluster, font, scale, size);
    CValueDistribution ratios;
    corrector.CollectLineRatios(ratios);
    ratios.Normalise();
    const int measured = ratios.TotalCount();
    if (measured == 0 || MinMeasuredShare * measured < corrector.CountLines()) {
        return 1;
    }
    int overflowing = 0;
    for (const CValueDistribution::CPair& pair : ratios.Pairs()) {
        overflowing += pair.value > PerMille ? pair.count : 0;
    }
    if (MinOverflowingShare * overflowing < measured) {
        return 1;
    }
    const int widest = std::min(std::max(ratios.Quantile(FittingQuantile), PerMille), MaxOverflow);
    return {PerMille, widest};
}

void CFSFontSizeCorrectorByLinesFitting::CollectLineRatios(CValueDistribution& ratios) const
{
    const CFSTextRanges& lines = cluster.keyRanges;
    if (lines.IsEmpty()) {
        return;
    }
    const int minLength = std::max(lines.GetTotalLength() / (2 * lines.Size()), MinLineLength);
    for (const CFSTextRange& range : lines) {
        const CFSLine& line = *range.line;
        if (range.begin != 0 || range.end != line.symbols.Size() || range.Length() < minLength) {
            continue;
        }
        const int textWidth = GetLineTextWidth(line);
        if (textWidth == 0) {
            continue;
        }
        const int available = GetAvailableWidth(line);
        if (available <= 0) {
            continue;
        }
        // The available width is that of the ink of the letters, known to a pixel: a line that overflows it by less
        // fits.
        const int resolution = line.briefLine->GetText().GetPage().GetResolution();
        const bool fits = textWidth <= available + ScaleTo7200(1, resolution);
        ratios.AddUnsorted(fits ? std::min(static_cast<int>(std::int64_t{textWidth} * PerMille / available), PerMille)
                                : static_cast<int>(std::int64_t{textWidth} * PerMille / available));
    }
}

// The text's width is that of the ink of its lines, so a line is measured from the ink of its first glyph to that
// of its last, not by the advances alone, which hold the side bearings of both ends. A word space counts only as
// much as justification may leave of it.
int CFSFontSizeCorrectorByLinesFitting::GetLineTextWidth(const CFSLine& line) const
{
    const bool isVertical = cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased);
    CFSSymbolMetricsCache& metrics = font.GetSymbolMetricsCache(false, isVertical);
    std::int64_t pen = 0;
    std::optional<std::int64_t> inkLeft;
    std::int64_t inkRight = 0;
    for (const CFSSymbol& symbol : line.symbols) {
        if (symbol.code == LineSeparator || symbol.code == LineFeed) {
            continue;
        }
        if (!symbol.Has(FSSymbolFlag::Recognized)) {
            return 0;
        }
        if (symbol.Has(FSSymbolFlag::Combined)) {
            continue;
        }
        // The face's advances say nothing of small capitals, and marks have none of their own.
        if (symbol.Has(FSSymbolFlag::SmallCaps) || Glotta::LettersSets::CombiningMarks().Has(symbol.code)) {
            return 0;
        }
        const CFSSymbolMetrics* glyph = metrics.GetSymbolMetrics(symbol.shapedCode);
        if (glyph == nullptr) {
            return 0;
        }
        if (IsFSWhiteSpace(symbol.code)) {
            pen += (TightestSpaceShare * glyph->advance).Truncate();
            continue;
        }
        // A raised or lowered letter, such as a note's mark, is set smaller than the letters round it.
        const Tsl::rational share = symbol.flags.HasAny(ScriptShifts) ? ScriptShare : Tsl::rational(1);
        inkLeft = inkLeft.value_or(pen + (share * glyph->left).Truncate());
        inkRight = pen + (share * glyph->right).Truncate();
        pen += (share * glyph->advance).Truncate();
    }
    if (!inkLeft) {
        return 0;
    }
    const auto inkWidth = static_cast<int>(std::clamp<std::int64_t>(inkRight - *inkLeft, 0, INT32_MAX));
    return Tsl::MulDiv(Tsl::MulDiv(inkWidth, size, PerMille), scale, PerMille);
}

// The width of the line's text, less the indent where the line starts in from its edge.
int CFSFontSizeCorrectorByLinesFitting::GetAvailableWidth(const CFSLine& line)
{
    const CBriefLine& briefLine = *line.briefLine;
    const CBriefText& text = briefLine.GetText();
    const int resolution = text.GetPage().GetResolution();
    const Tsl::CRect textRect = ScaleRectTo7200(text.GetImageToText().ConvertRect(text.GetRect()), resolution);
    const Tsl::CRect lineRect = briefLine.GetUprightLetterRect7200();
    int indent = 0;
    if (lineRect.left < lineRect.right && lineRect.top < lineRect.bottom) {
        const bool isRightToLeft = briefLine.GetParagraph()->GetFlags().Has(BriefParagraphFlag::RightToLeft);
        indent = isRightToLeft ? textRect.right - lineRect.right : lineRect.left - textRect.left;
        indent = indent < MinIndent ? 0 : indent;
    }
    return textRect.right - textRect.left - indent;
}

// Lines, not ranges: a line that the cluster holds in two ranges counts once.
int CFSFontSizeCorrectorByLinesFitting::CountLines() const
{
    int count = 0;
    const CFSLine* previous = nullptr;
    for (const CFSTextRange& range : cluster.keyRanges) {
        count += range.line != previous ? 1 : 0;
        previous = range.line;
    }
    return count;
}

} // namespace Lumora
