/*
 * Turns a font-style cluster into a row of numbers for the monospace models. Three steps append to
 * the same array: style and counts, then stored statistics, then geometry measured from the text
 * ranges. Values carry no names of their own, so the order of the appends has to match the table
 * of names that the models are loaded with. The geometry takes its sums in one pass over the
 * symbols, collects the letter steps apart from that, and goes over the symbols again once the
 * mean width is known.
 */
#include "fonts/monospace/MonospaceFeaturesCalculator.h"

#include "fonts/monospace/LetterSteps.h"
#include "glotta/Unicode.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSLine.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Lumora {

namespace {

// The place of a name is the place of its value: the first 12 belong to AddStyleAndCounts, the
// next 11 to AddStatistics and the last 14 to AddGeometry. A change here needs the same change
// there and in FeatureCount.
constexpr std::array<std::u16string_view, CMonospaceFeaturesCalculator::FeatureCount> Names = {
    u"MF_IsColumnBased",
    u"MF_WritingSystem",
    u"MF_IsDropCap",
    u"MF_IsItalic",
    u"MF_IsSmallCaps",
    u"MF_SymbolsPerLineCount",
    u"MF_SymbolsPerBlockCount",
    u"MF_MeanResolution",
    u"MF_MeanBlackAreaDelta",
    u"MF_MeanBinarizationThreshold",
    u"MF_LineCount",
    u"MF_BlockCount",
    u"MF_HeightOfCapitalLetters",
    u"MF_HeightOfSmallLetters",
    u"MF_HeightOfLettersWithoutCaseInsideBaseLines",
    u"MF_StableHeightSmallTallLetters",
    u"MF_HeightOfSquareHieroglyph",
    u"MF_HeightByPdf",
    u"MF_HeightTotalNormalized",
    u"MF_ScalingByArial",
    u"MF_Thickness",
    u"MF_Boldness",
    u"MF_SerifProbability",
    u"MF_StepMedianNormalized",
    u"MF_StepCountPerLetter",
    u"MF_StepVarianceNormalized",
    u"MF_FullLineIntervalRatio",
    u"MF_StepMedianAverageWidthDiff",
    u"MF_MinStepNormalized",
    u"MF_MaxStepNormalized",
    u"MF_MinMaxStepDiffNormalized",
    u"MF_MinCenterDiffNormalized",
    u"MF_MaxCenterDiffNormalized",
    u"MF_MinMaxCenterDiffNormalized",
    u"MF_HeightWidthRatio",
    u"MF_DigitRatio",
    u"MF_AverageWidthDiff",
};

float Flag(const CFSCluster& cluster, FSClusterStyleFlag flag)
{
    return cluster.styleFlags.Has(flag) ? 1.0F : 0.0F;
}

// A symbol that was not measured still has a height and a width of one unit, and counts in the means.
int HeightOf(const CFSSymbol& symbol)
{
    // The floor of one also keeps the mean height above zero, which AddGeometry divides by; the
    // width is floored for the same reason.
    return std::max(symbol.rect.bottom - symbol.rect.top, 1);
}

int WidthOf(const CFSSymbol& symbol)
{
    return std::max(symbol.rect.right - symbol.rect.left, 1);
}

// What one pass over the ranges of a cluster gives: sums and counts in whole numbers.
struct CRangeSums {
    std::int64_t symbols = 0;
    // The sums are 64 bits wide because lengths in 1/7200 inch add up quickly over a long text.
    std::int64_t heights = 0;
    std::int64_t widths = 0;
    std::int64_t digits = 0;
    int fullLines = 0;
    // Starts at the largest int so that the first distance replaces it. Where no range has two
    // symbols it stays there and the maximum stays 0; their difference still fits an int.
    int minDistance = INT_MAX;
    int maxDistance = 0;
};

CRangeSums SumRanges(const CFSTextRanges& ranges)
{
    CRangeSums sums;
    for (const CFSTextRange& range : ranges) {
        const Tsl::CArray<CFSSymbol>& symbols = range.line->symbols;
        // Ranges are half-open, so on a line of 40 symbols the range from 0 to 40 is a full line
        // and the one from 0 to 39 is not.
        if (range.begin == 0 && range.end == symbols.Size()) {
            ++sums.fullLines;
        }
        for (int index = range.begin; index < range.end; ++index) {
            const CFSSymbol& symbol = symbols[index];
            ++sums.symbols;
            sums.heights += HeightOf(symbol);
            sums.widths += WidthOf(symbol);
            sums.digits += Glotta::Unicode::GetDigits().Has(symbol.code) ? 1 : 0;
            // The first symbol of a range has no neighbour inside it, and the distance to the
            // symbol before the range is not counted.
            if (index > range.begin) {
                const int distance = CenterDistance(symbols[index - 1], symbol);
                sums.minDistance = std::min(sums.minDistance, distance);
                sums.maxDistance = std::max(sums.maxDistance, distance);
            }
        }
    }
    return sums;
}

// How far the widths of each range stray from those of as many symbols of the mean width.
float MeanWidthDeviation(const CFSTextRanges& ranges, float meanWidth)
{
    float sum = 0;
    for (const CFSTextRange& range : ranges) {
        std::int64_t widths = 0;
        for (int index = range.begin; index < range.end; ++index) {
            widths += WidthOf(range.line->symbols[index]);
        }
        // Only the total of a range is compared, so a wide and a narrow symbol in it cancel out.
        // With a mean width of 500, four symbols that are 2200 wide together stray by |2200 - 4 *
        // 500| = 200.
        sum += std::abs(static_cast<float>(widths) - static_cast<float>(range.Length()) * meanWidth);
    }
    // Needs at least one range, which AddGeometry asserts before it calls. The result stays in
    // units of the cluster and is not divided by the height.
    return sum / static_cast<float>(ranges.Size());
}

} // namespace

