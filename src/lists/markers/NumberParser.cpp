/*
 * Turns a run of symbols into a value by matching it against the parser's own table, one level at
 * a time. Parse joins levels at separators and hands back the last of them, while Normalize walks
 * the same symbols to rewrite them in canonical form. ParseLevel alone decides what makes a legal
 * value, so the limits and the rule against zero belong there.
 */
#include "lists/markers/NumberParser.h"

#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr int MaxNumber = 999999;
constexpr int MaxLetterNumber = 24;
constexpr int MaxLevelCount = 11;

bool IsSeparator(const CSymbolMatch& match)
{
    return match.symbol->Value() == CEnumerationSymbol::LevelSeparator;
}

} // namespace

CNumberParser::CNumberParser(TEnumerationParserType type, CEnumerationGrammars grammars, CEnumerationSymbols symbols,
                             Tsl::CFlags<ParserTrait> traits)
    : CEnumerationParser(type, grammars, symbols, traits)
{
    TSL_ASSERT(!IsPositional() || std::ranges::all_of(symbols, &CEnumerationSymbol::HasOnlySingleCharacters));
}

// Only the last level is returned, with its own start: 2.3.1 read from 0 gives value 1, start 4
// and end 5.
std::optional<CMarkerValue> CNumberParser::Parse(std::u16string_view text, int position) const
{
    std::optional<CMarkerValue> level = ParseLevel(text, position);
    for (int levelCount = 1; level && levelCount < MaxLevelCount; ++levelCount) {
        // A level ends only at a separator or at what is no symbol at all.
        const std::optional<CSymbolMatch> separator = MatchSymbol(Symbols(), text, level->end);
        if (!separator) {
            break;
        }
        std::optional<CMarkerValue> next = ParseLevel(text, level->end + separator->length);
        if (!next) {
            // The separator is left for a grammar to take as its suffix.
            break;
        }
        next->lookAlikeCount += separator->isLookAlike ? 1 : 0;
        level = next;
    }
    return level;
}

int CNumberParser::Normalize(Tsl::CUnicodeString& text, int position) const
{
    bool endsWithSeparator = false;
    while (const std::optional<CSymbolMatch> match = MatchSymbol(Symbols(), text, position)) {
        if (match->length == 1) {
            text[position] = match->symbol->CanonicalCharacter();
        }
        position += match->length;
        endsWithSeparator = IsSeparator(*match);
    }
    // Steps back over one separator character: 2.3. read from 0 stops at 3, before the last dot.
    return endsWithSeparator ? position - 1 : position;
}

int CNumberParser::MaxValue() const
{
    return Type() == EP_abc || Type() == EP_ABC_Capital || Type() == EP_abv ? MaxLetterNumber : MaxNumber;
}

// Reads all symbols up to a separator; nothing unless together they make one value.
std::optional<CMarkerValue> CNumberParser::ParseLevel(std::u16string_view text, int position) const
{
    CMarkerValue level{.value = 0, .start = position, .end = position};
    while (const std::optional<CSymbolMatch> match = MatchSymbol(Symbols(), text, level.end)) {
        if (IsSeparator(*match)) {
            break;
        }
        // A second symbol is legal only in decimal notation; with letters or words it rejects the
        // whole run instead of keeping the first symbol.
        if (level.value > 0 && !IsPositional()) {
            return std::nullopt;
        }
        // The old value is at most 999999, so the product fits an int before the limit is checked.
        // A leading zero gives 0 and is rejected: 10 is read, 05 is not.
        level.value = level.value * 10 + match->symbol->Value();
        if (level.value == 0 || level.value > MaxValue()) {
            return std::nullopt;
        }
        level.end += match->length;
        level.lookAlikeCount += match->isLookAlike ? 1 : 0;
    }
    return level.value > 0 ? std::optional(level) : std::nullopt;
}

} // namespace Lumora
