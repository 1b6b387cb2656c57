#include "tools/typeset/generator/design/Numbering.h"

#include "tessil/Errors.h"
#include "tessil/UnicodeString.h"

namespace Typeset {

namespace {

std::string Sign(std::u16string_view series, int number)
{
    return Tsl::ToUtf8(series.substr((number - 1) % series.size(), 1));
}

// The signs for the tens stand before the one for the units.
std::string TensAndUnits(std::initializer_list<std::string_view> tens, std::u16string_view units, int number)
{
    number = (number - 1) % (10 * static_cast<int>(tens.size()) - 1) + 1;
    std::string text(std::data(tens)[number / 10]);
    if (number % 10 != 0) {
        text += Sign(units, number % 10);
    }
    return text;
}

std::string FullWidth(int number)
{
    std::u16string digits;
    for (const char digit : std::to_string(number)) {
        digits += static_cast<char16_t>(u'０' + (digit - '0'));
    }
    return Tsl::ToUtf8(digits);
}

// The letters are those for 1, 5, 10, 50 and 100.
std::string Roman(std::string_view letters, int number)
{
    // Each digit as indexes into the letters for one, five and ten of its place.
    constexpr std::string_view Digits[] = {"", "0", "00", "000", "01", "1", "10", "100", "1000", "02"};
    std::string text(number / 100, letters.back());
    for (const char index : Digits[number / 10 % 10]) {
        text += letters[2 + index - '0'];
    }
    for (const char index : Digits[number % 10]) {
        text += letters[index - '0'];
    }
    return text;
}

std::string Write(Numerals numerals, int number)
{
    switch (numerals) {
    case Numerals::Decimal:
        return std::to_string(number);
    case Numerals::SmallLetters:
        return Sign(u"abcdefghijklmnopqrstuvwxyz", number);
    case Numerals::Capitals:
        return Sign(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", number);
    case Numerals::SmallRoman:
        return Roman("ivxlc", number);
    case Numerals::CapitalRoman:
        return Roman("IVXLC", number);
    case Numerals::Cyrillic:
        return Sign(u"абвгдежзиклмнопрстуфхц", number);
    case Numerals::Hebrew:
        return TensAndUnits({"", "\u05D9", "\u05DB", "\u05DC"}, u"אבגדהוזחט", number);
    case Numerals::Chinese:
        return TensAndUnits({"", "十", "二十", "三十"}, u"一二三四五六七八九", number);
    case Numerals::Circled:
        return Sign(u"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳", number);
    case Numerals::FullWidth:
        return FullWidth(number);
    case Numerals::NoteSigns:
        return Sign(u"*†‡§", number);
    }
    TSL_FAIL();
}

} // namespace

std::string CNumbering::Label(int number) const
{
    TSL_ASSERT(number >= 1);
    return std::string(prefix).append(Write(numerals, number)).append(suffix);
}

} // namespace Typeset
