/*
 * Classifies and capitalises single UTF-16 units through ICU's per-character data, then adds the
 * Turkic and Greek rules, which depend on language and word position.
 */
#include "glotta/Unicode.h"

#include "glotta/Languages.h"

#include <unicode/uchar.h>

namespace Glotta::Unicode {

namespace {

char16_t RemoveGreekStress(char16_t capital)
{
    // The two strings run in parallel: Ά at index 0 gives Α at index 0, so both must keep the same
    // order and length.
    constexpr std::u16string_view Stressed = u"ΆΈΉΊΌΎΏ";
    constexpr std::u16string_view Plain = u"ΑΕΗΙΟΥΩ";
    const size_t index = Stressed.find(capital);
    return index == std::u16string_view::npos ? capital : Plain[index];
}

bool HasDottedCapitalI(LanguageId language)
{
    return Languages::IsVariantOf(language, Languages::Turkish) || Languages::IsVariantOf(language, Languages::Azeri);
}

} // namespace

TSymbolCase GetSymbolCase(char16_t symbol)
{
    switch (u_charType(symbol)) {
    case U_LOWERCASE_LETTER:
        return TSymbolCase::Lower;
    case U_UPPERCASE_LETTER:
        return TSymbolCase::Upper;
    case U_TITLECASE_LETTER:
        return TSymbolCase::Title;
    default:
        return TSymbolCase::None;
    }
}

char16_t ConvertToUpperCase(char16_t symbol, LanguageId language, WordPosition position)
{
    // Must come before u_toupper, which knows no language and would give a dotless I.
    if (symbol == u'i' && HasDottedCapitalI(language)) {
        return u'İ';
    }
    // No case pair has one letter inside the basic plane and the other outside.
    const auto capital = static_cast<char16_t>(u_toupper(symbol));
    // A one-letter word also starts itself, so Greek ή becomes Ή when Isolated but Η when Final.
    const bool startsWord = position == WordPosition::Initial || position == WordPosition::Isolated;
    return !startsWord && Languages::IsVariantOf(language, Languages::Greek) ? RemoveGreekStress(capital) : capital;
}

} // namespace Glotta::Unicode
