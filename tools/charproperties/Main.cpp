// Prints the proportions of the reference glyph of every character that font-style clustering measures letters
// against, from the host's fonts:
//
//     lumora-charproperties > src/fontstyles/text/FSCharPropertiesRows.inc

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

// The face that stands for the reference, then those that fill in what it lacks.
const std::vector<std::string_view> Families = {"Arial", "DejaVu Sans", "WenQuanYi Micro Hei"};

// The height, the top above the baseline, the width and two further measures, on the scale of "x".
struct CRow {
    char16_t code;
    std::array<int, 5> measures;
};

// Rows that the thresholds of the analyses rest on: the scale of every other row, so they are fixed.
constexpr CRow FixedRows[] = {
    {u'x', {104, 104, 97, 60, 56}},  {u'a', {108, 106, 96, 62, 75}},      {u'g', {148, 106, 91, 62, 93}},
    {u'X', {143, 143, 131, 64, 85}}, {u',', {48, 20, 21, 47, 10}},        {u'_', {10, 0, 102, 30, 11}},
    {0x4E00, {17, 88, 155, 62, 35}}, {0xFFFD, {166, 162, 166, 119, 167}},
};

constexpr int RowCount = 6546;
constexpr char16_t FirstCode = 0x21;
constexpr char16_t LastCode = 0xFFFD;
constexpr char16_t FirstIdeograph = 0x4E00;
constexpr char16_t LastIdeograph = 0x9FFF;
// Characters that must be described whatever the count: an ideograph and a Hangul syllable that texts use.
constexpr char16_t RequiredCodes[] = {0x4EAE, 0xAFE8};

bool IsIdeograph(char16_t code)
{
    return code >= FirstIdeograph && code <= LastIdeograph;
}

// Hangul syllables are folded into one code by the analyses, like ideographs, so only the required ones are listed.
bool IsHangulSyllable(char16_t code)
{
    return code >= 0xAC00 && code <= 0xD7A3;
}

bool IsListable(char16_t code)
{
    const bool isSpaceOrControl = code <= 0x20 || (code >= 0x7F && code <= 0xA0) ||
                                  (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
                                  code == 0x3000 || code == 0xFEFF;
    const bool isSurrogateOrPrivate = code >= 0xD800 && code <= 0xF8FF;
    return !isSpaceOrControl && !isSurrogateOrPrivate && !IsHangulSyllable(code);
}

const CRow* FindFixedRow(char16_t code)
{
    const auto* row = std::ranges::find(FixedRows, code, &CRow::code);
    return row == std::end(FixedRows) ? nullptr : row;
}

std::vector<Tsl::CPtr<Host::CFont>> OpenFonts()
{
    std::vector<Tsl::CPtr<Host::CFont>> fonts;
    for (const std::string_view name : Families) {
        const Host::CFontFamily* family = Host::FindFontFamily(name);
        Tsl::CPtr<Host::CFont> font = family != nullptr ? Host::CFont::Open(*family, {}) : nullptr;
        if (font == nullptr) {
            throw std::runtime_error("the font " + std::string(name) + " is not installed");
        }
        fonts.push_back(font);
    }
    return fonts;
}

int Clamped(int value)
{
    return std::clamp(value, 0, 255);
}

// Every font is scaled to the fixed height of "x", so that glyphs of different fonts fit together. The further
// measures are the advance and the left bearing.
bool Measure(const std::vector<Tsl::CPtr<Host::CFont>>& fonts, char16_t code, CRow& row)
{
    if (const CRow* fixed = FindFixedRow(code)) {
        row = *fixed;
        return true;
    }
    for (const Tsl::CPtr<Host::CFont>& font : fonts) {
        const int glyph = font->FindGlyph(code, Fonts::WritingMode::Horizontal);
        if (glyph == Fonts::NoGlyph) {
            continue;
        }
        const Fonts::CGlyphBox x = font->GetGlyphBox(font->FindGlyph(u'x', Fonts::WritingMode::Horizontal));
        const Tsl::rational scale(FindFixedRow(u'x')->measures[0], x.height);
        const Fonts::CGlyphBox box = font->GetGlyphBox(glyph);
        if (box.height <= 0 || box.width <= 0) {
            return false;
        }
        // A glyph keeps at least a unit of height and width, so that the measures divided by it stay defined.
        row = {code,
               {std::max(1, Clamped((scale * box.height).Round())), Clamped((scale * box.top).Round()),
                std::max(1, Clamped((scale * box.width).Round())), Clamped((scale * box.horizontalAdvance).Round()),
                Clamped((scale * box.left).Round())}};
        return true;
    }
    return false;
}

std::vector<CRow> CollectRows()
{
    const std::vector<Tsl::CPtr<Host::CFont>> fonts = OpenFonts();
    std::vector<CRow> others;
    std::vector<CRow> ideographs;
    for (int code = FirstCode; code <= LastCode; ++code) {
        CRow row{};
        const auto character = static_cast<char16_t>(code);
        const bool isRequired = std::ranges::find(RequiredCodes, character) != std::end(RequiredCodes);
        if ((isRequired || IsListable(character)) && Measure(fonts, character, row)) {
            (IsIdeograph(character) && !isRequired && FindFixedRow(character) == nullptr ? ideographs : others)
                .push_back(row);
        }
    }
    if (others.size() > RowCount) {
        throw std::runtime_error("the fonts describe more characters than the table holds");
    }
    // Ideographs fill what is left, the most common first.
    ideographs.resize(std::min(ideographs.size(), RowCount - others.size()));
    others.insert(others.end(), ideographs.begin(), ideographs.end());
    std::ranges::sort(others, {}, &CRow::code);
    if (others.size() != RowCount) {
        throw std::runtime_error("the fonts describe too few characters");
    }
    return others;
}

void PrintRows()
{
    std::puts("// Made by tools/charproperties; do not edit.\n"
              "// The code, then the height, the top above the baseline, the width, the advance and the left bearing\n"
              "// of its reference glyph, on a scale where \"x\" is 104 high.");
    for (const CRow& row : CollectRows()) {
        std::printf("{0x%04X, %d, %d, %d, %d, %d},\n", row.code, row.measures[0], row.measures[1], row.measures[2],
                    row.measures[3], row.measures[4]);
    }
}

} // namespace

int main()
{
    try {
        PrintRows();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumora-charproperties: %s\n", error.what());
        return 1;
    }
}
