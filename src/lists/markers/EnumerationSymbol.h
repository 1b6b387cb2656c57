#pragma once

#include "tessil/Array.h"
#include "tessil/UnicodeString.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace Lumora {

/// A digit, letter or word that the value of a marker is spelled with, and what recognition mistakes it for.
class CEnumerationSymbol {
public:
    /// The value of the symbol that joins the levels of a number such as 2.3.
    static constexpr int LevelSeparator = -1;

    /// A symbol of one character; both texts are in Glotta's notation of character names.
    CEnumerationSymbol(int value, std::string_view canonicalName, std::string_view lookAlikeNames = {});
    static CEnumerationSymbol FromWords(int value, std::u16string_view canonical,
                                        std::initializer_list<std::u16string_view> lookAlikes);

    int Value() const { return value; }
    std::u16string_view Canonical() const { return canonical; }
    /// The canonical form, which must be one character long.
    char16_t CanonicalCharacter() const;
    const Tsl::CArray<Tsl::CUnicodeString>& LookAlikes() const { return lookAlikes; }

    /// Whether the canonical form and every look-alike are one character long.
    bool HasOnlySingleCharacters() const;

private:
    int value;
    Tsl::CUnicodeString canonical;
    Tsl::CArray<Tsl::CUnicodeString> lookAlikes;

    explicit CEnumerationSymbol(int value) : value(value) {}
};

using CEnumerationSymbols = std::span<const CEnumerationSymbol>;

struct CSymbolMatch {
    const CEnumerationSymbol* symbol;
    int length;
    bool isLookAlike;
};

/// The longest form that stands at the position, so that "seventeen" wins over "seven". Among equally long forms
/// the first in the table wins, each symbol's canonical form counting before its look-alikes.
std::optional<CSymbolMatch> MatchSymbol(CEnumerationSymbols symbols, std::u16string_view text, int position);

/// Replaces the run of look-alike characters at the position by their canonical characters; returns the run's end.
int ReplaceLookAlikeRun(CEnumerationSymbols symbols, Tsl::CUnicodeString& text, int position);

} // namespace Lumora