const std::array<std::u16string_view, CMonospaceFeaturesCalculator::FeatureCount>&
CMonospaceFeaturesCalculator::FeatureNames()
{
    return Names;
}

Tsl::CArray<Tsl::CUnicodeString> CMonospaceFeaturesCalculator::FeatureNameList()
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    names.Grow(FeatureCount);
    for (const std::u16string_view name : Names) {
        names.Add(Tsl::CUnicodeString(name));
    }
    return names;
}

void CMonospaceFeaturesCalculator::Calculate(const CFSCluster& cluster, Tsl::CArray<float>& features)
{
    // The array may already hold other values, so the count is checked from where this cluster
    // starts.
    const int first = features.Size();
    AddStyleAndCounts(cluster, features);
    AddStatistics(cluster, features);
    AddGeometry(cluster, features);
    TSL_ASSERT(features.Size() - first == FeatureCount);
}

void CMonospaceFeaturesCalculator::AddStyleAndCounts(const CFSCluster& cluster, Tsl::CArray<float>& features)
{
    // A cluster always has a line and a text; a divisor of at least one keeps an odd one from dividing by zero.
    const auto symbols = static_cast<float>(cluster.symbolCount);
    const auto lines = static_cast<float>(cluster.lineCount);
    const auto blocks = static_cast<float>(cluster.textCount);
    features.Add(Flag(cluster, FSClusterStyleFlag::ColumnsBased));
    features.Add(static_cast<float>(cluster.writing));
    features.Add(Flag(cluster, FSClusterStyleFlag::DropCap));
    features.Add(Flag(cluster, FSClusterStyleFlag::Italic));
    features.Add(Flag(cluster, FSClusterStyleFlag::SmallCaps));
    // For example, 2400 symbols in 60 lines and 3 texts give 40 symbols a line and 800 a block.
    features.Add(symbols / std::max(lines, 1.0F));
    features.Add(symbols / std::max(blocks, 1.0F));
    features.Add(static_cast<float>(cluster.resolution));
    features.Add(static_cast<float>(cluster.meanBlackArea));
    features.Add(static_cast<float>(cluster.meanBinarizationThreshold));
    features.Add(lines);
    features.Add(blocks);
}

void CMonospaceFeaturesCalculator::AddStatistics(const CFSCluster& cluster, Tsl::CArray<float>& features)
{
    const CFSClusterIntegralFeatures& statistics = cluster.integralFeatures;
    // The order of this list is the order of the features. Swapping two entries would leave the
    // count right, so the assertion in Calculate would not notice it.
    for (const CFSFeaturePair* pair :
         {&statistics.capHeight, &statistics.xHeight, &statistics.hebrewHeight, &statistics.ascenderHeight,
          &statistics.hieroglyphHeight, &statistics.pdfHeight, &statistics.estimatedXHeight,
          &statistics.horizontalScaling, &statistics.thickness, &statistics.relativeThickness,
          &statistics.weightedConfidence}) {
        features.Add(static_cast<float>(pair->value));
    }
}

void CMonospaceFeaturesCalculator::AddGeometry(const CFSCluster& cluster, Tsl::CArray<float>& features)
{
    // The ranges and, below, the symbols are divisors, so a cluster without either fails here
    // instead of giving infinite features.
    TSL_ASSERT(!cluster.ranges.IsEmpty());
    const CRangeSums sums = SumRanges(cluster.ranges);
    TSL_ASSERT(sums.symbols > 0);
    const float perSymbol = 1.0F / static_cast<float>(sums.symbols);
    const float height = static_cast<float>(sums.heights) * perSymbol;
    const float width = static_cast<float>(sums.widths) * perSymbol;
    const float perHeight = 1.0F / height;
    const CValueDistribution steps = CollectLetterSteps(cluster.ranges);
    const int stepCount = steps.TotalCount();
    const bool hasSteps = stepCount > 0;
    float variance = NoStep;
    if (hasSteps) {
        // A single distinct step has no spread. Otherwise the variance is a squared length and is
        // divided by the squared height: 40000 at a height of 1000 gives 0.04.
        variance = steps.PairCount() == 1
                       ? 0.0F
                       : static_cast<float>(std::round(steps.VarianceAboutMean())) / (height * height);
    }
    const float minStep = hasSteps ? static_cast<float>(steps.Min()) / height : NoStep;
    const float maxStep = hasSteps ? static_cast<float>(steps.Max()) / height : NoStep;
    const float medianStep = hasSteps ? static_cast<float>(steps.Median()) / height : NoStep;
    // The median of the steps was never normalised here, and stays unknown to the models.
    features.Add(NoStep);
    features.Add(static_cast<float>(stepCount) * perSymbol);
    features.Add(variance);
    features.Add(static_cast<float>(sums.fullLines) / static_cast<float>(cluster.ranges.Size()));
    features.Add(hasSteps ? std::abs(medianStep - width) : NoStep);
    features.Add(minStep);
    features.Add(maxStep);
    // Without steps both ends are NoStep, so this feature is then 0 and not -1.
    features.Add(maxStep - minStep);
    // The centre distances come from SumRanges and not from the collected steps, so they do not
    // depend on hasSteps.
    features.Add(static_cast<float>(sums.minDistance) * perHeight);
    features.Add(static_cast<float>(sums.maxDistance) * perHeight);
    features.Add(static_cast<float>(sums.maxDistance - sums.minDistance) * perHeight);
    features.Add(height / width);
    features.Add(static_cast<float>(sums.digits) * perSymbol);
    features.Add(MeanWidthDeviation(cluster.ranges, width));
}

} // namespace Lumora
