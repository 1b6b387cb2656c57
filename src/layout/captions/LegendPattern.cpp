#include "layout/captions/LegendPattern.h"

#include "glotta/Unicode.h"

#include <array>

namespace Lumora {

namespace {

constexpr std::array<std::u16string_view, 9> PictureWords{u"Pic.", u"Picture", u"Fig.", u"Figure", u"Abbildung",
                                                          u"Рис.", u"Рисунок", u"Фиг.", u"Фигура"};
// The last one ends with a space, and its last letter is a Latin i, as it is printed.
constexpr std::array<std::u16string_view, 5> TableWords{u"Table", u"Таблица", u"Табл.", u"Таблиця",
                                                        u"Продовження таблицi "};

std::u16string InCapitals(std::u16string_view word)
{
    std::u16string capitals;
    for (const char16_t symbol : word) {
        capitals += Glotta::Unicode::ConvertToUpperCase(symbol, Glotta::UnsetLanguage, Glotta::WordPosition::Medial);
    }
    return capitals;
}

bool IsDigit(char16_t symbol)
{
    return symbol >= u'0' && symbol <= u'9';
}

bool IsSeparator(char16_t symbol)
{
    return symbol == u'.' || symbol == u'-';
}

// The length of the keyword that opens the text, or 0.
std::size_t OpeningKeywordLength(std::u16string_view text, std::span<const std::u16string_view> keywords)
{
    for (const std::u16string_view keyword : keywords) {
        if (text.starts_with(keyword) || text.starts_with(InCapitals(keyword))) {
            return keyword.size();
        }
    }
    return 0;
}

} // namespace

std::span<const std::u16string_view> CLegendPattern::PictureKeywords()
{
    return PictureWords;
}

std::span<const std::u16string_view> CLegendPattern::TableKeywords()
{
    return TableWords;
}

std::u16string CLegendPattern::FindNumber(std::u16string_view text) const
{
    std::size_t position = OpeningKeywordLength(text, keywords);
    if (position == 0) {
        return {};
    }
    while (position < text.size() && text[position] == u' ') {
        ++position;
    }
    if (position >= text.size() || !IsDigit(text[position])) {
        return {};
    }
    std::u16string number;
    for (; position < text.size(); ++position) {
        const char16_t symbol = text[position];
        if (IsDigit(symbol) || IsSeparator(symbol)) {
            number += symbol;
        } else if (symbol == u',') {
            number += u'.';
        } else if (symbol != u' ') {
            break;
        }
    }
    while (!number.empty() && IsSeparator(number.back())) {
        number.pop_back();
    }
    return number;
}

} // namespace Lumora
