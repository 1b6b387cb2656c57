/*
 * Turns the spacing of one paragraph into a percentage of its font height with a flag for exact
 * spacing, and then into the space above its first baseline and below its last. CollectLineExtents
 * comes first, as the other steps read the ascents and descents it gathers for the lines.
 * CalcPercent follows and needs exactLineSpacing already in the parameters; where that is 0, it
 * falls back on the smallest step between lines and fills the value in. CalcSpacingAmounts comes
 * last, since it reads the percentage, the flag and the exact value.
 */
#include "paragraphs/spacing/LineSpacingCalculator.h"

#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

// Both ends belong to a range, so 104 becomes 100 while 105 stays. The ranges do not overlap, so
// their order has no effect.
const CLineSpacingCalculator::CSnapRange CLineSpacingCalculator::SnapRanges[] = {
    {98, 104, 100}, {148, 154, 150}, {198, 204, 200}, {114, 117, 115}};

CLineSpacingCalculator::CLineSpacingCalculator(CBriefParagraph& paragraph, bool isPdfEditMode)
    : paragraph(paragraph), isPdfEditMode(isPdfEditMode)
{
}

void CLineSpacingCalculator::CollectLineExtents()
{
    TSL_ASSERT(extents.IsEmpty());
    for (int index = 0; index < paragraph.GetLineCount(); ++index) {
        const CBriefLine& line = paragraph.GetLine(index);
        CLineExtent extent;
        // Moves from one formatting run to the next, starting after the marked prefix, so the
        // prefix does not affect the height of the line.
        for (int slot = line.GetMarkedPrefixLength(); slot < line.GetSlotCount();
             slot = line.GetFormattingRunEnd(slot)) {
            const CFSFormatting* formatting = line.GetLetterFormatting(slot);
            if (formatting == nullptr || formatting->ascent <= 0) {
                continue;
            }
            extent.ascent = std::max(extent.ascent, formatting->ascent);
            extent.descent = std::max(extent.descent, formatting->descent);
            extent.hasMetrics = extent.hasMetrics || formatting->fontFlag != 0;
        }
        // A line without usable formatting still adds an extent of zeros, which keeps the extents
        // in step with the lines, as CalcSpacingAmounts asserts.
        extents.Add(extent);
    }
}

int CLineSpacingCalculator::MeanFontHeight() const
{
    std::int64_t sum = 0;
    int count = 0;
    for (const CLineExtent& extent : extents) {
        // Lines without a height are left out rather than averaged in: heights 1150, 0 and 1170
        // give 1160.
        if (extent.ascent > 0 && extent.ascent + extent.descent > 0) {
            sum += extent.ascent + extent.descent;
            ++count;
        }
    }
    return count == 0 ? 0 : static_cast<int>(sum / count);
}

bool CLineSpacingCalculator::HasMetrics() const
{
    return std::any_of(extents.begin(), extents.end(), [](const CLineExtent& extent) { return extent.hasMetrics; });
}

int CLineSpacingCalculator::Snap(int percent, std::span<const CSnapRange> ranges)
{
    for (const CSnapRange& range : ranges) {
        if (percent >= range.low && percent <= range.high) {
            return range.value;
        }
    }
    return percent;
}

void CLineSpacingCalculator::CalcPercent()
{
    CBriefParagraphParams& params = paragraph.GetParams();
    const int fontHeight = MeanFontHeight();
    // No percentage can be formed without a font height, and leaving here also keeps the divisions
    // below from dividing by zero.
    if (fontHeight == 0) {
        params.isExact = params.exactLineSpacing != 0;
        params.lineSpacingPercent = SingleSpacing;
        return;
    }
    if (params.exactLineSpacing == 0) {
        CalcFromLineSteps(fontHeight);
        return;
    }
    // An exact spacing of 1380 over a font height of 1200 gives 115. A spacing of 1220 gives 102,
    // which snaps to 100 outside PDF edit mode, while exactLineSpacing itself stays 1220.
    int percent = RoundDiv(std::int64_t{HundredPercent} * params.exactLineSpacing, fontHeight);
    if (!isPdfEditMode) {
        percent = Snap(percent, SnapRanges);
    }
    if (percent >= MinPercent && percent <= MaxPercent) {
        params.lineSpacingPercent = percent;
        params.isExact = HasMetrics();
    } else {
        // Beyond the limits the percentage no longer describes the spacing, so the exact value has
        // to: 3700 over 1200 gives 308, stored as 300 with isExact set.
        params.lineSpacingPercent = std::clamp(percent, MinPercent, MaxPercent);
        params.isExact = true;
    }
}

