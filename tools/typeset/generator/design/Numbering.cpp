#include "tools/typeset/generator/design/Numbering.h"

#include "tessil/Errors.h"
#include "tessil/UnicodeString.h"

namespace Typeset {

namespace {

std::string Sign(std::u16string_view series, int number)
{
    return Tsl::ToUtf8(series.substr((number - 1) % series.size(), 1));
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
        return Sign(u"абвгдежзикл", number);
    case Numerals::Hebrew:
        return Sign(u"אבגדהוזחט", number);
    case Numerals::Chinese:
        return Sign(u"一二三四五六七八九", number);
    case Numerals::Circled:
        return Sign(u"①②③④⑤⑥⑦⑧⑨⑩", number);
    case Numerals::FullWidth:
        return Sign(u"１２３４５６７８９", number);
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
