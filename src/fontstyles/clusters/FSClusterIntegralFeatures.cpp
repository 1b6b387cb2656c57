/*
 * Turns a cluster's averages per character and its PDF font styles into comparable measures:
 * heights by letter class, an x-height, thickness, horizontal scaling, confidence and letter
 * counts. Apart from the counts, a measure is a value with a weight that tells how much evidence
 * stands behind it, and it stays empty without evidence. Compute runs the steps in a fixed order,
 * because the relative thickness is made from the thickness, x-height and scaling found before it.
 * Measurements of characters are weighted by GetStatisticsWeight throughout.
 */
#include "pagemodel/results/FSClusterIntegralFeatures.h"

#include "fontstyles/FSLettersTables.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/text/FSCharPropertiesTable.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "glotta/Languages.h"
#include "glotta/Unicode.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "pagemodel/results/FSSymbolStatistics.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "textmodel/letters/CjkUnicodeSets.h"
#include "util/NumberTools.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>

namespace Lumora {

namespace {

constexpr std::u16string_view DecimalDigits = u"0123456789";
constexpr int MaxConfidence = 100;
/// A letter of a PDF style weighs as much as a sure recognised one.
constexpr int PdfLetterWeight = 10;
constexpr int PerMille = 1000;
/// The weight of a horizontal scaling that the thickness is corrected for.
constexpr int MinScalingWeight = 50;

/// The reference glyph of a lower-case letter drawn as a small capital, or of an old-style figure, is a third
/// taller than the letter.
constexpr int SmallFormNumerator = 4;
constexpr int SmallFormDenominator = 3;
/// A scaling beyond these is taken for a wrong measure.
constexpr int MinScaling = 500;
constexpr int MaxScaling = 2000;
/// The writing of Arabic, whose letters tell nothing of a horizontal scaling.
constexpr int ArabicWriting = 6;
/// The language whose case rules find the capital of a small-capital letter.
constexpr Glotta::LanguageId EnglishLanguage = 1033;

// The order is that of the pairs in ComputeClassHeights, which turns an array index into a class.
// Count only gives that array its length.
enum class HeightClass { CapHeight, XHeight, Hebrew, Ascender, Hieroglyph, Count };

// The digits whose height depends on the style of the figures; HaveSmallDigitsDominate decides
// whether they are measured with the capitals or with the x-height letters.
bool IsAmbiguousDigit(char16_t code)
{
    return CFSLettersTables::GetInstance().shortDigits.Has(code);
}

/// An ideograph or a Hangul syllable, which the statistics fold into one code each.
bool IsHieroglyphSymbol(char16_t code)
{
    constexpr char16_t Ideograph = 0x4E00;
    constexpr char16_t HangulSyllable = 0xAC00;
    // The first test finds codes that fold into another. A representative may map to itself, which
    // that test would miss, so the representatives of the two blocks are compared directly.
    return GetCjkRepresentativeChar(code) != code || code == GetCjkRepresentativeChar(Ideograph) ||
           code == GetCjkRepresentativeChar(HangulSyllable);
}

bool IsCapHeightSymbol(char16_t code, const CFSSymbolStatistics& statistics)
{
    return CFSLettersTables::GetInstance().capitalHeightCharacters.Has(code) ||
           (!statistics.HaveSmallDigitsDominate() && IsAmbiguousDigit(code));
}

bool IsXHeightSymbol(char16_t code, const CFSSymbolStatistics& statistics, bool isSmallCapitals)
{
    const CFSLettersTables& tables = CFSLettersTables::GetInstance();
    if (isSmallCapitals) {
        // A lower-case letter drawn as a small capital has the shape of its capital, so it belongs
        // here when that capital is of full capital height, even if the ordinary letter has an
        // ascender or a descender.
        return IsLowercase(code) && tables.capitalHeightCharacters.Has(Glotta::Unicode::ConvertToUpperCase(
                                        code, Glotta::Languages::English, Glotta::WordPosition::Medial));
    }
    return tables.xHeightLetters.Has(code) || (statistics.HaveSmallDigitsDominate() && IsAmbiguousDigit(code));
}

bool IsInHeightClass(HeightClass heightClass, char16_t code, const CFSSymbolStatistics& statistics,
                     bool isSmallCapitals)
{
    const CFSLettersTables& tables = CFSLettersTables::GetInstance();
    switch (heightClass) {
    case HeightClass::CapHeight:
        return IsCapHeightSymbol(code, statistics);
    case HeightClass::XHeight:
        return IsXHeightSymbol(code, statistics, isSmallCapitals);
    case HeightClass::Hebrew:
        return tables.hebrewLetters.Has(code);
    case HeightClass::Ascender:
        // Small capitals have no ascenders: a b is drawn as a low B and counts towards the
        // x-height instead.
        return !isSmallCapitals && tables.ascenderLetters.Has(code);
    case HeightClass::Hieroglyph:
        return IsHieroglyphSymbol(code);
    case HeightClass::Count:
        break;
    }
    TSL_FAIL();
}

int ReferenceXHeight()
{
    const CFSCharProperties* x = CFSCharPropertiesTable::GetInstance().Find(u'x');
    TSL_ASSERT(x != nullptr && x->height >= 1);
    return x->height;
}

// The x-height that a PDF style's size implies, with the weight of one letter; nullopt without a size.
std::optional<CFSFeaturePair> PdfXHeight(const CFSPdfFontStyle& style, std::uint32_t letters)
{
    // A corrected size is used directly as the x-height and weighs ten per letter, while a plain
    // size is scaled by the reference x and weighs one. For 40 letters that is 400 against 40.
    if (style.correctedSize != 0) {
        return CFSFeaturePair{style.correctedSize, ClampToInt(std::int64_t{PdfLetterWeight} * letters)};
    }
    if (style.size != 0) {
        return CFSFeaturePair{ReferenceXHeight() * style.size / 200, ClampToInt(letters)};
    }
    return std::nullopt;
}

// The x-height that a record implies, measured against the reference glyph of its character.
std::optional<int> EstimateXHeight(const CFSSymbolStatisticsRecord& record, const CFSCluster& cluster)
{
    const bool isSmallCapital = cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps) && IsLowercase(record.code);
    const char16_t reference = isSmallCapital ? Glotta::Unicode::ConvertToUpperCase(record.code, EnglishLanguage,
                                                                                    Glotta::WordPosition::Isolated)
                                              : record.code;
    const CFSCharProperties* glyph = CFSCharPropertiesTable::GetInstance().Find(reference);
    // A character without a reference glyph gives no estimate, and the caller passes over it.
    if (glyph == nullptr) {
        return std::nullopt;
    }
    // The measured size is scaled by the ratio of the reference x to the reference glyph: if x is
    // 100 high and the glyph 150, a letter 30 high gives 20.
    const int x = ReferenceXHeight();
    const int glyphHeight = glyph->height;
    const int glyphWidth = glyph->width;
    // A glyph that is wider than half an x but lower is measured by its width.
    std::int64_t estimate = glyphHeight <= x / 2 && x / 2 < glyphWidth
                                ? Tsl::DivideRoundAwayFromZero(std::int64_t{x} * record.meanWidth, glyphWidth)
                                : Tsl::DivideRoundAwayFromZero(std::int64_t{x} * record.meanHeight, glyphHeight);
    const bool isSmallFigure = cluster.symbolStatistics.HaveSmallDigitsDominate() && IsAmbiguousDigit(record.code);
    // The glyph looked up is taller than the form on the page, so the estimate comes out too low
    // and is raised by a third: 20 becomes 80 / 3, cut to 26.
    if (isSmallCapital || isSmallFigure) {
        estimate = estimate * SmallFormNumerator / SmallFormDenominator;
    }
    return ClampToInt(estimate);
}

} // namespace

