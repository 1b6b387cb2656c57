#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Lumora {

/// The kinds of marker, each read by one parser. The numbers and names reach trained models and stored lists.
enum TEnumerationParserType : int {
    EP_Unknown = -1,
    EP_Parser123 = 0,
    EP_Burmese123 = 1,
    EP_ChineseNormal123 = 2,
    EP_ChineseFinancialTraditional123 = 3,
    EP_Japanese123 = 4,
    EP_Circle123 = 5,
    EP_abc = 6,
    EP_ABC_Capital = 7,
    EP_abv = 8, ///< Small Cyrillic letters.
    EP_Hebrew = 9,
    EP_Bullet = 10,
    EP_ivx = 11,
    EP_IVX_Capital = 12,
    EP_Asterisk = 13, ///< Runs of * † ‡ or ±.
    EP_AsteriskOnly = 14,
    EP_Chapter123 = 15,
    EP_ChapterIVX_Capital = 16,
    EP_ChapterABC_Capital = 17,
    EP_ChapterOne = 18,
    EP_FullWidth_123 = 19,
    EP_FullWidth_abc = 20,
    EP_FullWidth_ABC_Capital = 21,
    EP_ParserOne = 23, ///< English number words.
};

/// The types that are tried on the start of a line, in order: 0 to 21. Number words count only after a keyword.
inline constexpr auto LineMarkerTypes = [] {
    std::array<TEnumerationParserType, EP_FullWidth_ABC_Capital + 1> types{};
    for (int number = 0; number < std::ssize(types); ++number) {
        types[number] = static_cast<TEnumerationParserType>(number);
    }
    return types;
}();

/// Whether markers of the type begin with a keyword, as "Chapter 7" does.
constexpr bool IsChapterType(TEnumerationParserType type)
{
    return EP_Chapter123 <= type && type <= EP_ChapterOne;
}

struct CParserTypeName {
    TEnumerationParserType type;
    std::u16string_view name;
};

/// Every type with its name, EP_Unknown included.
std::span<const CParserTypeName> GetParserTypeNames();

/// The enumerator's own name, such as "EP_abc". A number that is no type is an internal error.
std::u16string_view GetParserTypeName(TEnumerationParserType type);

} // namespace Lumora
