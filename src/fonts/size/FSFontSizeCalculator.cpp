#include "fonts/size/FSFontSizeCalculator.h"

#include "entry/settings/DebugOptions.h"
#include "fonts/detection/FSFontChoice.h"
#include "fonts/services/FSFont.h"
#include "fonts/services/FSFontList.h"
#include "fonts/size/FSFontSizeCorrectorByLinesFitting.h"
#include "fonts/size/FSFontSizeWordsFinder.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/formatting/FSClustersHeightComparator.h"
#include "fontstyles/text/FSCharWriting.h"
#include "hostapi/textlayout/Units.h"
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
    if (!cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps) && !mostlyScripts &&
        cluster.dominantPdfStyle != nullptr) {
        TakeFromPdf();
    }
    firstEstimate = size;
    if (!DebugOptions::DisableFontSizeCorrectionByWidth.GetValue() && !exactFromPdf && !mostlyScripts &&
        firstEstimate != 0) {
        CorrectByLetterSteps();
        CorrectByWordWidths();
    }
    if (!exactFromPdf && !mostlyScripts) {
        TakeFromPeer();
    }
    RoundToGrid();
    FitLines();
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
    if (!sizes.IsEmpty()) {
        sizes = WithoutMisreadLetters(sizes);
    }
    enoughSureLetters =
        sizes.TotalCount() >= SureLetterWeight * std::max(cluster.length / SureLetterShareDivisor, MinSureLetters);
    if (!sizes.IsEmpty()) {
        size = sizes.Median();
    }
}

// The letters of a cluster are set in one size, so a letter whose box tells less than half of what most tell is the
// misreading of something smaller, as the dots of a leader are: its box is the dot's own, not its glyph's.
CValueDistribution CFSFontSizeCalculator::WithoutMisreadLetters(const CValueDistribution& sizes)
{
    const int least = sizes.Median() / MisreadLetterDivisor;
    CValueDistribution kept;
    for (const CValueDistribution::CPair& pair : sizes.Pairs()) {
        if (pair.value >= least) {
            kept.AddUnsorted(pair.value, pair.count);
        }
    }
    kept.Normalise();
    return kept;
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

// A PDF text layer that names the chosen face tells the size exactly; one that names another face tells it through
// its x-height or its size, where the letters are too few to tell it better.
void CFSFontSizeCalculator::TakeFromPdf()
{
    TSL_ASSERT(!exactFromPdf);
    const CFSPdfFontStyle& style = *cluster.dominantPdfStyle;
    if (IsPdfNamingTheFace()) {
        exactFromPdf = true;
        return AcceptPdfSize(style.size);
    }
    if (enoughSureLetters) {
        return;
    }
    if (style.xHeight > 0 && font.XHeight() > 0) {
        return AcceptPdfSize(static_cast<int>(std::int64_t{style.xHeight} * PerMille / font.XHeight()));
    }
    const auto styled = static_cast<int>(cluster.pdfStyledSymbolCount);
    if (size != 0 && (styled < MinPdfStyledSymbols || 2 * styled <= cluster.symbolCount)) {
        return;
    }
    AcceptPdfSize(style.size);
}

bool CFSFontSizeCalculator::IsPdfNamingTheFace() const
{
    const CFSPdfFontStyle& style = *cluster.dominantPdfStyle;
    const Tsl::CUnicodeString& name = font.Entry().DisplayName();
    if (name != style.familyName && name != style.baseFamilyName) {
        return false;
    }
    // The face's scale is per mille, the PDF's per cent.
    const std::int64_t faceScale = std::int64_t{100} * scale;
    const std::int64_t pdfScale = std::int64_t{PerMille} * style.horizontalScale;
    return std::abs(faceScale - pdfScale) * PdfScaleTolerance <= faceScale + pdfScale;
}

void CFSFontSizeCalculator::AcceptPdfSize(int candidate)
{
    if (candidate == 0) {
        return;
    }
    const CFSPdfFontStyle& style = *cluster.dominantPdfStyle;
    const auto styled = static_cast<int>(cluster.pdfStyledSymbolCount);
    if (enoughSureLetters &&
        (MinPdfShareDivisor * styled < cluster.symbolCount ||
         std::abs(std::int64_t{candidate} - size) * PdfSizeTolerance > std::int64_t{size} + candidate)) {
        exactFromPdf = false;
        return;
    }
    size = candidate;
    if (style.xHeight > 0) {
        xHeight = style.xHeight;
    }
}

// Letters stand as far apart as the face's advances at the size, so the distances of their centres tell the size
// where their heights were misread.
void CFSFontSizeCalculator::CorrectByLetterSteps()
{
    CValueDistribution sizes;
    std::int64_t distances = 0;
    for (const CFSTextRange& range : cluster.ranges) {
        for (int index = range.begin + 1; index < range.end; ++index) {
            AddLetterStep(range.line->symbols[index - 1], range.line->symbols[index], sizes, distances);
        }
    }
    if (sizes.IsEmpty()) {
        return;
    }
    sizes.Normalise();
    const int pairs = sizes.TotalCount();
    const int stepSize = sizes.Quantile(StepQuantile);
    if (IsAPixelShort(stepSize, distances / pairs)) {
        return;
    }
    const bool isEuropean = cluster.writing == static_cast<int>(FSWriting::European) &&
                            !cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased);
    if (isEuropean && pairs >= MinStepPairs && 2 * pairs >= cluster.length &&
        stepSize <= (MaxStepGrowth * firstEstimate).Truncate()) {
        size = std::max(stepSize, (MinStepShrink * firstEstimate).Truncate());
    } else if (stepSize < firstEstimate) {
        size = std::max(stepSize, (MinOtherShrink * firstEstimate).Truncate());
    }
}