// Letters, digits and CJK characters weigh by the record's own weight. Any other symbol weighs 1
// however often it occurs, or 0 if it is small, so such symbols matter only where there is little
// else.
int CFSClusterIntegralFeatures::GetStatisticsWeight(const CFSSymbolStatisticsRecord& record)
{
    if (IsLetterOrDigit(record.code) || IsCjkCharacter(record.code)) {
        return ClampToInt(static_cast<std::int64_t>(record.GetMeansWeight()));
    }
    return IsSmallSymbol(record.code) ? 0 : 1;
}

// The cluster must have its statistics, style counts, symbol count and length ready, and this
// object must be freshly reset, as CountLetters adds to the counts it finds.
void CFSClusterIntegralFeatures::Compute(const CFSCluster& cluster)
{
    const CFSSymbolStatistics& statistics = cluster.symbolStatistics;
    ComputeFromStatistics(statistics, cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps));
    ComputePdfHeight(cluster);
    ComputeEstimatedXHeight(cluster);
    ComputeHorizontalScaling(cluster);
    ComputeRelativeThickness();
    Tsl::CArray<CPdfStyleShare> shares;
    const auto& styles = cluster.storage->GetOwner().PdfFontStyles();
    for (const auto& [style, count] : cluster.pdfStyleCounts) {
        shares.Add(CPdfStyleShare{styles[static_cast<int>(style)]->styleBits, count});
    }
    ComputeConfidence(statistics, shares.Span());
}

