/*
 * Holds the spellings of a symbol and finds symbols in text in two ways. MatchSymbol looks for the
 * longest form, canonical or look-alike, and changes nothing. ReplaceLookAlikeRun rewrites single
 * characters in place and considers look-alikes alone. Both give pointers or results tied to the
 * table passed in, which must outlive a match.
 */
#include "lists/markers/EnumerationSymbol.h"

#include "glotta/Unicode.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

// The first symbol in the table with this look-alike wins. Forms longer than one character can
// never match.
const CEnumerationSymbol* FindByLookAlike(CEnumerationSymbols symbols, char16_t character)
{
    const std::u16string_view form(&character, 1);
    for (const CEnumerationSymbol& symbol : symbols) {
        for (const std::u16string_view lookAlike : symbol.LookAlikes()) {
            if (lookAlike == form) {
                return &symbol;
            }
        }
    }
    return nullptr;
}

} // namespace

// Each character named in the look-alike text becomes a form of its own: "O o" gives two
// look-alikes, not one of two letters.
CEnumerationSymbol::CEnumerationSymbol(int value, std::string_view canonicalName, std::string_view lookAlikeNames)
    : value(value), canonical(Glotta::Unicode::GetSymbol(canonicalName))
{
    for (const char16_t character : Glotta::Unicode::CreateStringFromNames(lookAlikeNames)) {
        lookAlikes.Add(Tsl::CUnicodeString(character));
    }
}

// Takes the words as they are, without the notation of character names, so forms of any length are
// possible.
CEnumerationSymbol CEnumerationSymbol::FromWords(int value, std::u16string_view canonical,
                                                 std::initializer_list<std::u16string_view> lookAlikes)
{
    CEnumerationSymbol symbol(value);
    symbol.canonical = canonical;
    for (const std::u16string_view lookAlike : lookAlikes) {
        symbol.lookAlikes.Add(lookAlike);
    }
    return symbol;
}

char16_t CEnumerationSymbol::CanonicalCharacter() const
{
    TSL_ASSERT(canonical.Length() == 1);
    return canonical[0];
}

bool CEnumerationSymbol::HasOnlySingleCharacters() const
{
    const auto isSingle = [](const Tsl::CUnicodeString& form) { return form.Length() == 1; };
    // Without look-alikes the canonical form alone decides, as all_of holds for an empty list.
    return isSingle(canonical) && std::ranges::all_of(lookAlikes, isSingle);
}

std::optional<CSymbolMatch> MatchSymbol(CEnumerationSymbols symbols, std::u16string_view text, int position)
{
    if (position >= std::ssize(text)) {
        return std::nullopt;
    }
    const std::u16string_view rest = text.substr(position);
    CSymbolMatch best{.symbol = nullptr, .length = 0, .isLookAlike = false};
    const auto isBetter = [&](std::u16string_view form) {
        // The comparison is strict, so a form of equal length does not displace an earlier one. In
        // DecimalDigits "." is both the canonical form and a look-alike of the level separator,
        // and it is reported as canonical.
        return std::ssize(form) > best.length && rest.starts_with(form);
    };
    for (const CEnumerationSymbol& symbol : symbols) {
        if (isBetter(symbol.Canonical())) {
            best = {.symbol = &symbol, .length = static_cast<int>(symbol.Canonical().size()), .isLookAlike = false};
        }
        for (const Tsl::CUnicodeString& lookAlike : symbol.LookAlikes()) {
            if (isBetter(lookAlike)) {
                best = {.symbol = &symbol, .length = lookAlike.Length(), .isLookAlike = true};
            }
        }
    }
    return best.symbol != nullptr ? std::optional(best) : std::nullopt;
}

// With DecimalDigits, "l,O5" becomes "1.05" and 3 is returned: the run stops at the 5, which is no
// look-alike of anything there. A canonical character continues the run only if its symbol also
// lists it as a look-alike.
int ReplaceLookAlikeRun(CEnumerationSymbols symbols, Tsl::CUnicodeString& text, int position)
{
    for (; position < text.Length(); ++position) {
        const CEnumerationSymbol* symbol = FindByLookAlike(symbols, text[position]);
        if (symbol == nullptr) {
            break;
        }
        text[position] = symbol->CanonicalCharacter();
    }
    return position;
}

} // namespace Lumora