void CFSFontSizeCalculator::AddLetterStep(const CFSSymbol& previous, const CFSSymbol& symbol, CValueDistribution& sizes,
                                          std::int64_t& distances) const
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
    if (leftGlyph == nullptr || rightGlyph == nullptr || !IsDrawnAtFirstEstimate(left, *leftGlyph) ||
        !IsDrawnAtFirstEstimate(right, *rightGlyph)) {
        return;
    }
    int expected = std::abs((rightGlyph->left + rightGlyph->right) / 2 + leftGlyph->advance -
                            (leftGlyph->left + leftGlyph->right) / 2);
    if (scale != PerMille) {
        expected = RoundDiv(std::int64_t{expected} * scale, PerMille);
    }
    const int actual = std::abs((right.rect.left + right.rect.right) / 2 - (left.rect.left + left.rect.right) / 2);
    sizes.AddUnsorted(static_cast<int>(std::int64_t{actual} * PerMille / std::max(expected, 1)));
    distances += actual;
}

// A recogniser reads the dots of a leader as letters, whose boxes are then the dots' own, or as wide as the dots where
// it gave them the letters' height. Set close, such dots would tell a tiny size through their distances, so a letter
// whose box is far lower or far narrower than its glyph at the size that the heights tell is left out of the distances
// and the widths. Glyphs too small to tell a size that way are measured as they are.
bool CFSFontSizeCalculator::IsDrawnAtFirstEstimate(const CFSSymbol& symbol, const CFSSymbolMetrics& glyph) const
{
    const auto isFarBelow = [this](int measured, int drawn) {
        return std::int64_t{measured} * PerMille * MisreadLetterDivisor < std::int64_t{drawn} * firstEstimate;
    };
    const int glyphHeight = glyph.bottom - glyph.top;
    const int glyphWidth = glyph.right - glyph.left;
    const bool isHighEnough = MinGlyphToXHeightDivisor * glyphHeight >= font.XHeight();
    if (cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased)) {
        return !isHighEnough ||
               !isFarBelow(std::max(symbol.rect.Height(), symbol.rect.Width()), std::max(glyphHeight, glyphWidth));
    }
    // Thin strokes of narrow letters fade on a light scan, so only round and wide letters are measured across.
    const bool isWideEnough = glyphWidth >= (MinWideGlyphShare * font.XHeight()).Truncate();
    return (!isHighEnough || !isFarBelow(symbol.rect.Height(), glyphHeight)) &&
           (!isWideEnough || !isFarBelow(symbol.rect.Width(), glyphWidth));
}

