#pragma once

#include "hostapi/image/Color.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Typeset {

enum class ScriptShift : std::uint8_t { None, Superscript, Subscript };

/// How a character is set. Lengths are in points.
struct CTextStyle {
    /// One of Host::GetFontFamilies. Characters that it lacks are taken from other families.
    std::string_view family = "Times New Roman";
    double size = 10;
    double letterSpacing = 0;
    Image::CColor color = Image::BlackColor;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    bool isStruckOut = false;
    bool isSmallCapitals = false;
    ScriptShift shift = ScriptShift::None;

    bool operator==(const CTextStyle&) const = default;
};

/// What makes two characters differ in formatting before underlines, letter spacing and colours are looked for: the
/// clusters of one formatting may hold characters that differ only in those.
struct CFormattingKey {
    std::string_view family;
    double size = 0;
    bool isBold = false;
    bool isItalic = false;
    bool isStruckOut = false;
    bool isSmallCapitals = false;
    ScriptShift shift = ScriptShift::None;

    explicit CFormattingKey(const CTextStyle& style)
        : family(style.family),
          size(style.size),
          isBold(style.isBold),
          isItalic(style.isItalic),
          isStruckOut(style.isStruckOut),
          isSmallCapitals(style.isSmallCapitals),
          shift(style.shift)
    {
    }

    auto operator<=>(const CFormattingKey&) const = default;
};

struct CStyledChar {
    char32_t code = 0;
    CTextStyle style;
};

/// In logical order. A tab goes to the next tab stop and a line feed ends the line.
using CStyledText = std::vector<CStyledChar>;

constexpr char32_t NoBreakSpace = U'\u00A0';
constexpr char32_t ZeroWidthSpace = U'\u200B';

} // namespace Typeset
