#pragma once

#include <span>
#include <string_view>

namespace Host {

enum class FontClass { Serif, SansSerif, Monospaced };

struct CFontFamily {
    /// The name under which the host offers it.
    std::string_view name;
    /// The installed family that serves for it.
    std::string_view installedName;
    FontClass fontClass = FontClass::Serif;
};

/// The families of the reference host. They are a fixed list, from the packages in packages.txt, so that no result
/// depends on what else a machine has installed.
std::span<const CFontFamily> GetFontFamilies();

/// The families above, then the stand-ins under the names of families that documents often name and that no free
/// package has. A stand-in shares the installed family of another.
std::span<const CFontFamily> GetOfferedFontFamilies();

/// Null when the host offers no family of that name.
const CFontFamily* FindFontFamily(std::string_view name);

} // namespace Host
