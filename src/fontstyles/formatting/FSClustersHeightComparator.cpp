/*
 * Measures how the letter heights of two clusters relate by gathering weighted ratios, first over
 * second in per mille, into one distribution and judging its median. The total weight picks the
 * path: with enough of it the whole scale of verdicts is open, with too little the estimated
 * x-heights join in and the answer is Compatible or Doubtful. Either path stores the median, if
 * there is one, as the height ratio, and the relative difference drawn from it is held against the
 * limits. The ratio and the flags are results of Compare and keep their initial values until it
 * runs.
 */
#include "fontstyles/formatting/FSClustersHeightComparator.h"

#include "pagemodel/results/FSCluster.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"
#include "util/ValueDistribution.h"

#include <algorithm>

namespace Lumora {

namespace {

// The class heights that both clusters may have, in the order in which they are compared.
constexpr CFSFeaturePair CFSClusterIntegralFeatures::*ClassHeights[] = {
    &CFSClusterIntegralFeatures::capHeight,        &CFSClusterIntegralFeatures::xHeight,
    &CFSClusterIntegralFeatures::hebrewHeight,     &CFSClusterIntegralFeatures::ascenderHeight,
    &CFSClusterIntegralFeatures::hieroglyphHeight, &CFSClusterIntegralFeatures::pdfHeight};

} // namespace

FSHeightVerdict CFSClustersHeightComparator::Compare()
{
    CValueDistribution ratios;
    AddClassHeightRatios(ratios);
    AddCommonCharRatios(ratios);
    // Set before the fallback adds its own ratio, so a verdict by x-height stays marked unreliable
    // even if that ratio lifts the total over the minimum.
    isReliable = ratios.TotalCount() >= MinReliableTotal();
    return isReliable ? DecideByDistribution(ratios) : DecideByXHeight(ratios);
}

void CFSClustersHeightComparator::AddClassHeightRatios(CValueDistribution& ratios) const
{
    for (const auto height : ClassHeights) {
        const CFSFeaturePair& own = first.integralFeatures.*height;
        const CFSFeaturePair& other = second.integralFeatures.*height;
        // The integer division drops thin evidence: a class with a weight of 3 in either cluster
        // gets 0 and is skipped.
        const int weight = std::min(own.weight, other.weight) / ClassHeightWeightDivisor;
        if (own.value != 0 && other.value != 0 && weight > 0) {
            // Heights of 480 and 500 give 960. The product is formed in 64 bits, as a height times
            // 1000 could overflow an int.
            ratios.Add(static_cast<int>(std::int64_t{own.value} * PerMille / other.value), weight);
        }
    }
}

void CFSClustersHeightComparator::AddCommonCharRatios(CValueDistribution& ratios) const
{
    for (const auto& [code, own] : first.symbolStatistics.GetRecords()) {
        const CFSSymbolStatisticsRecord* other = second.symbolStatistics.Find(code);
        if (other == nullptr) {
            continue;
        }
        // The rarer side sets the weight, so a character frequent in one cluster and seen once in
        // the other counts little.
        const int weight = std::min(CFSClusterIntegralFeatures::GetStatisticsWeight(own),
                                    CFSClusterIntegralFeatures::GetStatisticsWeight(*other));
        if (weight > 0 && own.meanHeight != 0 && other->meanHeight != 0) {
            ratios.Add(static_cast<int>(std::int64_t{own.meanHeight} * PerMille / other->meanHeight), weight);
        }
    }
}

int CFSClustersHeightComparator::MinReliableTotal() const
{
    // With a weight base of 400 the minimum is 50; up to a base of 80 the fixed 10 holds.
    return std::max(MinReliableWeight, weightBase / WeightBaseDivisor);
}

FSHeightVerdict CFSClustersHeightComparator::DecideByDistribution(const CValueDistribution& ratios)
{
    TSL_ASSERT(!ratios.IsEmpty());
    heightRatio = Tsl::rational(ratios.Median(), PerMille);
    hasHeightRatio = true;
    const Tsl::rational difference = RelativeDifference();
    if (difference <= SameDifference) {
        return FSHeightVerdict::Same;
    }
    const Tsl::rational tolerance = std::max(PixelTolerance(first), PixelTolerance(second));
    // An x-height of 20 pixels gives a tolerance of 1/20, so a difference of 0.09 passes here; at
    // 40 pixels twice the tolerance is 0.05 and it does not.
    if (difference <= PixelToleranceLimit && difference <= 2 * tolerance) {
        return FSHeightVerdict::Compatible;
    }
    if (difference <= CompatibleDifference) {
        return FSHeightVerdict::Compatible;
    }
    if (ratios.TotalCount() < MinWeightForDifferent) {
        return FSHeightVerdict::Doubtful;
    }
    return difference <= DoubtfulDifference ? FSHeightVerdict::Doubtful : FSHeightVerdict::Different;
}

// Without enough letters in common the estimated x-heights decide, and only a large difference counts.
FSHeightVerdict CFSClustersHeightComparator::DecideByXHeight(CValueDistribution& ratios)
{
    const CFSFeaturePair& own = first.integralFeatures.estimatedXHeight;
    const CFSFeaturePair& other = second.integralFeatures.estimatedXHeight;
    const int weight = std::min(own.weight, other.weight) / ClassHeightWeightDivisor;
    if (own.value != 0 && other.value != 0 && weight > 0) {
        ratios.Add(static_cast<int>(std::int64_t{own.value} * PerMille / other.value), weight);
    }
    // Nothing could be measured, so nothing speaks against the pair; the ratio stays 1 and
    // HasHeightRatio false.
    if (ratios.IsEmpty()) {
        return FSHeightVerdict::Compatible;
    }
    heightRatio = Tsl::rational(ratios.Median(), PerMille);
    hasHeightRatio = true;
    const Tsl::rational difference = RelativeDifference();
    TSL_ASSERT(difference >= 0);
    if (ratios.TotalCount() < MinReliableTotal()) {
        return FSHeightVerdict::Compatible;
    }
    return difference > DoubtfulDifference ? FSHeightVerdict::Doubtful : FSHeightVerdict::Compatible;
}

Tsl::rational CFSClustersHeightComparator::RelativeDifference() const
{
    // A median of 0 has no inverse, so it counts as the greatest difference.
    if (heightRatio == 0) {
        return 1;
    }
    const Tsl::rational below = heightRatio >= 1 ? 1 / heightRatio : heightRatio;
    return 1 - below;
}

// One pixel of the x-height, relative to it: the least difference that the scan can show. PDF text is exact.
Tsl::rational CFSClustersHeightComparator::PixelTolerance(const CFSCluster& cluster)
{
    if (cluster.IsPdfStyleDominant()) {
        return 0;
    }
    const int pixels = ScaleFrom7200(cluster.integralFeatures.estimatedXHeight.value, cluster.resolution);
    // The lower bound of 1 prevents a division by zero where the x-height is unknown or rounds to
    // nothing.
    return Tsl::rational(1, std::max(1, pixels));
}

} // namespace Lumora
