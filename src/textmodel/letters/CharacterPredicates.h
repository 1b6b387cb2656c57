#pragma once

#include <string_view>

namespace Tsl {
class CUnicodeSet;
}

namespace Lumora {

/// These go by Unicode, so any script counts.
bool IsLetter(char16_t character);
bool IsDecimalDigit(char16_t character);
bool IsLetterOrDigit(char16_t character);

bool IsLowercase(char16_t character);
bool IsUppercaseOrTitlecase(char16_t character);
/// A member of CCjkUnicodeSets::characters.
bool IsCjkCharacter(char16_t character);
/// What closes a sentence in the scripts that the system reads.
bool IsSentenceEnd(char16_t character);

constexpr bool IsAsciiDigit(char16_t character)
{
    return u'0' <= character && character <= u'9';
}

constexpr bool IsAmong(char16_t character, std::u16string_view characters)
{
    return characters.find(character) != std::u16string_view::npos;
}

/// The ten ASCII digits.
const Tsl::CUnicodeSet& DigitCharacters();

} // namespace Lumora
