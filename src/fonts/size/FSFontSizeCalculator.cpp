#include "fonts/size/FSFontSizeCalculator.h"

#include "entry/settings/DebugOptions.h"
#include "fonts/detection/FSFontChoice.h"
#include "fonts/services/FSFont.h"
#include "fonts/services/FSFontList.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/formatting/FSClustersHeightComparator.h"
#include "fontstyles/text/FSCharWriting.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSLine.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "util/NumberTools.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

constexpr FSSymbolFlags ScriptShifts{FSSymbolFlag::ScriptShiftA, FSSymbolFlag::ScriptShiftB};

bool IsShifted(const CFSSymbol& symbol)
{
    return symbol.flags.HasAny(ScriptShifts);
}

} // namespace

CFSFontSizeCalculator::CFSFontSizeCalculator(const CFSCluster& cluster, const CFSFont& font, int scale,
                                             const CFSFontList& fontList)
    : cluster(cluster), font(font), scale(scale), fontList(fontList)
{
}

void CFSFontSizeCalculator::Calculate()
{
    TSL_ASSERT(cluster.storedRecord == nullptr);
    mostlyScripts = 2 * CountSubSuperscripts(cluster) > cluster.length;
    EstimateByLetterHeights();
    firstEstimate = size;
    if (!DebugOptions::DisableFontSizeCorrectionByWidth.GetValue() && !mostlyScripts && firstEstimate != 0) {
        CorrectByLetterSteps();
    }
    if (!mostlyScripts) {
        TakeFromPeer();
    }
    RoundToGrid();
}

int CFSFontSizeCalculator::CountSubSuperscripts(const CFSCluster& cluster)
{
    int count = 0;
    for (const CFSTextRange& range : cluster.ranges) {
        for (int index = range.begin + 1; index < range.end; ++index) {
            count += IsShifted(range.line->symbols[index]) ? 1 : 0;
        }
    }
    return count;
}

// Each letter's height against its glyph's gives a size; the weighted median of them holds.
void CFSFontSizeCalculator::EstimateByLetterHeights()
{
    CValueDistribution sizes;
    for (const CFSTextRange& range : cluster.ranges) {
        for (int index = range.begin; index < range.end; ++index) {
            AddLetterSize(range.line->symbols[index], sizes);
        }
    }
    sizes.Normalise();
    enoughSureLetters =
        sizes.TotalCount() >= SureLetterWeight * std::max(cluster.length / SureLetterShareDivisor, MinSureLetters);
    if (!sizes.IsEmpty()) {
        size = sizes.Median();
    }
}

void CFSFontSizeCalculator::AddLetterSize(const CFSSymbol& symbol, CValueDistribution& sizes) const
{
    if (!symbol.IsPlainlyRecognized()) {
        return;
    }
    const bool isVertical = cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased);
    CFSSymbolMetricsCache& cache = font.GetSymbolMetricsCache(symbol.Has(FSSymbolFlag::SmallCaps), isVertical);
    const CFSSymbolMetrics* glyph = cache.GetSymbolMetrics(symbol.shapedCode);
    if (glyph == nullptr) {
        return;
    }
    int glyphHeight = glyph->bottom - glyph->top;
    int height = symbol.rect.Height();
    if (isVertical) {
        glyphHeight = std::max(glyphHeight, glyph->right - glyph->left);
        height = std::max(height, symbol.rect.Width());
    }
    if (MinGlyphToXHeightDivisor * glyphHeight < font.XHeight()) {
        return;
    }
    if (IsShifted(symbol)) {
        glyphHeight = ScriptHeightNumerator * glyphHeight / ScriptHeightDenominator;
    }
    if (glyphHeight == 0) {
        return;
    }
    const bool isSure = !symbol.Has(FSSymbolFlag::Uncertain) && !IsShifted(symbol) && IsLetterOrDigit(symbol.code);
    sizes.AddUnsorted(static_cast<int>(std::int64_t{height} * PerMille / std::max(glyphHeight, 1)),
                      isSure ? SureLetterWeight : 1);
}

// Letters stand as far apart as the face's advances at the size, so the distances of their centres tell the size
// where their heights were misread.
void CFSFontSizeCalculator::CorrectByLetterSteps()
{
    CValueDistribution sizes;
    for (const CFSTextRange& range : cluster.ranges) {
        for (int index = range.begin + 1; index < range.end; ++index) {
            AddLetterStep(range.line->symbols[index - 1], range.line->symbols[index], sizes);
        }
    }
    if (sizes.IsEmpty()) {
        return;
    }
    sizes.Normalise();
    const int pairs = sizes.TotalCount();
    const int stepSize = sizes.Quantile(StepQuantile);
    const bool isEuropean = cluster.writing == static_cast<int>(FSWriting::European) &&
                            !cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased);
    if (isEuropean && pairs >= MinStepPairs && 2 * pairs >= cluster.length &&
        stepSize <= (MaxStepGrowth * firstEstimate).Truncate()) {
        size = std::max(stepSize, (MinStepShrink * firstEstimate).Truncate());
    } else if (stepSize < firstEstimate) {
        size = std::max(stepSize, (MinOtherShrink * firstEstimate).Truncate());
    }
}

