#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Host {

struct CFaceStyle {
    bool isBold = false;
    bool isItalic = false;

    auto operator<=>(const CFaceStyle&) const = default;
};

struct CFontFile {
    std::string path;
    /// Of the face, in a file that holds several.
    int index = 0;
    CFaceStyle style;
};

/// The installed face of the family that comes nearest to the style; nothing when the family is not installed.
std::optional<CFontFile> FindFontFile(std::string_view installedFamily, CFaceStyle style);

} // namespace Host