// The letter boxes stand on the pixels of the page, so a centre is known to half a pixel at best, and a low quantile
// of many such distances reads well-set type about a pixel small. A cut that one pixel over the mean measured length
// accounts for tells nothing against well-supported letter heights. A rise is not explained so: it is the heights that
// read low where the round tops and bottoms of a face fill less than half of their outer pixels.
bool CFSFontSizeCalculator::IsAPixelShort(int corrected, std::int64_t meanLength) const
{
    const int pixel = RoundDiv(TextLayout::UnitsPerInch, std::max(cluster.resolution, 1));
    return enoughSureLetters && corrected < firstEstimate &&
           (std::int64_t{firstEstimate} - corrected) * meanLength <= std::int64_t{firstEstimate} * pixel;
}

// A word is as wide as the advances of its letters at the size, and spans many letters, so it tells the size more
// surely than two neighbours do; only clean European words in upright, unscaled text are measured.
void CFSFontSizeCalculator::CorrectByWordWidths()
{
    const bool isVertical = cluster.styleFlags.Has(FSClusterStyleFlag::ColumnsBased);
    if (cluster.writing != static_cast<int>(FSWriting::European) || isVertical || scale != PerMille) {
        return;
    }
    Tsl::CArray<CFSFontSizeWord> words;
    if (!CFSFontSizeWordsFinder(cluster).Find(words)) {
        return;
    }
    CValueDistribution sizes;
    std::int64_t widths = 0;
    for (const CFSFontSizeWord& word : words) {
        TSL_ASSERT(word.Length() >= 2);
        const int expected = GetExpectedWordWidth(word);
        if (expected == 0) {
            continue;
        }
        const CFSSymbol& first = word.line->symbols[word.reversed ? word.end - 1 : word.begin];
        const CFSSymbol& last = word.line->symbols[word.reversed ? word.begin : word.end - 1];
        const int actual = (last.rect.left + last.rect.right) / 2 - (first.rect.left + first.rect.right) / 2;
        sizes.AddUnsorted(static_cast<int>(std::int64_t{std::max(actual, 0)} * PerMille / std::max(expected, 1)),
                          word.Length());
        widths += std::int64_t{std::max(actual, 0)} * word.Length();
    }
    if (sizes.TotalCount() < MinWordSymbols || 2 * sizes.TotalCount() < cluster.symbolCount) {
        return;
    }
    sizes.Normalise();
    const int wordSize = sizes.Quantile(WordQuantile);
    if (IsAPixelShort(wordSize, widths / sizes.TotalCount())) {
        size = firstEstimate;
        return;
    }
    if ((MinWordShrink * firstEstimate).Truncate() <= wordSize &&
        wordSize <= (MaxStepGrowth * firstEstimate).Truncate()) {
        size = wordSize;
    }
}

// From the centre of the first glyph to the centre of the last, per mille of the em; 0 when a glyph is missing.
int CFSFontSizeCalculator::GetExpectedWordWidth(const CFSFontSizeWord& word) const
{
    TSL_ASSERT(word.Length() >= 2);
    std::int64_t advances = 0;
    int firstCentre = 0;
    int lastCentre = 0;
    for (int step = 0; step < word.Length(); ++step) {
        const CFSSymbol& symbol = word.line->symbols[word.reversed ? word.end - 1 - step : word.begin + step];
        const CFSSymbolMetrics* glyph =
            font.GetSymbolMetricsCache(symbol.Has(FSSymbolFlag::SmallCaps), false).GetSymbolMetrics(symbol.shapedCode);
        if (glyph == nullptr || !IsDrawnAtFirstEstimate(symbol, *glyph)) {
            return 0;
        }
        const int centre = (glyph->left + glyph->right) / 2;
        if (step == 0) {
            firstCentre = centre;
        }
        if (step + 1 == word.Length()) {
            lastCentre = centre;
        } else {
            advances += glyph->advance;
        }
    }
    const std::int64_t width = std::max<std::int64_t>(advances + lastCentre - firstCentre, 0);
    return RoundDiv(width * scale, PerMille);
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
    const std::int64_t peerXHeight = GetPeerXHeight(*peer);
    if (peerXHeight == 0) {
        return;
    }
    TSL_ASSERT(font.XHeight() >= 1);
    size = (ratio * Tsl::rational(peerXHeight * PerMille, font.XHeight())).Round();
}

