/*
 * Measures one paragraph for the clustering of body text. CalcParagraphStatistics copies the
 * counts and font values, then converts the bounds, and hands the same record to two helpers that
 * complete it. AddLineStatistics walks the lines for height and pitch and may withdraw the
 * isRegular verdict but never grant it, so that flag has to be set before the call.
 * AddParagraphGaps then looks at the paragraphs directly before and after in the same text.
 * Lengths taken from rectangles and baselines are scaled by the page resolution, which makes pages
 * of different resolution comparable.
 */
#include "runningtitles/bodytext/ParagraphStatistics.h"

#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "util/NumberTools.h"
#include "util/RectScaling.h"

#include <algorithm>

namespace Lumora {

namespace {

// A paragraph whose pitches vary by more than a fifth, or whose pitch exceeds two and a half line heights, is not
// set evenly.
constexpr int PitchSpreadNumerator = 6;
// With a smallest pitch of 100 a largest of 120 still passes, as 5 * 120 = 6 * 100, and 121 fails.
constexpr int PitchSpreadDenominator = 5;
constexpr int WidePitchNumerator = 5;
constexpr int WidePitchDenominator = 2;
// Neighbours whose letter heights differ by more than a tenth of the larger are of another kind of text.
constexpr int SimilarLetterDivisor = 10;

Tsl::CRect UprightRect7200(const CBriefText& text, const Tsl::CRect& imageRect)
{
    return ScaleRectTo7200(text.GetImageToText().ConvertRect(imageRect), text.GetPage().GetResolution());
}

int Baseline7200(const CBriefLine& line)
{
    return ScaleTo7200(line.GetMeanLetterMeasure(), line.GetText().GetPage().GetResolution());
}

// True when more than half of the characters looked at are italic; a closing mark is left out of
// the count. Ten characters with such a mark leave nine: five italic ones give 10 > 9 and pass,
// four give 8 and fail. With nothing to look at the answer is false. The flags belong to the whole
// text, so positions start at the paragraph's first character.
bool IsEmphasized(const CBriefParagraph& paragraph)
{
    const int looked = paragraph.GetCharCount() - (paragraph.GetFlags().Has(BriefParagraphFlag::EndsWithMark) ? 1 : 0);
    const Tsl::CRleArray<BriefCharFlags>& flags = paragraph.GetText().GetCharFlags();
    int italic = 0;
    for (int position = paragraph.GetFirstChar(); position < paragraph.GetFirstChar() + looked; ++position) {
        italic += flags[position].Has(BriefCharFlag::Italic) ? 1 : 0;
    }
    return 2 * italic > looked;
}

void AddLineStatistics(const CBriefParagraph& paragraph, CPreBodyClusterStatistics& statistics)
{
    // The mean height below divides by the line count.
    TSL_ASSERT(paragraph.GetLineCount() >= 1);
    const CBriefText& text = paragraph.GetText();
    std::int64_t heightSum = 0;
    int smallestPitch = 0;
    int largestPitch = 0;
    for (int index = 0; index < paragraph.GetLineCount(); ++index) {
        const CBriefLine& line = paragraph.GetLine(index);
        heightSum += UprightRect7200(text, line.GetLetterRect()).Height();
        if (index > 0) {
            const int pitch = Baseline7200(line) - Baseline7200(paragraph.GetLine(index - 1));
            // The first pitch seeds both extremes; a start value of zero would otherwise win every
            // minimum.
            smallestPitch = index == 1 ? pitch : std::min(smallestPitch, pitch);
            largestPitch = index == 1 ? pitch : std::max(largestPitch, pitch);
        }
    }
    statistics.lineHeight = RoundDiv(heightSum, paragraph.GetLineCount());
    // A single line has no pitch to judge. Its isRegular is already false, because the caller
    // requires at least one gap.
    if (paragraph.GetLineCount() == 1) {
        statistics.linePitch = 0;
        return;
    }
    // The smallest pitch stands for the paragraph, and the largest serves just to judge evenness.
    // A negative smallest pitch cannot pass: -10 for both gives -50 <= -60, which is false.
    statistics.linePitch = smallestPitch;
    statistics.isRegular =
        statistics.isRegular &&
        PitchSpreadDenominator * std::int64_t{largestPitch} <= PitchSpreadNumerator * std::int64_t{smallestPitch} &&
        WidePitchDenominator * std::int64_t{largestPitch} <= WidePitchNumerator * std::int64_t{statistics.lineHeight};
}

void AddGap(const CBriefParagraph& upper, const CBriefParagraph& lower, CPreBodyClusterStatistics& statistics)
{
    const int upperHeight = upper.GetFontSummary().medianSize;
    const int lowerHeight = lower.GetFontSummary().medianSize;
    // Heights of 100 and 110 are similar, since 10 * 10 does not exceed 110; 100 and 112 are not,
    // since 120 exceeds 112.
    if (std::abs(upperHeight - lowerHeight) * SimilarLetterDivisor > std::max(upperHeight, lowerHeight)) {
        return;
    }
    const int gap = Baseline7200(lower.GetLine(0)) - Baseline7200(upper.GetLine(upper.GetLineCount() - 1));
    // A neighbour that does not lie lower gives no gap, so zero or negative distances cannot
    // become the minimum.
    if (gap > 0) {
        statistics.paragraphGap = statistics.paragraphGapCount == 0 ? gap : std::min(statistics.paragraphGap, gap);
        ++statistics.paragraphGapCount;
    }
}

void AddParagraphGaps(const CBriefParagraph& paragraph, CPreBodyClusterStatistics& statistics)
{
    const CBriefText& text = paragraph.GetText();
    if (paragraph.GetIndex() > 0) {
        AddGap(text.GetParagraph(paragraph.GetIndex() - 1), paragraph, statistics);
    }
    if (paragraph.GetIndex() + 1 < text.GetParagraphCount()) {
        AddGap(paragraph, text.GetParagraph(paragraph.GetIndex() + 1), statistics);
    }
}

} // namespace

CPreBodyClusterStatistics CalcParagraphStatistics(const CBriefParagraph& paragraph)
{
    const CBriefText& text = paragraph.GetText();
    CPreBodyClusterStatistics statistics;
    statistics.lineCount = paragraph.GetLineCount();
    statistics.gapCount = paragraph.GetLineCount() - 1;
    statistics.charCount = paragraph.GetCharCount();
    statistics.letterHeight = paragraph.GetFontSummary().medianSize;
    statistics.thickness = paragraph.GetFontSummary().medianThickness;
    statistics.pageId = text.GetPage().GetPageValue();
    // Kept apart from the paragraph's own left edge, so that an indented first line can still
    // match: HaveSameBounds accepts agreement of either edge.
    statistics.firstLineLeft = UprightRect7200(text, paragraph.GetLine(0).GetLetterRect()).left;
    const Tsl::CRect rect = UprightRect7200(text, paragraph.GetRect());
    statistics.left = rect.left;
    statistics.right = rect.right;
    statistics.width = rect.Width();
    TSL_ASSERT(statistics.gapCount >= 0);
    statistics.isRegular = paragraph.GetFontSummary().isUniform && statistics.gapCount > 0;
    statistics.isEmphasized = IsEmphasized(paragraph);
    AddLineStatistics(paragraph, statistics);
    AddParagraphGaps(paragraph, statistics);
    return statistics;
}

} // namespace Lumora
