/*
 * Reads note marks made of one repeated symbol and orders them by value. Parse turns the symbol
 * and the length of its run into a number; IsNext and IsContinuation then compare such numbers, so
 * they depend on the same cycle length that Parse used.
 */
#include "lists/markers/AsteriskParser.h"

#include "lists/markers/MarkerGrammars.h"
#include "lists/markers/MarkerSymbols.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr int MaxRunLength = 5;

// The repetitions of the symbol that the text begins with. Of its look-alikes only the first, likeliest one counts.
std::u16string_view LeadingRun(std::u16string_view text, const CEnumerationSymbol& symbol)
{
    const char16_t forms[] = {symbol.CanonicalCharacter(), symbol.LookAlikes()[0][0]};
    return text.substr(0, text.find_first_not_of(forms, 0, std::size(forms)));
}

} // namespace

// The base class is built first, so Symbols() can already be used to set up the cycle.
CAsteriskParser::CAsteriskParser(TEnumerationParserType type)
    : CEnumerationParser(type, MarkerGrammars::Asterisk(), MarkerSymbols::Asterisks()),
      cycle(type == EP_AsteriskOnly ? Symbols().first(1) : Symbols())
{
}

std::optional<CMarkerValue> CAsteriskParser::Parse(std::u16string_view text, int position) const
{
    for (const CEnumerationSymbol& symbol : cycle) {
        const std::u16string_view run = LeadingRun(text.substr(position), symbol);
        const int length = static_cast<int>(run.size());
        // A run of six is not cut down to five: it is refused for this symbol.
        if (1 <= length && length <= MaxRunLength) {
            const int canonicalCount = static_cast<int>(std::ranges::count(run, symbol.CanonicalCharacter()));
            // Each further repetition adds a whole cycle. With four symbols, †† is 2 + 4 * 1 = 6.
            return CMarkerValue{.value = symbol.Value() + CycleLength() * (length - 1),
                                .start = position,
                                .end = position + length,
                                .lookAlikeCount = length - canonicalCount};
        }
    }
    return std::nullopt;
}

int CAsteriskParser::Normalize(Tsl::CUnicodeString& text, int position) const
{
    // Goes through all symbols of the parser, not just those in the cycle.
    return ReplaceLookAlikeRun(Symbols(), text, position);
}

bool CAsteriskParser::IsNext(const CEnumerationMarker& previous, const CEnumerationMarker& current) const
{
    return current.grammar == previous.grammar && current.value == previous.value + 1;
}

bool CAsteriskParser::IsContinuation(int firstValue, int firstGrammar, int secondValue, int secondGrammar) const
{
    // A difference of whole cycles means the same symbol: with four symbols, 1 and 5 are * and **,
    // while 1 and 2 are * and †.
    return AreGrammarsCompatible(firstGrammar, secondGrammar) && firstValue < secondValue &&
           (secondValue - firstValue) % CycleLength() == 0;
}

} // namespace Lumora
