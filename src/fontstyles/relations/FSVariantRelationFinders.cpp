/*
 * Decides which clusters are variants of another cluster as scripts, italics or small capitals,
 * and how strongly each pair is tied. Each finder supplies two steps to its base class:
 * `IsCandidate` judges a cluster by itself, and `GetPairWeight` weighs it against another cluster,
 * giving 0 to a pair that fails its tests. The weights come from the contact relations between
 * clusters, so those must be found before these finders run.
 */
#include "fontstyles/relations/FSVariantRelationFinders.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "glotta/Unicode.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSFontStyleWords.h"
#include "pagemodel/results/FSLine.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"

namespace Lumora {

namespace {

// The flags are held as plain integers so that they can be joined into the masks given to
// `AgreeInStyle`.
constexpr auto Italic = static_cast<std::uint32_t>(FSClusterStyleFlag::Italic);
constexpr auto SmallCaps = static_cast<std::uint32_t>(FSClusterStyleFlag::SmallCaps);
constexpr auto DropCap = static_cast<std::uint32_t>(FSClusterStyleFlag::DropCap);

bool IsShifted(const CFSSymbol& symbol)
{
    return symbol.Has(FSSymbolFlag::ScriptShiftA) || symbol.Has(FSSymbolFlag::ScriptShiftB);
}

} // namespace

bool CFSSubSuperScriptRelationFinder::IsCandidate(const CFSCluster& cluster) const
{
    TSL_ASSERT(cluster.storedRecord == nullptr);
    const Tsl::CUnicodeSet& graphical = Glotta::Unicode::GetGraphicalCharacters();
    bool isShifted = false;
    for (const CFSTextRange& range : cluster.ranges) {
        for (int index = range.begin; index < range.end; ++index) {
            const CFSSymbol& symbol = range.line->symbols[index];
            // The shift is tested first, so a shifted graphical symbol never rejects the cluster.
            // One unshifted graphical symbol does, while other unshifted symbols are passed over.
            // A cluster without any shifted symbol is no candidate.
            if (IsShifted(symbol)) {
                isShifted = true;
            } else if (graphical.Has(symbol.code)) {
                return false;
            }
        }
    }
    return isShifted;
}

Tsl::rational CFSSubSuperScriptRelationFinder::GetPairWeight(const CFSCluster& candidate, const CFSCluster& other) const
{
    TSL_ASSERT(&candidate != &other);
    // Families are compared only when both clusters have PDF styles; otherwise contact alone
    // decides.
    if (AreBothPdfStyled(candidate, other) && DominantStyle(candidate).familyName != DominantStyle(other).familyName) {
        return 0;
    }
    // Contact on the left is added on top of inline contact: 1/2 inline and 1/4 on the left make
    // 3/4, which beats a cluster with 1/2 inline alone.
    return Weight(FSRelationKind::InlineContactOnLeft, candidate, other) +
           Weight(FSRelationKind::InlineContact, candidate, other);
}

bool CFSItalicRelationFinder::IsCandidate(const CFSCluster& cluster) const
{
    return cluster.styleFlags.Has(FSClusterStyleFlag::Italic);
}

Tsl::rational CFSItalicRelationFinder::GetPairWeight(const CFSCluster& candidate, const CFSCluster& other) const
{
    TSL_ASSERT(&candidate != &other);
    if (!IsPairOf(candidate, other)) {
        return 0;
    }
    // Interline contact mostly settles what inline contact leaves open: an interline weight of 1/2
    // adds just 1/200, less than an inline weight of 1/100.
    return Weight(FSRelationKind::InlineContact, candidate, other) +
           Weight(FSRelationKind::InterlineContact, candidate, other) / WeightOfInterlineContact;
}

// Tests flags and contact first, then the PDF styles, and measures the glyphs only if those styles
// give no answer.
bool CFSItalicRelationFinder::IsPairOf(const CFSCluster& candidate, const CFSCluster& other) const
{
    if (other.styleFlags.Has(FSClusterStyleFlag::Italic) || !AgreeInStyle(candidate, other, SmallCaps | DropCap)) {
        return false;
    }
    if (Weight(FSRelationKind::InterlineContact, candidate, other) <= 0) {
        return false;
    }
    if (AreBothPdfStyled(candidate, other)) {
        // Either answer is final; only an empty result goes on to the measured features below.
        if (const std::optional<bool> decided = DecideByPdfStyles(DominantStyle(candidate), DominantStyle(other))) {
            return *decided;
        }
    }
    if (!HaveCompatibleHeights(candidate, other)) {
        return false;
    }
    // With a candidate of length 12, another of length 4 is rejected, as 4 * 3 does not exceed 12,
    // while one of length 5 goes on. From length 10 upwards this test rejects nothing.
    if (other.rangeLength < ShortLength && other.rangeLength * MinShareOfShortOther <= candidate.rangeLength) {
        return false;
    }
    const CFSFeaturePair& otherThickness = other.integralFeatures.thickness;
    if (!IsReliable(otherThickness)) {
        return false;
    }
    const bool isNear = storage.Relations(FSRelationKind::InlineContact).Has(candidate.id, other.id);
    const CFSFeaturePair& thickness = candidate.integralFeatures.thickness;
    // The other cluster must have a reliable thickness, but the candidate need not: without one,
    // touching in a line decides instead.
    if (!IsReliable(thickness)) {
        return isNear;
    }
    return AgreeWithinShareOfSum(thickness.value, otherThickness.value,
                                 isNear ? NearThicknessTolerance : FarThicknessTolerance);
}

std::optional<bool> CFSItalicRelationFinder::DecideByPdfStyles(const CFSPdfFontStyle& candidate,
                                                               const CFSPdfFontStyle& other)
{
    // The same font is accepted before any italic bit is looked at, since the callers have already
    // told the two apart by their cluster flags.
    if (CFSPdfFontStyle::IsSameFont(candidate, other)) {
        return true;
    }
    if (!CFSPdfFontStyle::HaveAlikeSizes(candidate, other) ||
        (candidate.styleBits & CFSPdfFontStyle::BoldBit) != (other.styleBits & CFSPdfFontStyle::BoldBit)) {
        return false;
    }
    // Under one base font name only the style bits can show the slant, and the candidate must be
    // the one that has it.
    if (candidate.baseFontName == other.baseFontName) {
        return (candidate.styleBits & CFSPdfFontStyle::ItalicBit) != 0 &&
               (other.styleBits & CFSPdfFontStyle::ItalicBit) == 0;
    }
    std::uint32_t candidateWords = 0;
    std::uint32_t otherWords = 0;
    if (CFSPdfFontStyle::CompareNameParts(candidate, other, candidateWords, otherWords)) {
        // The exclusive or leaves the words found in one name only. It must leave italic and
        // nothing else, so a pair that also differs in another style word is refused, as is one
        // where the other cluster has the italic word.
        return (candidateWords ^ otherWords) == CFSFontStyleWords::Italic &&
               (candidateWords & CFSFontStyleWords::Italic) != 0;
    }
    // The names do not match in their parts, so the PDF styles leave the question open.
    return std::nullopt;
}

bool CFSSmallCapsRelationFinder::IsCandidate(const CFSCluster& cluster) const
{
    return cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps);
}