void CFSClusterIntegralFeatures::ComputePdfHeight(const CFSCluster& cluster)
{
    // Once styled symbols are in the majority, the dominant style speaks for the whole cluster,
    // which is why all of its symbols enter the weight below.
    if (!cluster.IsPdfStyleDominant()) {
        return;
    }
    TSL_ASSERT(cluster.dominantPdfStyle != nullptr);
    const auto pair = PdfXHeight(*cluster.dominantPdfStyle, static_cast<std::uint32_t>(cluster.symbolCount));
    if (pair.has_value()) {
        pdfHeight = *pair;
    }
}

void CFSClusterIntegralFeatures::ComputeEstimatedXHeight(const CFSCluster& cluster)
{
    // The median is taken over characters of every kind, so a few badly measured ones hardly move
    // it.
    CValueDistribution estimates;
    for (const auto& [code, record] : cluster.symbolStatistics.GetRecords()) {
        const int weight = GetStatisticsWeight(record);
        if (weight == 0) {
            continue;
        }
        if (const auto estimate = EstimateXHeight(record, cluster)) {
            estimates.Add(*estimate, weight);
        }
    }
    const auto& styles = cluster.storage->GetOwner().PdfFontStyles();
    // Each PDF style with a size adds its own estimate, whether or not styled symbols are in the
    // majority.
    for (const auto& [style, count] : cluster.pdfStyleCounts) {
        if (const auto pair = PdfXHeight(*styles[static_cast<int>(style)], count)) {
            estimates.Add(pair->value, pair->weight);
        }
    }
    if (!estimates.IsEmpty()) {
        // A symbol can enter twice, by its measured height and by its PDF style, so the weight is
        // held to ten per symbol: 20 symbols weigh at most 200.
        estimatedXHeight = {
            estimates.Median(),
            std::min(ClampToInt(std::int64_t{PdfLetterWeight} * cluster.symbolCount), estimates.TotalCount())};
    }
}

void CFSClusterIntegralFeatures::ComputeHorizontalScaling(const CFSCluster& cluster)
{
    // Slanted letters and small capitals do not have the proportions of the glyph that is looked
    // up for their code, so the comparison would mislead.
    if (cluster.writing == ArabicWriting || cluster.styleFlags.Has(FSClusterStyleFlag::Italic) ||
        cluster.styleFlags.Has(FSClusterStyleFlag::SmallCaps)) {
        return;
    }
    const int x = ReferenceXHeight();
    CValueDistribution scalings;
    for (const auto& [code, record] : cluster.symbolStatistics.GetRecords()) {
        const int weight = GetStatisticsWeight(record);
        const CFSCharProperties* glyph = CFSCharPropertiesTable::GetInstance().Find(code);
        // Short digits are skipped because their form, and with it their proportions, is
        // uncertain. In low or narrow glyphs a small error of measurement would distort the ratio.
        // As the reference x is at least 1, the width test also keeps the division by the glyph's
        // width from meeting a zero.
        if (weight == 0 || glyph == nullptr || IsAmbiguousDigit(code) || 2 * glyph->height < x ||
            2 * glyph->width < x) {
            continue;
        }
        // Compares the measured ratio of width to height with that of the glyph, per mille. A
        // glyph 150 high and 100 wide has the proportion 1500; measured as 40 high and 20 wide, it
        // gives 750, so the text is three quarters of the normal width.
        const std::int64_t proportion = std::int64_t{glyph->height} * PerMille / glyph->width;
        const std::int64_t scaling = proportion * record.meanWidth / std::max(record.meanHeight, 1);
        // An extreme scaling is moved to the nearer limit, not dropped, and keeps its weight in
        // the median.
        scalings.Add(static_cast<int>(std::clamp<std::int64_t>(scaling, MinScaling, MaxScaling)), weight);
    }
    if (!scalings.IsEmpty()) {
        horizontalScaling = {scalings.Median(), scalings.TotalCount()};
    }
}

void CFSClusterIntegralFeatures::ComputeFromStatistics(const CFSSymbolStatistics& statistics, bool isSmallCapitals)
{
    ComputeClassHeights(statistics, isSmallCapitals);
    ComputeThickness(statistics);
    CountLetters(statistics);
}

void CFSClusterIntegralFeatures::ComputeClassHeights(const CFSSymbolStatistics& statistics, bool isSmallCapitals)
{
    const std::array<CFSFeaturePair*, static_cast<int>(HeightClass::Count)> pairs = {
        &capHeight, &xHeight, &hebrewHeight, &ascenderHeight, &hieroglyphHeight};
    for (int index = 0; index < static_cast<int>(pairs.size()); ++index) {
        std::int64_t weightSum = 0;
        std::int64_t heightSum = 0;
        for (const auto& [code, record] : statistics.GetRecords()) {
            if (IsInHeightClass(static_cast<HeightClass>(index), code, statistics, isSmallCapitals)) {
                const int weight = GetStatisticsWeight(record);
                weightSum += weight;
                heightSum += std::int64_t{weight} * record.meanHeight;
            }
        }
        // A class without any weight keeps its pair, which also avoids a division by zero. Heights
        // of 30 with weight 3 and 34 with weight 1 give 124 / 4 = 31.
        if (weightSum > 0) {
            *pairs[index] = {static_cast<int>(heightSum / weightSum), ClampToInt(weightSum)};
        }
    }
}

