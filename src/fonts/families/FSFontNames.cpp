/*
 * Drops the ignored characters and lower-cases the rest, so a name made up of nothing else gives
 * an empty key.
 */
#include "fonts/families/FSFontNames.h"

namespace Lumora {

namespace {

constexpr std::u16string_view IgnoredCharacters = u" -,";

} // namespace

Tsl::CUnicodeString NormalizeFontName(std::u16string_view name)
{
    std::u16string kept;
    for (const char16_t character : name) {
        if (IgnoredCharacters.find(character) == std::u16string_view::npos) {
            kept.push_back(character);
        }
    }
    return Tsl::ToLower(kept);
}

} // namespace Lumora
