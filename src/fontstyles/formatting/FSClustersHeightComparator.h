#pragma once

#include "tessil/Rational.h"

namespace Lumora {

class CFSCluster;
class CValueDistribution;

/// How the letter heights of two font-style clusters compare.
enum class FSHeightVerdict { Different = 0, Doubtful = 1, Compatible = 2, Same = 3 };

/// Decides whether two font-style clusters have letters of one height, from the heights of their classes of letters
/// and of the characters that both have, each ratio weighed by the letters behind it. Callers take a verdict below
/// Compatible as different. It borrows the clusters for one comparison.
class CFSClustersHeightComparator {
public:
    /// `weightBase` is ten times the smaller length of the two clusters, as the callers set it.
    CFSClustersHeightComparator(const CFSCluster& first, const CFSCluster& second, int weightBase)
        : first(first), second(second), weightBase(weightBase)
    {
    }

    FSHeightVerdict Compare();

    /// Whether enough letters stood behind the ratios for the verdict to rest on them.
    bool IsReliable() const { return isReliable; }
    /// Of the first cluster's heights to the second's; 1 where nothing was measured.
    Tsl::rational HeightRatio() const { return heightRatio; }
    /// Some heights of the two were compared, and gave the ratio.
    bool HasHeightRatio() const { return hasHeightRatio; }

private:
    static constexpr int PerMille = 1000;
    /// Each class height weighs a quarter of its letters, as it rests on fewer kinds of them than a common character.
    static constexpr int ClassHeightWeightDivisor = 4;
    /// The least weight on which ratios are reliable, and the share of the weight base that they must reach besides.
    static constexpr int MinReliableWeight = 10;
    static constexpr int WeightBaseDivisor = 8;
    /// Below this weight a clear difference is only doubtful.
    static constexpr int MinWeightForDifferent = 30;
    /// Relative differences of height: the same, within the tolerance of one pixel, compatible, and doubtful.
    static constexpr Tsl::rational SameDifference{5, 100};
    static constexpr Tsl::rational PixelToleranceLimit{10, 100};
    static constexpr Tsl::rational CompatibleDifference{7, 100};
    static constexpr Tsl::rational DoubtfulDifference{20, 100};

    const CFSCluster& first;
    const CFSCluster& second;
    int weightBase;
    bool isReliable = false;
    Tsl::rational heightRatio = 1;
    bool hasHeightRatio = false;

    void AddClassHeightRatios(CValueDistribution& ratios) const;
    void AddCommonCharRatios(CValueDistribution& ratios) const;
    int MinReliableTotal() const;
    FSHeightVerdict DecideByDistribution(const CValueDistribution& ratios);
    FSHeightVerdict DecideByXHeight(CValueDistribution& ratios);
    /// 1 minus the ratio or its inverse, whichever is below 1.
    Tsl::rational RelativeDifference() const;
    static Tsl::rational PixelTolerance(const CFSCluster& cluster);
};

} // namespace Lumora
