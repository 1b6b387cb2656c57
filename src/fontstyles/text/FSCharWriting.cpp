/*
 * Sorts a character into a writing system by its code alone, after setting aside the characters
 * that are not graphical.
 */
#include "fontstyles/text/FSCharWriting.h"

#include "glotta/Unicode.h"
#include "textmodel/letters/CharacterPredicates.h"

namespace Lumora {

namespace {

bool IsIn(char16_t code, char16_t first, char16_t last)
{
    return code >= first && code <= last;
}

} // namespace

FSWriting GetCharWriting(char16_t code)
{
    if (!Glotta::Unicode::GetGraphicalCharacters().Has(code)) {
        return FSWriting::Undefined;
    }
    // The tests go upwards through the codes, so each bare upper bound relies on the ones before
    // it. Greek and Cyrillic letters lie below this bound and count as European.
    if (code < 0x0530) {
        return IsLetterOrDigit(code) ? FSWriting::European : FSWriting::Undefined;
    }
    if (code < 0x0590) {
        return FSWriting::Armenian;
    }
    if (code < 0x0600) {
        return FSWriting::Hebrew;
    }
    // Besides the main blocks, the presentation forms at the top of the code range count as
    // Arabic.
    if (IsIn(code, 0x0600, 0x08FF) || IsIn(code, 0xFB50, 0xFC3F) || IsIn(code, 0xFE70, 0xFEFF)) {
        return FSWriting::Arabic;
    }
    if (IsIn(code, 0x0E00, 0x0EFF)) {
        return FSWriting::Thai;
    }
    if (IsIn(code, 0x10A0, 0x10FF)) {
        return FSWriting::Georgian;
    }
    if (IsIn(code, 0x2E80, 0xA4FF) || IsIn(code, 0xAC00, 0xD7FF)) {
        return FSWriting::Hieroglyph;
    }
    return FSWriting::Undefined;
}

} // namespace Lumora