void CLineSpacingCalculator::CalcFromLineSteps(int fontHeight)
{
    TSL_ASSERT(fontHeight > 0);
    CBriefParagraphParams& params = paragraph.GetParams();
    if (isPdfEditMode) {
        params.isExact = false;
        params.lineSpacingPercent = SingleSpacing;
        params.exactLineSpacing = fontHeight;
        return;
    }
    const int smallestStep = FindSmallestStep();
    int percent = SingleSpacing;
    // The spacing is only ever tightened here. Without any step, smallestStep is the largest int,
    // the comparison fails and single spacing stays.
    if (!HasMetrics() && fontHeight > smallestStep) {
        percent = static_cast<int>(std::int64_t{HundredPercent} * smallestStep / fontHeight);
        // Clamping first turns a tiny or backward step into 75. With a height of 1200 and a step
        // of 1000, the percentage is 83, which gives 996 and, rounded to tens, an exact value of
        // 1000.
        percent = Snap(std::clamp(percent, MinTightPercent, SingleSpacing), SnapRanges);
    }
    params.lineSpacingPercent = percent;
    const int value = static_cast<int>(std::int64_t{percent} * fontHeight / HundredPercent);
    params.exactLineSpacing = RoundDiv(value, ExactValueStep) * ExactValueStep;
    params.isExact = false;
}

// The step into the paragraph counts too, and so do steps backwards.
int CLineSpacingCalculator::FindSmallestStep() const
{
    const CBriefText& text = paragraph.GetText();
    const int resolution = text.GetPage().GetResolution();
    const auto toUnits = [resolution](const CBriefLine& line) {
        return Tsl::MulDiv(line.GetMeanLetterMeasure(), TextLayout::UnitsPerInch, resolution);
    };
    int result = NoStep;
    for (int index = std::max(paragraph.GetFirstLine(), 1); index <= paragraph.GetLastLine(); ++index) {
        const int previous = toUnits(text.GetLine(index - 1));
        const int current = toUnits(text.GetLine(index));
        if (previous != 0 && current != 0) {
            result = std::min(result, current - previous);
        }
    }
    return result;
}

void CLineSpacingCalculator::CalcSpacingAmounts()
{
    // The first and last extents are read below without a further check, so the paragraph must
    // have lines and they must have been collected.
    TSL_ASSERT(!extents.IsEmpty() && extents.Size() == paragraph.GetLineCount());
    CBriefParagraphParams& params = paragraph.GetParams();
    const int percent = params.lineSpacingPercent;
    // What the host sets above a baseline: the ascent, shrunk under tight spacing. The extents come from the fonts'
    // formattings, which a stored document may give any size, so the sums and products are taken in 64 bits.
    const auto scaledAscent = [percent](int ascent) {
        return percent < SingleSpacing ? std::int64_t{ascent} * percent / HundredPercent : std::int64_t{ascent};
    };
    const CLineExtent& first = extents[0];
    if (first.ascent <= 0) {
        params.extentAbove = 0;
    } else if (params.isExact) {
        // The descent is taken from the exact spacing and the rest goes above the baseline: 1200
        // with a descent of 250 leaves 950. A descent larger than the spacing leaves 0.
        params.extentAbove =
            ClampToInt(std::max<std::int64_t>(std::int64_t{params.exactLineSpacing} - first.descent, 0));
    } else {
        params.extentAbove = ClampToInt(scaledAscent(first.ascent));
    }
    const CLineExtent& last = extents.Last();
    if (last.ascent < 1) {
        params.extentBelow = 0;
    } else if (params.isExact) {
        params.extentBelow = last.descent;
    } else {
        // What remains of the scaled height below the baseline. Ascent 900 and descent 250 at 115
        // per cent give 1322 - 900 = 422; at 80 per cent the ascent shrinks too, and 920 - 720
        // leaves 200.
        const std::int64_t height = std::int64_t{last.ascent} + last.descent;
        params.extentBelow = ClampToInt(height * percent / HundredPercent - scaledAscent(last.ascent));
    }
}

} // namespace Lumora
