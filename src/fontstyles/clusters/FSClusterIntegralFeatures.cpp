#include "pagemodel/results/FSClusterIntegralFeatures.h"

#include "fontstyles/FSLettersTables.h"
#include "fontstyles/text/FSCharPropertiesTable.h"
#include "glotta/Languages.h"
#include "glotta/Unicode.h"
#include "pagemodel/results/FSSymbolStatistics.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "textmodel/letters/CjkUnicodeSets.h"
#include "util/ValueDistribution.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace Lumora {

namespace {

constexpr std::u16string_view DecimalDigits = u"0123456789";
constexpr int MaxConfidence = 100;
/// A letter of a PDF style weighs as much as a sure recognised one.
constexpr int PdfLetterWeight = 10;
constexpr int PerMille = 1000;
/// The weight of a horizontal scaling that the thickness is corrected for.
constexpr int MinScalingWeight = 50;

enum class HeightClass { CapHeight, XHeight, Hebrew, Ascender, Hieroglyph, Count };

bool IsAmbiguousDigit(char16_t code)
{
    return CFSLettersTables::GetInstance().shortDigits.Has(code);
}

/// An ideograph or a Hangul syllable, which the statistics fold into one code each.
bool IsHieroglyphSymbol(char16_t code)
{
    constexpr char16_t Ideograph = 0x4E00;
    constexpr char16_t HangulSyllable = 0xAC00;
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
        return !isSmallCapitals && tables.ascenderLetters.Has(code);
    case HeightClass::Hieroglyph:
        return IsHieroglyphSymbol(code);
    case HeightClass::Count:
        break;
    }
    TSL_FAIL();
}

int Saturated(std::int64_t value)
{
    return static_cast<int>(std::min<std::int64_t>(value, INT_MAX));
}

} // namespace

int CFSClusterIntegralFeatures::GetStatisticsWeight(const CFSSymbolStatisticsRecord& record)
{
    if (IsLetterOrDigit(record.code) || IsCjkCharacter(record.code)) {
        return Saturated(static_cast<std::int64_t>(record.GetMeansWeight()));
    }
    return IsSmallSymbol(record.code) ? 0 : 1;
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
        if (weightSum > 0) {
            *pairs[index] = {static_cast<int>(heightSum / weightSum), Saturated(weightSum)};
        }
    }
}

void CFSClusterIntegralFeatures::ComputeThickness(const CFSSymbolStatistics& statistics)
{
    CValueDistribution values;
    for (const auto& [code, record] : statistics.GetRecords()) {
        if (const int weight = GetStatisticsWeight(record); weight != 0) {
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
        if ((style.flags & (SurePdfTextFlag | DoubtfulPdfTextFlag)) == 0) {
            continue;
        }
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
    weightedConfidence = {mean, Saturated(weightSum)};
}

void CFSClusterIntegralFeatures::ComputeRelativeThickness()
{
    if (estimatedXHeight.value == 0 || thickness.value == 0) {
        return;
    }
    relativeThickness.weight = std::min(estimatedXHeight.weight, thickness.weight);
    int value = static_cast<int>(std::int64_t{thickness.value} * PerMille / estimatedXHeight.value);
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
        if (DecimalDigits.find(code) != std::u16string_view::npos) {
            digitCount += count;
        }
        if (!IsLetterOrDigit(code)) {
            continue;
        }
        alphaNumericCount += count;
        sureAlphaNumericCount += static_cast<int>(record.unflaggedCount);
        if (IsUppercaseOrTitlecase(code)) {
            upperCaseLetterCount += count;
        } else if (IsLowercase(code)) {
            lowerCaseLetterCount += count;
        }
    }
}

} // namespace Lumora
