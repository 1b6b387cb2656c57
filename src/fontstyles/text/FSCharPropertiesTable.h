#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Lumora {

/// The proportions of the reference glyph of a character, on a scale where "x" is 104 high. Letters are measured
/// against them: whether a character is small beside an "x", and what x-height a size implies.
struct CFSCharProperties {
    char16_t code = 0;
    std::uint8_t height = 0;
    /// How far the glyph reaches above the baseline.
    std::uint8_t top = 0;
    std::uint8_t width = 0;
    /// The advance and the left bearing, which nothing reads now.
    std::uint8_t advance = 0;
    std::uint8_t leftBearing = 0;
};

/// The reference glyphs of the characters that texts are made of: 6546 rows from U+0021 to U+FFFD, made by
/// tools/charproperties from freely licensed fonts. Heights and widths are at least 1. There is one instance,
/// built on first use and shared by all threads.
class CFSCharPropertiesTable {
public:
    static const CFSCharPropertiesTable& GetInstance();

    /// Null for a character without a row.
    const CFSCharProperties* Find(char16_t code) const;
    std::span<const CFSCharProperties> Rows() const { return rows; }

private:
    /// The codes below it are found through a direct index.
    static constexpr int DirectCodes = 1280;

    std::span<const CFSCharProperties> rows;
    /// Row numbers by code; -1 for none.
    std::array<std::int16_t, DirectCodes> directIndex{};

    CFSCharPropertiesTable();
};

/// A character whose reference glyph is no taller and no wider than two thirds of the height of "x", or that has
/// none, such as a comma or a dot. Ideographs and Hangul syllables are measured by the one that stands for them all.
bool IsSmallSymbol(char16_t code);

} // namespace Lumora
