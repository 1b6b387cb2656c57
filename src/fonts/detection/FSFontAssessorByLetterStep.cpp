/*
 * Compares the measured distances between neighbouring letter centres with those that a font's
 * glyph metrics predict, and turns the agreement into a vote from 0 to 100. Assess gathers the
 * pairs, CalcWeight judges once how telling they are, and only a weight other than zero lets
 * AssessCandidate run. All candidates share the pairs: the measured part stays, while the expected
 * distance is overwritten for each candidate in turn. Pairs and letter count add up and are not
 * reset, so one object serves one call of Assess.
 */
#include "fonts/detection/FSFontAssessorByLetterStep.h"

#include "fonts/detection/FSDeviationAccumulator.h"
#include "fontstyles/text/FSCharWriting.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSLine.h"
#include "tessil/Errors.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

// How far a deviation counts either way, and the tolerances of the mean and the spread of each kind of step.
constexpr double DeviationLimit = 0.2;
constexpr double StepMeanTolerance = 0.1;
constexpr double StepSpreadTolerance = 0.04;
constexpr double DoubleStepSpreadTolerance = 0.03;
constexpr double ShareScale = 0.5;
constexpr double ShareMeanTolerance = 0.03;
constexpr double ShareSpreadTolerance = 0.04;
// How the three scores make one: the steps alone and in twos, the share of a step in its pair, and what a font
// that predicts nothing better than chance still scores.
constexpr double StepScoreFactor = 0.36;
constexpr double ShareScoreFactor = 0.48;
constexpr double ChanceScore = 0.2;
constexpr double ScoreStretch = 2.0;
// Below this, a length is one.
constexpr double MinLength = 2.0;

int HalfSum(const Tsl::CRect& rect)
{
    return (rect.left + rect.right) / 2;
}

int GlyphCenter(const CFSSymbolMetrics& glyph)
{
    return (glyph.left + glyph.right) / 2;
}

// A length too short to divide by counts as one.
double AtLeastOne(int length)
{
    return length < MinLength ? 1.0 : static_cast<double>(length);
}

bool IsPlainLetter(const CFSSymbol& symbol, std::uint32_t plainMask, std::uint32_t uncertain)
{
    return (symbol.flags.Bits() & plainMask) == CFSSymbol::RecognizedBit && (symbol.flags.Bits() & uncertain) == 0;
}

} // namespace

void CFSFontAssessorByLetterStep::Assess(std::span<CFSFontVariant* const> candidates)
{
    // For other writing no pairs are read, the weight stays 0 and the candidates' votes are left
    // untouched.
    if (cluster.writing != static_cast<int>(FSWriting::European)) {
        return;
    }
    int number = 0;
    for (const CFSTextRange& range : cluster.keyRanges) {
        ++number;
        // Tested between ranges only, so a range once begun is read whole and the count can pass
        // the limit.
        if (pairs.Size() > MaxPairs) {
            break;
        }
        // The number counts skipped ranges too: once there are more than 50 pairs, ranges 10, 20,
        // 30 and so on are left out.
        if (pairs.Size() > ThinningPairs && number % ThinningPeriod == 0) {
            continue;
        }
        // Counts every symbol of the range, plain or not, so symbols that AddLetterPair rejects
        // later lower the share of consecutive pairs in CalcWeight.
        letterCount += range.Length();
        for (int index = range.begin; index < range.end - 1; ++index) {
            AddLetterPair(range, index);
        }
    }
    CalcWeight();
    if (weight != 0) {
        for (CFSFontVariant* candidate : candidates) {
            AssessCandidate(*candidate);
        }
    }
}

void CFSFontAssessorByLetterStep::AddLetterPair(const CFSTextRange& range, int index)
{
    TSL_ASSERT(range.begin <= index);
    TSL_ASSERT(index < range.end - 1);
    const CFSSymbol& left = range.line->symbols[index];
    const CFSSymbol& right = range.line->symbols[index + 1];
    if (!IsPlainLetter(left, PlainLetterMask, UncertainMark) || !IsPlainLetter(right, PlainLetterMask, UncertainMark)) {
        return;
    }
    TSL_ASSERT(left.code != u' ');
    TSL_ASSERT(right.code != u' ');
    CLetterPair pair{range.line, index, left.shapedCode, right.shapedCode, HalfSum(right.rect) - HalfSum(left.rect)};
    // A right letter whose centre lies left of the other's gives a negative distance. Glyphs and
    // sign change together, so that the prediction still starts from the leftmost letter.
    if (pair.distance < 0) {
        std::swap(pair.leftGlyph, pair.rightGlyph);
        pair.distance = -pair.distance;
    }
    // Counts the letters between the pair and the nearer end of the line. In a line of 30 symbols,
    // index 0 gives 0 and weight 0.1, index 4 gives 0.5, and from index 9 the weight is 1 until
    // the other end comes near.
    const int fromEnd = std::min(index, range.line->symbols.Size() - index - 2);
    TSL_ASSERT(fromEnd >= 0);
    pair.weight = std::min((fromEnd + 1) * EndWeightStep, 1.0);
    pairs.Add(pair);
}

