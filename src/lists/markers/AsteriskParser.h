#pragma once

#include "lists/markers/EnumerationParser.h"

namespace Lumora {

/// Reads note marks that count by repeating a symbol. EP_Asterisk goes through * † ‡ ± before it doubles them,
/// so ** is 5; EP_AsteriskOnly knows the asterisk alone, so ** is 2.
class CAsteriskParser final : public CEnumerationParser {
public:
    explicit CAsteriskParser(TEnumerationParserType type);

    std::optional<CMarkerValue> Parse(std::u16string_view text, int position) const override;
    int Normalize(Tsl::CUnicodeString& text, int position) const override;
    bool IsNext(const CEnumerationMarker& previous, const CEnumerationMarker& current) const override;
    /// Whether the second marker repeats the symbol of the first more often.
    bool IsContinuation(int firstValue, int firstGrammar, int secondValue, int secondGrammar) const override;

private:
    /// The symbols that the type counts through.
    const CEnumerationSymbols cycle;

    int CycleLength() const { return static_cast<int>(cycle.size()); }
};

} // namespace Lumora
