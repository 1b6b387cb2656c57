#pragma once

#include "lists/markers/EnumerationParser.h"

#include <array>

namespace Lumora {

/// Reads the roman numerals of 1 to 39, in their usual form only: not IIII or IIX.
class CRomeEnumerationParser final : public CEnumerationParser {
public:
    /// The symbols are those of 1, 5 and 10, in that order.
    CRomeEnumerationParser(TEnumerationParserType type, CEnumerationSymbols symbols);

    std::optional<CMarkerValue> Parse(std::u16string_view text, int position) const override;
    /// Stops at the first character that is no look-alike, even a canonical one.
    int Normalize(Tsl::CUnicodeString& text, int position) const override;
    bool IsContinuation(int firstValue, int firstGrammar, int secondValue, int secondGrammar) const override;

private:
    static constexpr int MaxValue = 39;

    /// The usual form of each value, in the canonical characters.
    std::array<Tsl::CUnicodeString, MaxValue + 1> numerals;
    /// The length of the longest of them, beyond which no marker is read.
    int longestNumeral = 0;

    std::u16string_view NumeralOf(int value) const;
};

} // namespace Lumora