bool CFSFontAssessorByLetterStep::FollowsPrevious(int pairIndex) const
{
    // A rejected letter leaves a gap in the indices, so the pairs on either side of it do not
    // count as a run.
    return pairIndex > 0 && pairs[pairIndex].line != nullptr && pairs[pairIndex].line == pairs[pairIndex - 1].line &&
           pairs[pairIndex].index == pairs[pairIndex - 1].index + 1;
}

// Uneven steps tell fonts apart, and so do long runs of neighbouring pairs.
void CFSFontAssessorByLetterStep::CalcWeight()
{
    weight = 0;
    if (pairs.Size() < 2) {
        return;
    }
    CValueDistribution distances;
    int consecutive = 0;
    for (int index = 0; index < pairs.Size(); ++index) {
        distances.AddUnsorted(pairs[index].distance);
        consecutive += FollowsPrevious(index) ? 1 : 0;
    }
    distances.Normalise();
    TSL_ASSERT(distances.TotalCount() >= 1);
    const int mean = distances.RoundedMean();
    // With a mean of 80 the bounds are 69 and 91, so distances from 70 to 90 count as even. The
    // extra unit on each side absorbs integer rounding.
    const int low = (EvenStepDivisor - 1) * mean / EvenStepDivisor - 1;
    const int high = (EvenStepDivisor + 1) * mean / EvenStepDivisor + 1;
    int outside = 0;
    for (const CValueDistribution::CPair& pair : distances.Pairs()) {
        outside += pair.value <= low || pair.value >= high ? pair.count : 0;
    }
    Tsl::rational unevenShare(outside, distances.TotalCount());
    TSL_ASSERT(unevenShare <= 1);
    // Doubled and capped, so that half of the distances lying outside already gives the full
    // share.
    unevenShare = std::min(2 * unevenShare, Tsl::rational(1));
    // With 200 letters and 80 consecutive pairs this is 80 / (100 + 20), or two thirds. Taking the
    // larger of the two counts keeps the share below 1 when nearly all letters form pairs.
    const Tsl::rational runShare(consecutive, std::max(letterCount / 2, consecutive) + ConsecutivePairsPrior);
    TSL_ASSERT(runShare <= 1);
    weight = unevenShare * runShare;
    if (Percent * weight < MinWeightPercent) {
        weight = 0;
    }
}

void CFSFontAssessorByLetterStep::AssessCandidate(CFSFontVariant& candidate)
{
    int& vote = candidate.Vote(FSFontVote::LetterStep);
    const int scale = candidate.scale;
    if (scale == 0) {
        vote = 0;
        return;
    }
    CFSSymbolMetricsCache& cache =
        candidate.font->GetSymbolMetricsCache(cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps), false);
    for (CLetterPair& pair : pairs) {
        const CFSSymbolMetrics* left = cache.GetSymbolMetrics(pair.leftGlyph);
        const CFSSymbolMetrics* right = cache.GetSymbolMetrics(pair.rightGlyph);
        // The step runs from centre to centre: with centres at 250 and 300, an advance of 500 and
        // a scale of 1200, it is (300 - 250 + 500) * 1200 / 1000 = 660.
        pair.expected = left != nullptr && right != nullptr
                            ? (GlyphCenter(*right) - GlyphCenter(*left) + left->advance) * scale / PerMille
                            : 0;
    }
    const double xHeight = std::max(candidate.font->XHeight() * scale / PerMille, 1);
    CFSDeviationAccumulator steps(xHeight, DeviationLimit);
    CFSDeviationAccumulator doubleSteps(xHeight, DeviationLimit);
    CFSDeviationAccumulator shares(ShareScale, DeviationLimit);
    for (int index = 0; index < pairs.Size(); ++index) {
        const CLetterPair& pair = pairs[index];
        steps.Add(pair.distance, pair.expected, pair.weight);
        if (!FollowsPrevious(index)) {
            continue;
        }
        const CLetterPair& previous = pairs[index - 1];
        // Two steps in a row are compared as one length. The lower bound of 1 also keeps the
        // divisions below from dividing by zero.
        const double measured = AtLeastOne(previous.distance + pair.distance);
        const double expected = AtLeastOne(previous.expected + pair.expected);
        doubleSteps.Add(measured, expected, pair.weight);
        // Being a ratio, the share hardly depends on the scale: steps of 60 and then 40 give 0.4
        // at any size, so it tests the proportions of the letters alone.
        shares.Add(pair.distance / measured, pair.expected / expected, pair.weight);
    }
    const double score = StepScoreFactor * (steps.Score(StepMeanTolerance, StepSpreadTolerance) +
                                            doubleSteps.Score(StepMeanTolerance, DoubleStepSpreadTolerance)) +
                         ShareScoreFactor * shares.Score(ShareMeanTolerance, ShareSpreadTolerance);
    // A score of 0.2 or less gives no vote, and 0.7 already gives the full one. A score of 0.45
    // stretches to 0.5, which at a weight of 0.6 makes a vote of 30.
    const double stretched = std::min(ScoreStretch * std::max(score - ChanceScore, 0.0), 1.0);
    vote = static_cast<int>(std::round(weight.ToDouble() * Percent * stretched));
}

} // namespace Lumora