Tsl::rational CFSSmallCapsRelationFinder::GetPairWeight(const CFSCluster& candidate, const CFSCluster& other) const
{
    TSL_ASSERT(&candidate != &other);
    return IsPairOf(candidate, other) ? Weight(FSRelationKind::InlineContact, candidate, other) : 0;
}

bool CFSSmallCapsRelationFinder::IsPairOf(const CFSCluster& candidate, const CFSCluster& other) const
{
    if (other.styleFlags.Has(FSClusterStyleFlag::SmallCaps) || !AgreeInStyle(candidate, other, Italic | DropCap)) {
        return false;
    }
    // The parent must have at least as many symbols as the candidate; equal counts pass.
    if (other.symbolCount < candidate.symbolCount ||
        !storage.Relations(FSRelationKind::InlineContact).Has(candidate.id, other.id)) {
        return false;
    }
    if (AreBothPdfStyled(candidate, other) && DominantStyle(candidate).familyName != DominantStyle(other).familyName) {
        return false;
    }
    const CFSFeaturePair& xHeight = candidate.integralFeatures.xHeight;
    const CFSFeaturePair& otherXHeight = other.integralFeatures.xHeight;
    // The candidate's x-height need only be nonzero, while the other's must carry enough weight to
    // serve as the measure. Heights of 20 and 21 agree, 15 and 21 do not.
    if (xHeight.value == 0 || otherXHeight.weight < MinFeatureWeight ||
        !IsRatioWithin(xHeight.value, otherXHeight.value, MinXHeightRatio, MaxXHeightRatio)) {
        return false;
    }
    const CFSFeaturePair& thickness = candidate.integralFeatures.thickness;
    const CFSFeaturePair& otherThickness = other.integralFeatures.thickness;
    // Reliability is asked of the other cluster's thickness alone; the candidate's value is
    // compared as it stands, within wider bounds than the x-height.
    return IsReliable(otherThickness) &&
           IsRatioWithin(thickness.value, otherThickness.value, MinThicknessRatio, MaxThicknessRatio);
}

} // namespace Lumora
