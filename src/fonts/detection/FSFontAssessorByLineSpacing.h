#pragma once

#include "fonts/detection/FSFontVariant.h"
#include "tessil/Rational.h"

#include <span>

namespace Lumora {

class CFSCluster;

/// Votes against candidate fonts whose lines, at the candidate's scale, would not fit between the lines of a
/// cluster, and a little for those whose line height fits neither single nor 1.15 spacing, which a typesetter's
/// default would give. Weighed by how many of the cluster's lines follow each other in a paragraph. Lives for one
/// cluster; borrows it.
class CFSFontAssessorByLineSpacing {
public:
    explicit CFSFontAssessorByLineSpacing(const CFSCluster& cluster) : cluster(cluster) {}

    /// Measures the lines, then writes the line-spacing vote of every candidate where the measure weighs anything.
    void Assess(std::span<CFSFontVariant* const> candidates);

    /// Of consecutive lines of one paragraph, in 1/7200 inch; 0 when there are none.
    int MedianDistance() const { return medianDistance; }
    Tsl::rational Weight() const { return weight; }

    /// 1 at the target ratio, falling to 0 a thirtieth away.
    static Tsl::rational GetCloseness(Tsl::rational ratio, Tsl::rational target);

private:
    static constexpr int PerMille = 1000;
    /// Twice the pairs of lines against the lines, and five lines more, give the weight of the measure.
    static constexpr int LinePrior = 5;
    /// Lines closer than this share of the face's line height overlap: a strong vote against the face.
    static constexpr Tsl::rational MinFit{19, 20};
    static constexpr int OverlapPenalty = 100;
    /// A face whose line height fits neither usual spacing gains a little.
    static constexpr int UnusualSpacingVote = 10;
    static constexpr Tsl::rational SingleSpacing{1};
    static constexpr Tsl::rational DefaultSpacing{115, 100};
    static constexpr int ClosenessSlope = 30;
    /// A candidate that cannot be scaled loses a fifth of the penalty.
    static constexpr int UnscaledDivisor = 5;

    const CFSCluster& cluster;
    int medianDistance = 0;
    Tsl::rational weight = 0;

    void Setup();
    void AssessCandidate(CFSFontVariant& candidate) const;
};

} // namespace Lumora
