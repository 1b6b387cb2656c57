#include "fontstyles/clusters/FSClusterIntegralFeatures.h"

#include "fontstyles/FSLettersTables.h"
#include "fontstyles/clusters/FSSymbolStatistics.h"
#include "fontstyles/text/FSCharPropertiesTable.h"
#include "glotta/Languages.h"
#include "glotta/Unicode.h"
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
