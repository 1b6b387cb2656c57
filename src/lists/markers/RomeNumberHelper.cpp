/*
 * Converts roman numerals both ways with one table of tokens, taken from the largest value down.
 * Reading strips one token at a time from the front and checks its order and run length; writing
 * repeats each token while it still fits into the value. Both refuse a token whose largest letter
 * lies above maxLetter, which relies on RomeLetter being declared in rising order.
 */
#include "lists/markers/RomeNumberHelper.h"

#include <algorithm>

namespace Lumora {

namespace {

// A letter, or a subtractive pair of letters.
struct CToken {
    std::u16string_view capitals;
    int value;
    RomeLetter largestLetter;
    int maxRunLength;

    bool IsPair() const { return capitals.size() == 2; }
};

// From the largest down, which also puts every pair before its first letter.
constexpr CToken Tokens[] = {
    {u"M", 1000, RomeLetter::M, 4}, {u"CM", 900, RomeLetter::M, 1}, {u"D", 500, RomeLetter::D, 1},
    {u"CD", 400, RomeLetter::D, 1}, {u"C", 100, RomeLetter::C, 4},  {u"XC", 90, RomeLetter::C, 1},
    {u"L", 50, RomeLetter::L, 1},   {u"XL", 40, RomeLetter::L, 1},  {u"X", 10, RomeLetter::X, 4},
    {u"IX", 9, RomeLetter::X, 1},   {u"V", 5, RomeLetter::V, 1},    {u"IV", 4, RomeLetter::V, 1},
    {u"I", 1, RomeLetter::I, 4},
};

bool IsCapital(char16_t letter)
{
    return u'A' <= letter && letter <= u'Z';
}

char16_t ToSmall(char16_t letter)
{
    return IsCapital(letter) ? static_cast<char16_t>(letter - u'A' + u'a') : letter;
}

// Text without a capital counts as small, even if it holds digits or signs; ToNumber rejects those
// later, when no token matches.
bool HasCase(std::u16string_view text, RomeCase letterCase)
{
    const bool isCapital = std::ranges::all_of(text, IsCapital);
    const bool isSmall = std::ranges::none_of(text, IsCapital);
    return letterCase == RomeCase::Mixed || (isCapital && letterCase != RomeCase::Small) ||
           (isSmall && letterCase != RomeCase::Capital);
}

const CToken* FindLeadingToken(std::u16string_view text)
{
    const CToken* token = std::ranges::find_if(Tokens, [text](const CToken& candidate) {
        // Near the end of the text substr gives fewer characters, so a pair cannot match a single
        // last letter.
        return std::ranges::equal(text.substr(0, candidate.capitals.size()), candidate.capitals, {}, ToSmall, ToSmall);
    });
    return token != std::end(Tokens) ? token : nullptr;
}

} // namespace

std::optional<CRomeNumber> CRomeNumberHelper::ToNumber(std::u16string_view text) const
{
    if (text.empty() || !HasCase(text, letterCase)) {
        return std::nullopt;
    }
    CRomeNumber number{.isCapital = IsCapital(text[0])};
    const CToken* previous = nullptr;
    int runLength = 0;
    while (!text.empty()) {
        const CToken* token = FindLeadingToken(text);
        if (token == nullptr || token->largestLetter > maxLetter) {
            return std::nullopt;
        }
        runLength = token == previous ? runLength + 1 : 1;
        if (runLength > token->maxRunLength || (previous != nullptr && token->value > previous->value)) {
            return std::nullopt;
        }
        number.value += token->value;
        number.isAdditive = number.isAdditive && !token->IsPair();
        previous = token;
        text.remove_prefix(token->capitals.size());
    }
    return number;
}

Tsl::CUnicodeString CRomeNumberHelper::ToRoman(int value) const
{
    Tsl::CUnicodeString numeral;
    for (const CToken& token : Tokens) {
        if (token.IsPair() && mode == RomeMode::Additive) {
            continue;
        }
        for (; value >= token.value; value -= token.value) {
            if (token.largestLetter > maxLetter) {
                // Gives up the whole numeral rather than return the part written so far.
                return {};
            }
            for (const char16_t capital : token.capitals) {
                numeral += letterCase == RomeCase::Capital ? capital : ToSmall(capital);
            }
        }
    }
    return numeral;
}

} // namespace Lumora
