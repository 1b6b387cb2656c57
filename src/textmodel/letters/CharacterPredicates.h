#pragma once

namespace Tsl {
class CUnicodeSet;
}

namespace Lumora {

/// These two go by Unicode, so any script counts.
bool IsDecimalDigit(char16_t character);
bool IsLetterOrDigit(char16_t character);

bool IsUppercaseOrTitlecase(char16_t character);
/// A member of CCjkUnicodeSets::characters.
bool IsCjkCharacter(char16_t character);

constexpr bool IsAsciiDigit(char16_t character)
{
    return u'0' <= character && character <= u'9';
}

/// The ten ASCII digits.
const Tsl::CUnicodeSet& DigitCharacters();

} // namespace Lumora
