#pragma once

#include "fonts/detection/FSFontVariant.h"
#include "tessil/Array.h"
#include "tessil/Rational.h"

namespace Lumora {

class CFSCluster;
class CFSLine;
struct CFSTextRange;

/// Votes for candidate fonts by how well their glyph advances, at the candidate's scale, predict the distances
/// between the centres of neighbouring letters of a European cluster, alone and two at a time. Letters set at one
/// even step tell fonts apart as little as a few scattered pairs do, so the vote is weighed by how much the steps
/// vary and how many letters follow each other. Lives for one cluster; borrows it.
class CFSFontAssessorByLetterStep {
public:
    explicit CFSFontAssessorByLetterStep(const CFSCluster& cluster) : cluster(cluster) {}

    /// Collects the pairs and writes the letter-step vote of every candidate.
    void Assess(std::span<CFSFontVariant* const> candidates);

    /// From 0 to 1; 0 until assessed, and when the pairs cannot tell fonts apart.
    Tsl::rational Weight() const { return weight; }

private:
    struct CLetterPair {
        const CFSLine* line = nullptr;
        int index = 0;
        char16_t leftGlyph = 0;
        char16_t rightGlyph = 0;
        /// Of the letter centres, in 1/7200 inch.
        int distance = 0;
        /// What the candidate predicts; 0 when it lacks a glyph.
        int expected = 0;
        /// Pairs near the ends of a line weigh less, from a tenth up.
        double weight = 0;
    };

    /// Beyond this many pairs no more ranges are read, and beyond the smaller number every tenth range is left out.
    static constexpr int MaxPairs = 1000;
    static constexpr int ThinningPairs = 50;
    static constexpr int ThinningPeriod = 10;
    /// The marks of which a plain letter has only the recognised one, and the uncertain mark.
    static constexpr std::uint32_t PlainLetterMask = 0x800F;
    static constexpr std::uint32_t UncertainMark = 0x20;
    /// The weight of a pair grows by a tenth with each letter between it and the nearer end of its line.
    static constexpr double EndWeightStep = 0.1;
    /// Steps within an eighth of their mean are even.
    static constexpr int EvenStepDivisor = 8;
    /// A few consecutive pairs more are needed than half the letters.
    static constexpr int ConsecutivePairsPrior = 20;
    /// A weight below one per cent is none.
    static constexpr int MinWeightPercent = 1;
    static constexpr int PerMille = 1000;
    static constexpr int Percent = 100;

    const CFSCluster& cluster;
    Tsl::CArray<CLetterPair> pairs;
    int letterCount = 0;
    Tsl::rational weight = 0;

    void AddLetterPair(const CFSTextRange& range, int index);
    void CalcWeight();
    void AssessCandidate(CFSFontVariant& candidate);
    bool FollowsPrevious(int pairIndex) const;
};

} // namespace Lumora
