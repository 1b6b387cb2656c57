/*
 * Reads roman numerals by lookup instead of arithmetic: the constructor writes out each numeral
 * once, and Parse compares the canonical form of a run with that table. The table does not change
 * afterwards, and NumeralOf hands out views into it, so they last only as long as the parser.
 */
#include "lists/markers/RomeEnumerationParser.h"

#include "lists/markers/MarkerGrammars.h"
#include "lists/markers/RomeNumberHelper.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

CRomeEnumerationParser::CRomeEnumerationParser(TEnumerationParserType type, CEnumerationSymbols symbols)
    : CEnumerationParser(type, MarkerGrammars::Decimal(), symbols)
{
    // The helper's default top letter is X, so 40, written XL, would come out empty; 39 is the
    // last value it can write.
    const CRomeNumberHelper helper{.letterCase = type == EP_IVX_Capital ? RomeCase::Capital : RomeCase::Small};
    for (int value = 1; value <= MaxValue; ++value) {
        numerals[value] = helper.ToRoman(value);
        longestNumeral = std::max(longestNumeral, numerals[value].Length());
    }
    TSL_ASSERT(std::ranges::equal(symbols, std::array{1, 5, 10}, {}, &CEnumerationSymbol::Value));
    for (const CEnumerationSymbol& symbol : symbols) {
        // Parse compares canonical characters with the helper's letters, so a table in the other
        // case would match nothing.
        TSL_ASSERT(symbol.HasOnlySingleCharacters() && symbol.Canonical() == NumeralOf(symbol.Value()));
    }
}

std::optional<CMarkerValue> CRomeEnumerationParser::Parse(std::u16string_view text, int position) const
{
    Tsl::CUnicodeString numeral;
    int lookAlikeCount = 0;
    while (const std::optional<CSymbolMatch> match = MatchSymbol(Symbols(), text, position + numeral.Length())) {
        // The longest numeral is XXXVIII with 7 letters; an eighth symbol rejects the run instead
        // of cutting it short.
        if (numeral.Length() == longestNumeral) {
            return std::nullopt;
        }
        numeral += match->symbol->CanonicalCharacter();
        lookAlikeCount += match->isLookAlike ? 1 : 0;
    }
    const int length = numeral.Length();
    // The whole run has to equal one numeral: XIV gives 14, while IIX is collected but found
    // nowhere.
    for (int value = 1; length > 0 && value <= MaxValue; ++value) {
        if (NumeralOf(value) == numeral) {
            return CMarkerValue{
                .value = value, .start = position, .end = position + length, .lookAlikeCount = lookAlikeCount};
        }
    }
    return std::nullopt;
}

int CRomeEnumerationParser::Normalize(Tsl::CUnicodeString& text, int position) const
{
    return ReplaceLookAlikeRun(Symbols(), text, position);
}

bool CRomeEnumerationParser::IsContinuation(int firstValue, int firstGrammar, int secondValue, int secondGrammar) const
{
    return IsExtendedBy(NumeralOf(firstValue), firstGrammar, NumeralOf(secondValue), secondGrammar);
}

std::u16string_view CRomeEnumerationParser::NumeralOf(int value) const
{
    TSL_ASSERT(0 <= value && value <= MaxValue);
    return numerals[value];
}

} // namespace Lumora
