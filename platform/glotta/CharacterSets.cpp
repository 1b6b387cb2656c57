/*
 * Builds sets of characters from ICU's general categories, limited to the characters that fit one
 * UTF-16 unit. Each public getter picks a category mask, and the set for that mask is collected on
 * first use and then shared by reference.
 */
#include "glotta/Unicode.h"

#include "tessil/Errors.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdint>

namespace Glotta {

namespace {

constexpr UChar32 BasicPlaneSize = 0x10000;

constexpr std::uint32_t UncasedLetterCategories = U_GC_LM_MASK | U_GC_LO_MASK;
// Separators, controls, format characters, surrogates and unassigned codes are left out, so a
// space is not graphical.
constexpr std::uint32_t GraphicalCategories =
    U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK | U_GC_CO_MASK;

Tsl::CUnicodeSet CollectCategories(std::uint32_t categoryMask)
{
    struct CCollector {
        std::uint32_t categoryMask;
        Tsl::CUnicodeSet* set;
    };
    // ICU takes a plain function pointer, so the lambda can't capture and gets its data through
    // the context.
    const auto addRun = [](const void* context, UChar32 start, UChar32 limit, UCharCategory category) -> UBool {
        const auto& collector = *static_cast<const CCollector*>(context);
        if ((U_MASK(category) & collector.categoryMask) != 0) {
            // The limit is exclusive and AddRange gets a count: the run of 'A' to 'Z' arrives as
            // 0x41 and 0x5B and adds 26.
            collector.set->AddRange(static_cast<char16_t>(start), std::min(limit, BasicPlaneSize) - start);
        }
        // False ends the enumeration at the first run that reaches U+10000, so every start fits in
        // a char16_t.
        return limit < BasicPlaneSize;
    };

    Tsl::CUnicodeSet set;
    const CCollector collector{categoryMask, &set};
    u_enumCharTypes(addRun, &collector);
    return set;
}

template<std::uint32_t CategoryMask>
const Tsl::CUnicodeSet& CharactersOf()
{
    // One static per mask, initialised once even when threads race for it.
    static const Tsl::CUnicodeSet set = CollectCategories(CategoryMask);
    return set;
}

} // namespace

const Tsl::CUnicodeSet& Unicode::GetLetters()
{
    return CharactersOf<U_GC_L_MASK>();
}

const Tsl::CUnicodeSet& Unicode::GetDigits()
{
    // Decimal digits of every script, but not superscripts or Roman numerals.
    return CharactersOf<U_GC_ND_MASK>();
}

const Tsl::CUnicodeSet& Unicode::GetLettersWithCase(TSymbolCase symbolCase)
{
    switch (symbolCase) {
    case TSymbolCase::None:
        // Modifier letters and letters of scripts without case. Together the four answers make up
        // GetLetters.
        return CharactersOf<UncasedLetterCategories>();
    case TSymbolCase::Lower:
        return LettersSets::LowercaseLetters();
    case TSymbolCase::Upper:
        return LettersSets::UppercaseLetters();
    case TSymbolCase::Title:
        return LettersSets::TitlecaseLetters();
    }
    TSL_FAIL();
}

const Tsl::CUnicodeSet& Unicode::GetGraphicalCharacters()
{
    return CharactersOf<GraphicalCategories>();
}

const Tsl::CUnicodeSet& LettersSets::LowercaseLetters()
{
    return CharactersOf<U_GC_LL_MASK>();
}

const Tsl::CUnicodeSet& LettersSets::UppercaseLetters()
{
    return CharactersOf<U_GC_LU_MASK>();
}

const Tsl::CUnicodeSet& LettersSets::TitlecaseLetters()
{
    return CharactersOf<U_GC_LT_MASK>();
}

const Tsl::CUnicodeSet& LettersSets::DashPunctuationMarks()
{
    // Includes the hyphen-minus, but not the minus sign U+2212, which is a mathematical symbol.
    return CharactersOf<U_GC_PD_MASK>();
}

const Tsl::CUnicodeSet& LettersSets::CombiningMarks()
{
    return CharactersOf<U_GC_M_MASK>();
}

} // namespace Glotta
