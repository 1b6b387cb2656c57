#pragma once

#include "tessil/UnicodeString.h"

#include <cstdint>

namespace Lumora {

/// Reads the words of weight, slant and width in the style part of a font name ("BoldItalic", "SemiboldCond") and
/// takes them out, so that what is left tells whether the part was made of style words alone.
class CFSFontStyleWords {
public:
    static constexpr std::uint32_t LightOrRegular = 0x1;
    static constexpr std::uint32_t Medium = 0x2;
    static constexpr std::uint32_t Bold = 0x4;
    static constexpr std::uint32_t Italic = 0x8;
    static constexpr std::uint32_t Width = 0x10;

    explicit CFSFontStyleWords(std::u16string_view part) : whole(part), working(part) {}

    void Parse();

    std::uint32_t Flags() const { return flags; }
    /// What is left of the part once every style word is out, lower-cased and without '_' and '-'.
    const Tsl::CUnicodeString& Rest() const { return working; }

private:
    /// Short forms are read only in a part this short, given as it stands in lower case.
    static constexpr int MaxAbbreviatedLength = 4;
    static constexpr int MaxLetterLength = 2;

    const Tsl::CUnicodeString whole;
    Tsl::CUnicodeString working;
    std::uint32_t flags = 0;

    bool TakeOut(std::u16string_view word, std::uint32_t flag);
    void TakeOutAbbreviations();
};

} // namespace Lumora
