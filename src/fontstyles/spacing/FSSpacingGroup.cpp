/*
 * Keeps a group of runs as index set plus running sums weighed by pair counts, so runs can be
 * added and groups merged without measuring again; the means are divided out only when asked for.
 */
#include "fontstyles/spacing/FSSpacingGroup.h"

#include "pagemodel/results/FSLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Lumora {

namespace {

int RoundedMean(double sum, int count)
{
    // Without measured pairs the sum is 0 too, and dividing by at least 1 gives 0.
    return static_cast<int>(std::round(sum / std::max(count, 1)));
}

} // namespace

const CFSParagraph* CFSSpacingRun::Paragraph() const
{
    return line->paragraph;
}

// A word of thousands of pairs whose extra gaps lie near their bound gives products beyond an int.
void CFSSpacingGroup::AddRun(int index, const CFSSpacingRun& run)
{
    runs.Set(index);
    letterCount += run.Length();
    pairCount += run.pairCount;
    medianSum += static_cast<double>(std::int64_t{run.median} * run.pairCount);
    deviationSum += static_cast<double>(std::int64_t{run.deviation} * run.pairCount);
}

void CFSSpacingGroup::Absorb(const CFSSpacingGroup& other)
{
    // The two groups must share no run: its index would be set once, but its letters and pairs
    // counted twice.
    for (const int index : other.runs) {
        runs.Set(index);
    }
    letterCount += other.letterCount;
    pairCount += other.pairCount;
    medianSum += other.medianSum;
    deviationSum += other.deviationSum;
}

int CFSSpacingGroup::MeanSpacing() const
{
    return RoundedMean(medianSum, pairCount);
}

int CFSSpacingGroup::MeanDeviation() const
{
    return RoundedMean(deviationSum, pairCount);
}

} // namespace Lumora
