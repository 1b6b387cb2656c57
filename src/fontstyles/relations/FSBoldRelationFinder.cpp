/*
 * Scores how well one cluster serves as the regular face of a bolder one. GetPairWeight first lets
 * IsPairOf accept or refuse the pair, then ranks accepted pairs by the contacts and common
 * paragraphs already in the storage. IsPairOf goes from the surest evidence to the weakest: PDF
 * styles, then stroke thickness with heights and sizes, then CompareShapes, and last a strict rule
 * for small clusters. The contact, common paragraph and paragraph dominant relations are read
 * here, so they have to be found before this finder runs.
 */
#include "fontstyles/relations/FSBoldRelationFinder.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

constexpr auto SameStyleFlags = static_cast<std::uint32_t>(FSClusterStyleFlag::Italic) |
                                static_cast<std::uint32_t>(FSClusterStyleFlag::DropCap) |
                                static_cast<std::uint32_t>(FSClusterStyleFlag::SmallCaps);

// The shapes are judged by the distance that three quarters of the shared letters stay within, so that a few
// misread letters do not part two faces.
constexpr Tsl::rational ShapeQuantile{3, 4};

int Distance(int first, int second)
{
    return std::abs(first - second);
}

} // namespace

// Nothing about a cluster alone rules it out, so the whole decision falls to GetPairWeight.
bool CFSBoldRelationFinder::IsCandidate(const CFSCluster& /*cluster*/) const
{
    return true;
}

Tsl::rational CFSBoldRelationFinder::GetPairWeight(const CFSCluster& candidate, const CFSCluster& other) const
{
    TSL_ASSERT(&candidate != &other);
    if (!IsPairOf(candidate, other)) {
        return 0;
    }
    // The divisors rank the evidence: weights of 1/2 in lines, 1/2 between lines and 1 in
    // paragraphs give 0.5 + 0.005 + 0.001 + 0.0001 = 0.5061. The last term keeps an accepted pair
    // without any contact above 0, which the base class would take for no pair.
    return Weight(FSRelationKind::InlineContact, candidate, other) +
           Weight(FSRelationKind::InterlineContact, candidate, other) / WeightOfInterlineContact +
           Weight(FSRelationKind::CommonParagraph, candidate, other) / WeightOfCommonParagraph + WeightOfAnyPair;
}

bool CFSBoldRelationFinder::IsPairOf(const CFSCluster& bolder, const CFSCluster& other) const
{
    if (!AgreeInStyle(bolder, other, SameStyleFlags) || !bolder.pages.HasIntersection(other.pages)) {
        return false;
    }
    if (AreBothPdfStyled(bolder, other)) {
        bool isBold = false;
        // The PDF styles decide, for or against, only when the call returns true. Otherwise the
        // measured features below have to tell.
        if (CFSPdfFontStyle::IsBoldVariantOf(DominantStyle(bolder), DominantStyle(other), isBold)) {
            return isBold;
        }
    }
    const int thickness = bolder.integralFeatures.thickness.value;
    const int otherThickness = other.integralFeatures.thickness.value;
    // A thickness of 0 gives no evidence, and testing it first also keeps the ratio from dividing
    // by 0. Strokes of 12 against 10 just pass, 11 against 10 do not.
    if (thickness == 0 || otherThickness == 0 || Tsl::rational(thickness, otherThickness) < MinThicknessRatio) {
        return false;
    }
    if (!HaveCompatibleHeights(bolder, other) || !IsShortPairOf(bolder, other)) {
        return false;
    }
    if (bolder.symbolCount > MaxSymbolsRatio * other.symbolCount) {
        return false;
    }
    if (const std::optional<bool> sameFace = CompareShapes(bolder, other)) {
        return *sameFace;
    }
    // Reached only when the shapes give no verdict. Strokes of 14 against 10 pass with 1.4, and 20
    // symbols need more than 60 in the other cluster, since 20 * 3 must stay below its count.
    if (Tsl::rational(thickness, otherThickness) <= ClearThicknessRatio ||
        bolder.symbolCount * FewSymbolsDivisor >= other.symbolCount || bolder.symbolCount >= MaxFewSymbols) {
        return false;
    }
    return Weight(FSRelationKind::InlineContact, bolder, other) >= StrongContact;
}

// A short cluster is trusted only where it touches the other strongly, and a short bold one not where the other
// dominates its paragraphs.
bool CFSBoldRelationFinder::IsShortPairOf(const CFSCluster& bolder, const CFSCluster& other) const
{
    if (other.length < ShortLength && Weight(FSRelationKind::InlineContact, bolder, other) < StrongContact) {
        return false;
    }
    return bolder.length >= ShortLength ||
           !storage.Relations(FSRelationKind::ParagraphDominant).Has(bolder.id, other.id);
}

std::optional<bool> CFSBoldRelationFinder::CompareShapes(const CFSCluster& bolder, const CFSCluster& other)
{
    const CFSSymbolStatistics& statistics = bolder.symbolStatistics;
    const CFSSymbolStatistics& otherStatistics = other.symbolStatistics;
    if (!statistics.GetUnflaggedChars().HasIntersection(otherStatistics.GetUnflaggedChars())) {
        return std::nullopt;
    }
    CValueDistribution distances;
    std::int64_t totalWeight = 0;
    for (const auto& [code, record] : statistics.GetRecords()) {
        const CFSSymbolStatisticsRecord* otherRecord = otherStatistics.Find(code);
        if (otherRecord == nullptr || !(IsLetterOrDigit(code) || IsCjkCharacter(code))) {
            continue;
        }
        // A character counts as often as both clusters have it unflagged: 8 and 3 occurrences give
        // a weight of 3.
        const auto weight = std::min(record.unflaggedCount, otherRecord->unflaggedCount);
        if (weight == 0) {
            continue;
        }
        const int distance = Distance(record.meanWidth, otherRecord->meanWidth) +
                             HeightWeight * Distance(record.meanHeight, otherRecord->meanHeight) +
                             SpreadWeight * Distance(record.meanMetricB, otherRecord->meanMetricB) +
                             SpreadWeight * Distance(record.meanMetricC, otherRecord->meanMetricC);
        distances.Add(distance, static_cast<int>(weight));
        totalWeight += weight;
    }
    const int shorter = std::min(bolder.length, other.length);
    // Rounds a fifth up, so 12 letters ask for (12 + 4) / 5 = 3. The minimum of 1 means that the
    // quantile below is never taken of an empty distribution.
    const int minWeight = std::max((shorter + ShapeWeightDivisor - 1) / ShapeWeightDivisor, 1);
    if (totalWeight < minWeight) {
        return std::nullopt;
    }
    const int meanXHeight = std::max(
        1, (bolder.integralFeatures.estimatedXHeight.value + other.integralFeatures.estimatedXHeight.value) / 2);
    // Dividing by the x-height makes the limits independent of the type size. With a mean x-height
    // of 50 the divisor is 300: a distance of 10 gives 0.033 and one face, 30 gives 0.1 and two
    // faces, and 20 gives 0.067, which is left undecided.
    const Tsl::rational spread(distances.Quantile(ShapeQuantile), std::int64_t{XHeightsPerShapeUnit} * meanXHeight);
    if (spread <= SameShape) {
        return true;
    }
    if (spread > OtherShape) {
        return false;
    }
    return std::nullopt;
}

} // namespace Lumora
