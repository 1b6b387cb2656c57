/*
 * Chooses the positional form of a letter from its two neighbours and maps the character to its
 * shaped form. Arabic letters follow the rule that some of them do not connect onwards; other
 * letters join to whatever letter stands beside them.
 */
#include "util/ArabicJoining.h"

namespace Lumora {

namespace {

using Glotta::WordPosition;

bool IsJoiningArabicLetter(char16_t letter)
{
    static const Tsl::CUnicodeSet letters =
        Glotta::Unicode::CreateSetFromNames("0x0622 (0x0627;0x063A) (0x0641;0x064A)");
    return letters.Has(letter);
}

// Such letters connect to the one before but not to the one after, so they break the chain inside
// a word.
bool JoinsFollowingLetter(char16_t letter)
{
    // Alef, dal, thal, reh, zain, waw, alef with madda, teh marbuta and alef maksura.
    static const Tsl::CUnicodeSet exceptions =
        Glotta::Unicode::CreateSetFromNames("0x0627 0x062F 0x0630 0x0631 0x0632 0x0648 0x0622 0x0629 0x0649");
    return IsJoiningArabicLetter(letter) && !exceptions.Has(letter);
}

} // namespace

// After alef, a beh followed by another letter is Initial, since alef does not connect onwards. An
// alef after beh is Final, whatever follows.
WordPosition GetArabicJoiningForm(char16_t previous, char16_t letter, char16_t next)
{
    const Tsl::CUnicodeSet& letters = Glotta::Unicode::GetLetters();
    if (!letters.Has(letter)) {
        return WordPosition::Isolated;
    }
    const bool isArabic = IsJoiningArabicLetter(letter);
    const bool joinsPrevious = letters.Has(previous) && (!isArabic || JoinsFollowingLetter(previous));
    const bool joinsNext = letters.Has(next) && (!isArabic || JoinsFollowingLetter(letter));
    if (joinsPrevious) {
        return joinsNext ? WordPosition::Medial : WordPosition::Final;
    }
    return joinsNext ? WordPosition::Initial : WordPosition::Isolated;
}

char16_t ShapeCharacter(char16_t previous, char16_t character, char16_t next)
{
    const char16_t shaped = Glotta::Unicode::GetShapedForm(character, GetArabicJoiningForm(previous, character, next));
    // Zero means that there is no shaped form, and the character is then kept.
    return shaped != 0 ? shaped : character;
}

} // namespace Lumora