Tsl::rational CFSFontSizeCalculator::GetHeightRatioToPeer(const CFSCluster& peer) const
{
    if (peer.writing != cluster.writing || 2 * CountSubSuperscripts(peer) > peer.length) {
        return 0;
    }
    if (!mostlyScripts && cluster.IsPdfStyleDominant() && peer.IsPdfStyleDominant()) {
        TSL_ASSERT(cluster.dominantPdfStyle != nullptr);
        TSL_ASSERT(peer.dominantPdfStyle != nullptr);
        // Equal x-heights where both styles know theirs, else equal sizes, make one height.
        const CFSPdfFontStyle& own = *cluster.dominantPdfStyle;
        const CFSPdfFontStyle& other = *peer.dominantPdfStyle;
        const bool haveXHeights = own.xHeight != 0 && other.xHeight != 0;
        if (haveXHeights ? own.xHeight == other.xHeight : own.size != 0 && own.size == other.size) {
            return 1;
        }
    }
    CFSClustersHeightComparator comparator(cluster, peer, PeerWeightFactor * std::min(cluster.length, peer.length));
    comparator.Compare();
    const Tsl::rational ratio = comparator.HeightRatio();
    return comparator.HasHeightRatio() && (ratio - 1).Abs() <= MaxPeerHeightDifference ? ratio : Tsl::rational(0);
}

// A peer's size may be anything an int holds, as a stored cluster or a text layer can give it, and its product with
// the x-height is not.
std::int64_t CFSFontSizeCalculator::GetPeerXHeight(const CFSCluster& peer) const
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
    return face != nullptr ? std::int64_t{choice.family.size} * face->XHeight() / PerMille : 0;
}

// A size is rounded up only from about four fifths of a step, as type is rarely set between the steps.
void CFSFontSizeCalculator::RoundToGrid()
{
    const int measured = size != 0 ? size : DefaultSize;
    if (xHeight == 0) {
        xHeight = DefaultXHeightOf(measured);
    }
    size = RoundToTypeSize(measured);
}

// In 64 bits, as a size taken from a peer may be anything an int holds.
int CFSFontSizeCalculator::DefaultXHeightOf(int size)
{
    return static_cast<int>(std::int64_t{size} * DefaultXHeightPerMille / PerMille);
}

// In 64 bits, as the shift may take a size near the limits of an int beyond them; the multiple of the step below is
// within them again.
int CFSFontSizeCalculator::RoundToTypeSize(int measured)
{
    const int step = measured < SmallSizeLimit ? SmallSizeStep : LargeSizeStep;
    std::int64_t shifted = std::int64_t{measured} - step / 3;
    shifted = shifted > 0 ? shifted + step / 2 : shifted - step / 2;
    return static_cast<int>(std::max<std::int64_t>(shifted - shifted % step, MinSize));
}

// Lines set in the face at the size must still fit their text; where they would overflow it, the size was read too
// large.
void CFSFontSizeCalculator::FitLines()
{
    if (DebugOptions::DisableFontSizeCorrectionByWidth.GetValue() || exactFromPdf || mostlyScripts) {
        return;
    }
    const Tsl::rational ratio = CFSFontSizeCorrectorByLinesFitting::GetCorrection(cluster, font, scale, size);
    TSL_ASSERT(0 < ratio && ratio <= 1);
    if (ratio == 1) {
        return;
    }
    int fitted = (ratio * size).Round();
    if (fitted == 0) {
        fitted = DefaultSize;
    }
    if (xHeight == 0) {
        xHeight = DefaultXHeightOf(fitted);
    }
    const int step = fitted < SmallSizeLimit ? SmallSizeStep : LargeSizeStep;
    size = std::max(FloorToMultiple(fitted, step), MinSize);
}

} // namespace Lumora
