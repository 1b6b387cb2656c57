#pragma once

#include "lists/markers/EnumerationParser.h"

namespace Lumora {

/// Reads values spelled with a table of digits, letters, numerals or words. A value is one symbol, except that
/// decimal digits make longer numbers and, with a level separator in the table, composite ones such as 2.3.1.
class CNumberParser final : public CEnumerationParser {
public:
    CNumberParser(TEnumerationParserType type, CEnumerationGrammars grammars, CEnumerationSymbols symbols,
                  Tsl::CFlags<ParserTrait> traits = {});

    std::optional<CMarkerValue> Parse(std::u16string_view text, int position) const override;
    /// Walks all symbols, but leaves words as they are and stops short of a trailing separator.
    int Normalize(Tsl::CUnicodeString& text, int position) const override;

private:
    bool IsPositional() const { return Type() == EP_Parser123 || Type() == EP_FullWidth_123; }
    int MaxValue() const;
    std::optional<CMarkerValue> ParseLevel(std::u16string_view text, int position) const;
};

} // namespace Lumora
