#pragma once

#include <string_view>

/// Scripts, each taken as the one Unicode block of its name.
namespace Glotta::UnicodeScripts {

enum class ScriptId : int {};

/// Both ends are included.
struct CCharacterRange {
    char16_t first = 0;
    char16_t last = 0;

    constexpr bool Has(char16_t symbol) const { return first <= symbol && symbol <= last; }
    constexpr int Count() const { return last - first + 1; }
};

/// The script with a name such as "Cyrillic" or "HangulSyllables". An unknown name is an internal error.
ScriptId GetId(std::string_view name);

/// Searches the character database, so keep the result. A script beyond the basic plane is an internal error.
CCharacterRange GetRange(ScriptId script);

} // namespace Glotta::UnicodeScripts