void CFSClusterIntegralFeatures::ComputeThickness(const CFSSymbolStatistics& statistics)
{
    CValueDistribution values;
    for (const auto& [code, record] : statistics.GetRecords()) {
        if (const int weight = GetStatisticsWeight(record); weight != 0) {
            // The value is limited to half the longer side of the character, so one that is 20 by
            // 30 counts with at most 15.
            values.Add(std::min(record.meanMetricA, std::max(record.meanWidth, record.meanHeight) / 2), weight);
        }
    }
    if (values.TotalCount() > 0) {
        thickness = {values.Median(), values.TotalCount()};
    }
}

void CFSClusterIntegralFeatures::ComputeConfidence(const CFSSymbolStatistics& statistics,
                                                   std::span<const CPdfStyleShare> pdfStyles)
{
    std::int64_t weightSum = 0;
    std::int64_t confidenceSum = 0;
    for (const auto& [code, record] : statistics.GetRecords()) {
        TSL_ASSERT(record.meanConfidence >= 0 && record.meanConfidence <= MaxConfidence);
        const int weight = GetStatisticsWeight(record);
        weightSum += weight;
        confidenceSum += std::int64_t{weight} * record.meanConfidence;
    }
    for (const CPdfStyleShare& style : pdfStyles) {
        // Styles with neither flag say nothing about confidence. Doubtful text does take part,
        // with a confidence of 0, and so pulls the mean down; a style with both flags counts as
        // sure.
        if ((style.flags & (SurePdfTextFlag | DoubtfulPdfTextFlag)) == 0) {
            continue;
        }
        // Ten sure PDF letters weigh 100 at confidence 100. Together with recognised letters of
        // weight 100 at confidence 80, the mean is 18000 / 200 = 90.
        const std::int64_t weight = PdfLetterWeight * std::int64_t{style.count};
        weightSum += weight;
        confidenceSum += (style.flags & SurePdfTextFlag) != 0 ? weight * MaxConfidence : 0;
    }
    if (weightSum < 1) {
        weightedConfidence = {};
        return;
    }
    const auto mean = static_cast<int>(Tsl::DivideRoundAwayFromZero(confidenceSum, weightSum));
    TSL_ASSERT(mean >= 0 && mean <= MaxConfidence);
    weightedConfidence = {mean, ClampToInt(weightSum)};
}

void CFSClusterIntegralFeatures::ComputeRelativeThickness()
{
    // Without an x-height there is nothing to divide by, and without a thickness nothing to
    // compare, so the measure keeps its weight of none.
    if (estimatedXHeight.value == 0 || thickness.value == 0) {
        return;
    }
    // The result is no better founded than the weaker of its two parts.
    relativeThickness.weight = std::min(estimatedXHeight.weight, thickness.weight);
    int value = static_cast<int>(std::int64_t{thickness.value} * PerMille / estimatedXHeight.value);
    // Narrowing the letters also thins their upright strokes, and this undoes it: thickness 6 over
    // an x-height of 40 gives 150, and with a scaling of 750 it becomes 200. Widened text, or a
    // scaling with too little weight behind it, is left uncorrected.
    if (horizontalScaling.weight >= MinScalingWeight && horizontalScaling.value > 0 &&
        horizontalScaling.value < PerMille) {
        value = static_cast<int>(std::int64_t{value} * PerMille / horizontalScaling.value);
    }
    relativeThickness.value = value;
}

void CFSClusterIntegralFeatures::CountLetters(const CFSSymbolStatistics& statistics)
{
    for (const auto& [code, record] : statistics.GetRecords()) {
        const int count = static_cast<int>(record.count);
        // Only the ten ASCII digits count here; they go on to be counted as alphanumeric as well.
        if (DecimalDigits.find(code) != std::u16string_view::npos) {
            digitCount += count;
        }
        if (!IsLetterOrDigit(code)) {
            continue;
        }
        alphaNumericCount += count;
        sureAlphaNumericCount += static_cast<int>(record.unflaggedCount);
        // Letters without case, such as Hebrew ones, are counted as alphanumeric but in neither of
        // these two counts.
        if (IsUppercaseOrTitlecase(code)) {
            upperCaseLetterCount += count;
        } else if (IsLowercase(code)) {
            lowerCaseLetterCount += count;
        }
    }
}

} // namespace Lumora
