/*
 * Turns a character and its style into a printed, measured glyph and keeps it for later requests.
 * On a miss in the map, a face is searched for, first in the style's own family and then in the
 * fallbacks, and the glyph is printed from it and measured.
 */
#include "tools/typeset/text/TypeCase.h"

#include "tessil/Errors.h"

namespace Typeset {

namespace {

// Between them they have Cyrillic, Hebrew, Arabic, most symbols, Thai, Chinese, Japanese and Korean.
constexpr std::string_view FallbackFamilies[] = {"DejaVu Sans", "Garuda", "WenQuanYi Micro Hei"};
// Every font draws a box for the characters that it lacks.
constexpr int MissingGlyph = 0;
constexpr Tsl::CErrorCode MissingFont{"ERR_MISSING_FONT", "the font family is not installed"};

Tsl::CPtr<Host::CFont> OpenFont(std::string_view familyName, const CTextStyle& style)
{
    const Host::CFontFamily* family = Host::FindFontFamily(familyName);
    auto font = family != nullptr ? Host::CFont::Open(*family, {style.isBold, style.isItalic}) : nullptr;
    if (font == nullptr) {
        Tsl::ThrowCheckError(MissingFont, Tsl::FromUtf8(familyName));
    }
    return font;
}

std::optional<CGlyph> FindIn(std::string_view family, char32_t code, const CTextStyle& style)
{
    const auto font = OpenFont(family, style);
    const int index = font->FindGlyph(code, Fonts::WritingMode::Horizontal);
    return index == Fonts::NoGlyph ? std::nullopt : std::optional(CGlyph{font, index});
}

CGlyph Find(char32_t code, const CTextStyle& style)
{
    if (auto glyph = FindIn(style.family, code, style)) {
        return *glyph;
    }
    // An italic face often has fewer scripts than the upright one.
    CTextStyle upright = style;
    upright.isItalic = false;
    // The slant outranks the family order: an italic in the last fallback wins over an upright in
    // the first.
    for (const CTextStyle& fallbackStyle : {style, upright}) {
        for (const std::string_view family : FallbackFamilies) {
            if (auto glyph = FindIn(family, code, fallbackStyle)) {
                return *glyph;
            }
        }
    }
    return {OpenFont(FallbackFamilies[0], style), MissingGlyph};
}

} // namespace

const CGlyph& CTypeCase::GetGlyph(char32_t code, const CTextStyle& style)
{
    // The key views the family name without copying it, so its characters must outlive the case.
    const std::tuple key(code, style.size, style.isBold, style.isItalic, style.family);
    auto glyph = glyphs.find(key);
    if (glyph == glyphs.end()) {
        // Map nodes stay put, so references handed out earlier survive this insertion.
        glyph = glyphs.emplace(key, Cast(code, style)).first;
    }
    return glyph->second;
}

CGlyph CTypeCase::Cast(char32_t code, const CTextStyle& style) const
{
    CGlyph glyph = Find(code, style);
    // At 144 dots per inch, 10 points give 10 * 144 / 72 = 20 pixels.
    glyph.pixelsPerEm = Pixels(style.size);
    glyph.image = glyph.font->Print(glyph.index, glyph.pixelsPerEm, Pixels(inkSpread));
    glyph.measures = Host::MeasureLetter(glyph.image.View(), code);
    if (glyph.measures) {
        // Moves the box from the image's corner to the pen position.
        glyph.measures->box.Offset(glyph.image.box.left, glyph.image.box.top);
    }
    return glyph;
}

} // namespace Typeset
