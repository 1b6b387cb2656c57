// Prints the proportions of typical serif, monospaced and sans-serif glyphs, measured on the host's fonts:
//
//     lumora-glyphtable > src/fonts/glyphs/GlyphRows.inc

#include "host/fonts/Font.h"
#include "tessil/Rational.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// In hundredths of the font size.
struct CProportions {
    int height = 0;
    int width = 0;
};

constexpr int ClassCount = 3;
using CRow = std::array<CProportions, ClassCount>;

// For each class, the face that stands for it and then those that fill in what it lacks, the most like it first.
const std::vector<std::string_view> Families[ClassCount] = {
    {"Nimbus Roman", "Times New Roman", "Linux Libertine", "DejaVu Sans"},
    {"Nimbus Mono", "CMU Typewriter Text", "DejaVu Sans Mono", "DejaVu Sans"},
    {"Nimbus Sans", "Arial", "DejaVu Sans"}};

// The letters that define the scale of each class. The thresholds of the analyses rest on them, so they are fixed.
struct CFixedRow {
    char16_t code;
    CRow row;
};
constexpr CFixedRow FixedRows[] = {
    {u'a', {{{47, 40}, {46, 47}, {55, 47}}}}, {u'x', {{{45, 47}, {43, 50}, {52, 48}}}},
    {u'd', {{{71, 46}, {64, 52}, {73, 45}}}}, {u'H', {{{66, 68}, {58, 50}, {72, 56}}}},
    {u'O', {{{69, 65}, {61, 50}, {74, 69}}}}, {u'0', {{{69, 43}, {64, 38}, {73, 47}}}},
    {u'!', {{{69, 11}, {65, 12}, {72, 10}}}},
};

struct CCodeRange {
    char16_t first;
    char16_t last = first;

    bool Contains(char16_t code) const { return first <= code && code <= last; }
};

// clang-format off
constexpr CCodeRange ListedCodes[] = {
    // Latin
    {0x0021, 0x007E}, {0x00A1, 0x017F}, {0x0181}, {0x018A}, {0x018F}, {0x0192}, {0x0198, 0x0199}, {0x01A0, 0x01A1},
    {0x01AF, 0x01B0}, {0x01B3, 0x01B4}, {0x01CD, 0x01DC}, {0x0253, 0x0259},
    // Greek
    {0x0386}, {0x0388, 0x038A}, {0x038C}, {0x038E, 0x03A1}, {0x03A3, 0x03CE},
    // Cyrillic
    {0x0401, 0x045F}, {0x0462, 0x0463}, {0x0472, 0x0475}, {0x0490, 0x049D}, {0x04A0, 0x04A5}, {0x04AA, 0x04AB},
    {0x04AE, 0x04B3}, {0x04B6, 0x04BB}, {0x04C0}, {0x04D4, 0x04D5}, {0x04D8, 0x04D9}, {0x04E2, 0x04E3},
    {0x04E6, 0x04E9}, {0x04EE, 0x04EF}, {0x04F8, 0x04F9},
    // Armenian, Hebrew, Arabic and Thai
    {0x0531, 0x0556}, {0x0561, 0x0587}, {0x0589}, {0x05D0, 0x05EA}, {0x05F0, 0x05F4},
    {0x060C}, {0x061B}, {0x061F}, {0x0621, 0x063A}, {0x0640, 0x0652}, {0x0E01, 0x0E3A}, {0x0E3F, 0x0E5B},
    // Welsh and Vietnamese
    {0x1E80, 0x1E85}, {0x1EA0, 0x1EF9},
    // Punctuation, signs and bullets
    {0x2013, 0x2014}, {0x2018, 0x2019}, {0x201C, 0x201D}, {0x2022}, {0x20AC}, {0x2116}, {0x2122},
    {0x25A0, 0x25A1}, {0x25B2, 0x25B3}, {0x25B6, 0x25B7}, {0x25BC, 0x25BD}, {0x25C0, 0x25C1}, {0x25CA}, {0x25CF},
    {0x25E6}, {0x2605, 0x2606}, {0x2666}, {0x2713}, {0x2741}, {0x2756}, {0xE012, 0xE015}};
// clang-format on

// Armenian, Thai and private codes have no proportions that hold across faces. Listing them with zeros keeps them out
// of the measure, where an unlisted character would pass for an "a".
constexpr CCodeRange UndescribedCodes[] = {{0x0531, 0x0589}, {0x0E01, 0x0E5B}, {0xE012, 0xE015}};

const CFixedRow* FindFixedRow(char16_t code)
{
    const auto* row = std::ranges::find(FixedRows, code, &CFixedRow::code);
    return row == std::end(FixedRows) ? nullptr : row;
}

Tsl::CPtr<Host::CFont> OpenFont(std::string_view name)
{
    const Host::CFontFamily* family = Host::FindFontFamily(name);
    Tsl::CPtr<Host::CFont> font = family != nullptr ? Host::CFont::Open(*family, {}) : nullptr;
    if (font == nullptr) {
        throw std::runtime_error("the font " + std::string(name) + " is not installed");
    }
    return font;
}

// Every font is scaled to the fixed height of "x", so that glyphs of different fonts fit together.
CProportions Measure(char16_t code, int fontClass)
{
    for (const std::string_view family : Families[fontClass]) {
        const Tsl::CPtr<Host::CFont> font = OpenFont(family);
        const int glyph = font->FindGlyph(code, Fonts::WritingMode::Horizontal);
        if (glyph == Fonts::NoGlyph) {
            continue;
        }
        const Fonts::CGlyphBox x = font->GetGlyphBox(font->FindGlyph(u'x', Fonts::WritingMode::Horizontal));
        const Tsl::rational scale(FindFixedRow(u'x')->row[fontClass].height, x.height);
        const Fonts::CGlyphBox box = font->GetGlyphBox(glyph);
        return {(scale * box.height).Round(), (scale * box.width).Round()};
    }
    return {};
}

CRow MakeRow(char16_t code)
{
    if (const CFixedRow* fixed = FindFixedRow(code)) {
        return fixed->row;
    }
    CRow row;
    if (std::ranges::none_of(UndescribedCodes, [code](CCodeRange range) { return range.Contains(code); })) {
        for (int fontClass = 0; fontClass < ClassCount; fontClass++) {
            row[fontClass] = Measure(code, fontClass);
        }
    }
    return row;
}

void PrintRows()
{
    std::puts("// Made by tools/glyphtable; do not edit.\n"
              "// The code, then the height and width of its serif, monospaced and sans-serif glyph.");
    for (const CCodeRange range : ListedCodes) {
        for (char16_t code = range.first; code <= range.last; code++) {
            const auto [serif, monospaced, sansSerif] = MakeRow(code);
            std::printf("{0x%04X, {{%d, %d}, {%d, %d}, {%d, %d}}},\n", code, serif.height, serif.width,
                        monospaced.height, monospaced.width, sansSerif.height, sansSerif.width);
        }
    }
}

} // namespace

int main()
{
    try {
        PrintRows();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumora-glyphtable: %s\n", error.what());
        return 1;
    }
}
