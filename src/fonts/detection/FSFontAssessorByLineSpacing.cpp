/*
 * Measures the usual distance between consecutive lines of a cluster and compares it with the line
 * height of each candidate font at its scale. Setup finds the median distance and its weight anew
 * on each call of Assess; with a weight of 0 the candidates keep the votes they have, otherwise
 * AssessCandidate overwrites their line-spacing vote.
 */
#include "fonts/detection/FSFontAssessorByLineSpacing.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSLine.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"
#include "util/ValueDistribution.h"

#include <algorithm>

namespace Lumora {

namespace {

// Where the line stands across the direction of its text, in 1/7200 inch.
int VerticalPosition(const CFSLine& line)
{
    const CBriefLine& brief = *line.briefLine;
    const CBriefText& text = brief.GetText();
    // Converted to the direction of the text first, so that the bottom edge means the same for
    // text that is turned in the image.
    const int position = text.GetImageToText().ConvertRect(brief.GetLetterRect()).bottom;
    return ScaleTo7200(position, std::max(text.GetPage().GetResolution(), 1));
}

} // namespace

void CFSFontAssessorByLineSpacing::Assess(std::span<CFSFontVariant* const> candidates)
{
    Setup();
    if (weight == 0) {
        return;
    }
    for (CFSFontVariant* candidate : candidates) {
        AssessCandidate(*candidate);
    }
}

Tsl::rational CFSFontAssessorByLineSpacing::GetCloseness(Tsl::rational ratio, Tsl::rational target)
{
    // With a slope of 30, a ratio of 1.02 against a target of 1 gives 1 - 30 * 0.02 = 0.4.
    return std::max(1 - ClosenessSlope * (ratio - target).Abs(), Tsl::rational(0));
}

void CFSFontAssessorByLineSpacing::Setup()
{
    medianDistance = 0;
    weight = 0;
    const CFSTextRanges& ranges = cluster.keyRanges;
    if (ranges.Size() < 2) {
        return;
    }
    CValueDistribution distances;
    for (int index = 1; index < ranges.Size(); ++index) {
        const CFSTextRange& previous = ranges[index - 1];
        const CFSTextRange& current = ranges[index];
        TSL_ASSERT(!previous.IsEmpty());
        TSL_ASSERT(!current.IsEmpty());
        // Ranges next to each other in the list may be lines apart or in different paragraphs;
        // such gaps would distort the median.
        if (current.line->paragraph == previous.line->paragraph && current.line->index == previous.line->index + 1 &&
            current.line->briefLine != nullptr && previous.line->briefLine != nullptr) {
            distances.AddUnsorted(VerticalPosition(*current.line) - VerticalPosition(*previous.line));
        }
    }
    if (distances.IsEmpty()) {
        return;
    }
    distances.Normalise();
    medianDistance = distances.Median();
    const int count = distances.TotalCount();
    // Four lines with three pairs weigh 6 / (4 + 5), or two thirds; ten lines with nine pairs
    // reach the cap of 1.
    weight = std::min(Tsl::rational(2 * count, static_cast<int>(cluster.lineCount) + LinePrior), Tsl::rational(1));
}

void CFSFontAssessorByLineSpacing::AssessCandidate(CFSFontVariant& candidate) const
{
    Tsl::rational value;
    if (candidate.scale == 0) {
        value = -OverlapPenalty * weight / UnscaledDivisor;
    } else {
        const int lineHeight = std::max(candidate.scale * candidate.font->LineHeight() / PerMille, 1);
        const Tsl::rational ratio(medianDistance, lineHeight);
        // At full weight, a ratio of 0.8 gives -100 * 0.2 = -20, a ratio of 1 or 1.15 gives 0, and
        // 1.02 gives 10 * (1 - 0.4) = 6.
        if (ratio >= MinFit) {
            const Tsl::rational closeness =
                std::max(GetCloseness(ratio, SingleSpacing), GetCloseness(ratio, DefaultSpacing));
            value = UnusualSpacingVote * weight * (1 - closeness);
        } else {
            value = -OverlapPenalty * weight * (1 - ratio);
        }
    }
    candidate.Vote(FSFontVote::LineSpacing) = value.Round();
}

} // namespace Lumora
