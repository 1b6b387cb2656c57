#include "runningtitles/hypotheses/RtLineBreakMarks.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefText.h"
#include "util/SeriesStatisticsAccumulator.h"

#include <algorithm>

namespace Lumora {

namespace {

// A step between baselines up to this much above the text's mean still belongs to one paragraph of lines...
constexpr double MaxStepPerMeanStep = 1.3;
// ...or this much above the next step, when that is above the mean.
constexpr double MaxStepPerNextStep = 1.05;
// A step this much above the mean is a white gap.
constexpr double GapStepPerMeanStep = 1.5;
// A line this many times wider than the one above it starts something new.
constexpr int MaxWidthGrowth = 10;
// The space from a baseline to the next line's top, in heights of the taller line's letters above the baseline;
// two lines alone are held to a tighter measure.
constexpr double MaxGapPerHeight = 1.5;
constexpr double MaxGapPerHeightOfTwoLines = 1.35;

int Baseline(const CBriefLine& line)
{
    return line.GetMeanLetterMeasure();
}

// The mean of the positive steps between baselines; none when no two neighbours have baselines.
std::optional<double> MeanStep(const CBriefText& text)
{
    CFloatSeriesAccumulator steps;
    for (int i = 1; i < text.GetLineCount(); ++i) {
        const int previous = Baseline(text.GetLine(i - 1));
        const int current = Baseline(text.GetLine(i));
        if (previous != 0 && current != 0 && current - previous > 0) {
            steps.Add(current - previous);
        }
    }
    return steps.IsEmpty() ? std::nullopt : std::optional(steps.GetMean());
}

bool AreComparable(const CBriefLine& previous, const CBriefLine& current)
{
    return !previous.GetLetterRect().IsEmpty() && !current.GetLetterRect().IsEmpty() && Baseline(previous) != 0 &&
           Baseline(current) != 0 && Baseline(current) > Baseline(previous);
}

} // namespace

CRtLineBreakMarks CRtLineBreakMarks::Calculate(const CBriefText& text)
{
    const int n = text.GetLineCount();
    CRtLineBreakMarks marks{std::vector<bool>(n + 1), std::vector<bool>(n + 1)};
    marks.breaks[0] = marks.breaks[n] = marks.gaps[0] = marks.gaps[n] = true;
    const std::optional<double> meanStep = n < 2 ? std::nullopt : MeanStep(text);
    if (!meanStep) {
        return marks;
    }
    const double m = *meanStep;
    for (int i = 1; i < n; ++i) {
        const CBriefLine& previous = text.GetLine(i - 1);
        const CBriefLine& current = text.GetLine(i);
        if (!AreComparable(previous, current)) {
            continue;
        }
        double allowedStep = m * MaxStepPerMeanStep;
        if (i < n - 1) {
            const int nextStep = Baseline(text.GetLine(i + 1)) - Baseline(current);
            if (nextStep < 1) {
                continue;
            }
            allowedStep = std::min(std::max<double>(nextStep, m) * MaxStepPerNextStep, m * MaxStepPerMeanStep);
        }
        const Tsl::CRect& above = previous.GetLetterRect();
        const Tsl::CRect& below = current.GetLetterRect();
        const int step = Baseline(current) - Baseline(previous);
        const bool areApart = std::max(above.left - below.right, below.left - above.right) >= 0;
        const int height = std::max(Baseline(current) - below.top, Baseline(previous) - above.top);
        const int gap = below.top - Baseline(previous);
        const double maxGap = (n == 2 ? MaxGapPerHeightOfTwoLines : MaxGapPerHeight) * height;
        const bool isOneParagraph = step <= allowedStep && !areApart &&
                                    below.Width() < MaxWidthGrowth * above.Width() && gap <= maxGap &&
                                    gap <= MaxGapPerHeight * height;
        marks.breaks[i] = !isOneParagraph;
        marks.gaps[i] = step > m * GapStepPerMeanStep || areApart;
    }
    return marks;
}

} // namespace Lumora
