/*
 * Answers questions about a character by set lookup; the input is one UTF-16 unit, so a character
 * beyond U+FFFF is seen only as two surrogates.
 */
#include "textmodel/letters/CharacterPredicates.h"

#include "glotta/Unicode.h"
#include "textmodel/letters/CjkUnicodeSets.h"

namespace Lumora {

bool IsLetter(char16_t character)
{
    return Glotta::Unicode::GetLetters().Has(character);
}

bool IsDecimalDigit(char16_t character)
{
    return Glotta::Unicode::GetDigits().Has(character);
}

bool IsLetterOrDigit(char16_t character)
{
    return IsLetter(character) || IsDecimalDigit(character);
}

bool IsLowercase(char16_t character)
{
    return Glotta::LettersSets::LowercaseLetters().Has(character);
}

// Unicode keeps titlecase digraphs such as U+01C5 apart from uppercase, hence the second lookup.
bool IsUppercaseOrTitlecase(char16_t character)
{
    return Glotta::LettersSets::UppercaseLetters().Has(character) ||
           Glotta::LettersSets::TitlecaseLetters().Has(character);
}

bool IsCjkCharacter(char16_t character)
{
    return CCjkUnicodeSets::GetInstance().characters.Has(character);
}

// The set is built on the first call and kept until the program ends, so callers may hold the
// reference.
const Tsl::CUnicodeSet& DigitCharacters()
{
    static const Tsl::CUnicodeSet digits = Tsl::CUnicodeSet::FromRange(u'0', u'9');
    return digits;
}

bool IsSentenceEnd(char16_t character)
{
    static const Tsl::CUnicodeSet marks =
        Glotta::Unicode::CreateSetFromNames(". ! ? ; ar_. bur_Section bur_Symbol_Genitive j_full_stop full_width_.");
    return marks.Has(character);
}

} // namespace Lumora
