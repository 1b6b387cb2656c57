/*
 * Judges fixed pitch by rules, from how many steps between letters lie near their median. A prior
 * by writing system is the answer where there is too little to go by; otherwise the verdict on the
 * steps is blended with that prior, by the share of the text that the steps cover.
 */
#include "fonts/monospace/OldMonospaceDetector.h"

#include "fonts/monospace/LetterSteps.h"
#include "fontstyles/text/FSCharWriting.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"
#include "tessil/UnicodeSet.h"

#include <algorithm>
#include <array>

namespace Lumora {

namespace {

struct COutlierShare {
    /// The steps off the cell may be at most the steps divided by this, in whole numbers.
    int divisor;
    Tsl::rational probability;
};

// The fewer steps lie off the cell, the surer the face is fixed-pitch; the first share that holds wins.
constexpr std::array<COutlierShare, 4> OutlierShares = {{{50, 1}, {20, {9, 10}}, {10, {7, 10}}, {5, {4, 10}}}};

} // namespace

Tsl::rational COldMonospaceDetector::PriorOf(const CFSCluster& cluster)
{
    static constexpr Tsl::rational EuropeanPrior{3, 10};
    static constexpr Tsl::rational OtherPrior{1, 2};
    return cluster.writing == static_cast<int>(FSWriting::European) ? EuropeanPrior : OtherPrior;
}

Tsl::rational COldMonospaceDetector::Detect(const CFSCluster& cluster)
{
    if (cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased)) {
        return ColumnsProbability;
    }
    const Tsl::rational prior = PriorOf(cluster);
    if (cluster.ranges.IsEmpty()) {
        return prior;
    }
    Tsl::CUnicodeSet characters;
    CValueDistribution steps = CollectLetterSteps(cluster.ranges, &characters);
    int stepCount = steps.TotalCount();
    if (stepCount <= MaxStepsToIgnore || characters.Count() <= MaxCharactersToIgnore) {
        return prior;
    }
    const int median = steps.Median();
    const int xHeight = cluster.integralFeatures.estimatedXHeight.value;
    if (xHeight == 0 || 2 * xHeight < median) {
        return prior;
    }
    const int tolerance = std::min(xHeight, median) / ToleranceDivisor;
    if (stepCount < MinStepsToCount) {
        // With so few steps a single one off the cell decides against an even pitch.
        const bool allOnCell = steps.CountInRange(median - tolerance, median + tolerance) == stepCount;
        return allOnCell ? FewEvenStepsProbability : FewUnevenStepsProbability;
    }
    const int limit = std::max((GapStepRatio * median).Truncate(), xHeight);
    // Wide gaps are dropped before the outliers are counted. The median and the tolerance still
    // come from all the steps.
    steps.RemoveValuesAbove(limit);
    stepCount = steps.TotalCount();
    const int outliers = stepCount - steps.CountInRange(median - tolerance, median + tolerance);
    const Tsl::rational probability = StepProbability(outliers, stepCount);
    const int length = cluster.ranges.GetTotalLength() + LengthAllowance;
    TSL_ASSERT(length >= 1);
    // Dropped gaps and the allowance weigh towards the prior: 90 steps against a length of 120
    // give the steps three quarters of the say.
    return (probability * stepCount + prior * (length - stepCount)) / length;
}

Tsl::rational COldMonospaceDetector::StepProbability(int outliers, int steps)
{
    // The shares go from strict to loose. Of 100 steps, up to 2 outliers give 1, up to 5 give
    // 9/10, up to 10 give 7/10, up to 20 give 4/10, and more give 0.
    for (const auto& [divisor, probability] : OutlierShares) {
        if (outliers <= steps / divisor) {
            return probability;
        }
    }
    return 0;
}

} // namespace Lumora
