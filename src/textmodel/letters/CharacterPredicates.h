#pragma once

namespace Tsl {
class CUnicodeSet;
}

namespace Lumora {

/// A letter or a decimal digit of any script.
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