void CFSFontSizeCalculator::AddLetterStep(const CFSSymbol& previous, const CFSSymbol& symbol,
                                          CValueDistribution& sizes) const
{
    const auto isUsable = [](const CFSSymbol& letter) {
        return letter.Has(FSSymbolFlag::Recognized) && (letter.flags.Bits() & (UnusableMask | UnsteadyMask)) == 0;
    };
    if (!isUsable(previous) || !isUsable(symbol)) {
        return;
    }
    const bool isInOrder = previous.rect.left <= symbol.rect.left;
    const CFSSymbol& left = isInOrder ? previous : symbol;
    const CFSSymbol& right = isInOrder ? symbol : previous;
    const bool isVertical = cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased);
    const CFSSymbolMetrics* leftGlyph =
        font.GetSymbolMetricsCache(left.Has(FSSymbolFlag::SmallCaps), isVertical).GetSymbolMetrics(left.shapedCode);
    const CFSSymbolMetrics* rightGlyph =
        font.GetSymbolMetricsCache(right.Has(FSSymbolFlag::SmallCaps), isVertical).GetSymbolMetrics(right.shapedCode);
    if (leftGlyph == nullptr || rightGlyph == nullptr) {
        return;
    }
    int expected = std::abs((rightGlyph->left + rightGlyph->right) / 2 + leftGlyph->advance -
                            (leftGlyph->left + leftGlyph->right) / 2);
    if (scale != PerMille) {
        expected = RoundDiv(std::int64_t{expected} * scale, PerMille);
    }
    const int actual = std::abs((right.rect.left + right.rect.right) / 2 - (left.rect.left + left.rect.right) / 2);
    sizes.AddUnsorted(static_cast<int>(std::int64_t{actual} * PerMille / std::max(expected, 1)));
}

// The cluster that this one touches most in its lines, once sized, tells its size through the ratio of their heights.
void CFSFontSizeCalculator::TakeFromPeer()
{
    const CFSCluster* peer = cluster.storage->FindPeerWithLargestShare(cluster);
    if (peer == nullptr) {
        return;
    }
    const Tsl::rational ratio = GetHeightRatioToPeer(*peer);
    if (ratio == 0) {
        return;
    }
    const int peerXHeight = GetPeerXHeight(*peer);
    if (peerXHeight == 0) {
        return;
    }
    TSL_ASSERT(font.XHeight() >= 1);
    size = (ratio * Tsl::rational(std::int64_t{peerXHeight} * PerMille, font.XHeight())).Round();
}

Tsl::rational CFSFontSizeCalculator::GetHeightRatioToPeer(const CFSCluster& peer) const
{
    if (peer.writing != cluster.writing || 2 * CountSubSuperscripts(peer) > peer.length) {
        return 0;
    }
    if (cluster.IsPdfStyleDominant() && peer.IsPdfStyleDominant()) {
        TSL_ASSERT(cluster.dominantPdfStyle != nullptr);
        TSL_ASSERT(peer.dominantPdfStyle != nullptr);
        if (cluster.dominantPdfStyle->size != 0 && cluster.dominantPdfStyle->size == peer.dominantPdfStyle->size) {
            return 1;
        }
    }
    CFSClustersHeightComparator comparator(cluster, peer, PeerWeightFactor * std::min(cluster.length, peer.length));
    comparator.Compare();
    const Tsl::rational ratio = comparator.HeightRatio();
    return comparator.HasHeightRatio() && (ratio - 1).Abs() <= MaxPeerHeightDifference ? ratio : Tsl::rational(0);
}

int CFSFontSizeCalculator::GetPeerXHeight(const CFSCluster& peer) const
{
    const CFSFontChoice& choice = *peer.fontChoice;
    TSL_ASSERT(choice.sizeDecided);
    const CFSFontEntry* family = fontList.FindEntry(choice.family.name);
    if (family == nullptr) {
        return 0;
    }
    const bool isBold =
        peer.formatting != nullptr && peer.formatting->formatting.formatFlags.Has(FSFormattingFlag::Bold);
    const CFSFont* face = family->GetFace(isBold, peer.styleFlags.Has(FSClusterStyleFlag::Italic));
    return face != nullptr ? choice.family.size * face->XHeight() / PerMille : 0;
}

// A size is rounded up only from about four fifths of a step, as type is rarely set between the steps.
void CFSFontSizeCalculator::RoundToGrid()
{
    const int measured = size != 0 ? size : DefaultSize;
    if (xHeight == 0) {
        xHeight = measured * DefaultXHeightPerMille / PerMille;
    }
    size = RoundToTypeSize(measured);
}

int CFSFontSizeCalculator::RoundToTypeSize(int measured)
{
    const int step = measured < SmallSizeLimit ? SmallSizeStep : LargeSizeStep;
    int shifted = measured - step / 3;
    shifted = shifted > 0 ? shifted + step / 2 : shifted - step / 2;
    return std::max(shifted - shifted % step, MinSize);
}

} // namespace Lumora
