#pragma once

#include "tessil/Array.h"
#include "tessil/UnicodeString.h"

#include <optional>

namespace Tsl {

// The process-wide store of setting texts, by section and name; case is ignored in both. The host fills it before the
// first analysis, because whoever reads a setting caches its value (see `CCacheSetup`). Thread-safe.

/// Adds the settings of an INI file in UTF-8: `[Section]` and `Name = text` lines, and comment lines that start with
/// `;` or `#`. A file that cannot be read or has any other line raises a `CFileException` and adds nothing.
void LoadSettings(std::u16string_view path);

std::optional<CUnicodeString> GetSettingText(std::u16string_view section, std::u16string_view name);
/// Forgets where the setting came from.
void SetSettingText(std::u16string_view section, std::u16string_view name, std::u16string_view text);

/// The file and line that a setting was read from, so that a value that turns out to be unusable can be found.
struct CSettingOrigin {
    CUnicodeString file;
    int line = 0;
};

/// Nothing for a setting that was set by a call or is not there.
std::optional<CSettingOrigin> FindSettingOrigin(std::u16string_view section, std::u16string_view name);

/// The texts that the reader of a setting takes.
struct CSettingForm {
    enum class Kind { Text, Bool, Int, Double, Choice };

    Kind kind = Kind::Text;
    /// For a choice, the names to choose from, in any case.
    CArray<CUnicodeString> choices;

    bool Accepts(std::u16string_view text) const;
};

/// Tells the store that something reads this setting. Every reader does, when it is made, so that a settings file can
/// be checked against them; what is registered stays, even after its reader's code has been unloaded.
void RegisterSettingReader(std::u16string_view section, std::u16string_view name, CSettingForm form);

struct CUnusableSetting {
    CSettingOrigin origin;
    /// Such as "nothing reads the section [Lumora\Params]".
    CUnicodeString reason;
};

/// What the settings files hold that nothing reads or that does not parse, in the order of their lines.
CArray<CUnusableSetting> FindUnusableSettings();

/// Empties the store and makes every cached value stale, as if the process had just started.
void ResetSettings();
/// A positive number that changes with every reset; a cached value is good while this stays what it was.
int GetSettingsGeneration();

} // namespace Tsl
