#pragma once

#include "tessil/UnicodeString.h"

#include <cstdint>

namespace Lumora {

/// One font style of a PDF text layer, as the font-style clusters count their characters by it.
struct CFSPdfFontStyle {
    static constexpr std::uint32_t BoldBit = 0x1;
    static constexpr std::uint32_t ItalicBit = 0x4;

    /// In hundredths of a point.
    int size = 0;
    /// The second size measure of the stored style.
    int secondSize = 0;
    /// A size that a later check made sure of, in 1/7200 inch; 0 when none did.
    int correctedSize = 0;
    std::uint32_t styleBits = 0;
    /// Without the six letters and the plus sign of a subset.
    Tsl::CUnicodeString baseFontName;
    Tsl::CUnicodeString familyName;

    /// The same face at the same size: sizes within 1% of their mean, second measures within a fifteenth of
    /// theirs, and the same style bits and base name.
    static bool IsSameFont(const CFSPdfFontStyle& a, const CFSPdfFontStyle& b);
    /// Sizes within 1% of their mean and second measures within a fifteenth of theirs.
    static bool HaveAlikeSizes(const CFSPdfFontStyle& a, const CFSPdfFontStyle& b);
    /// Whether the two styles tell if the first is the bold variant of the second, and if so, the answer: no for
    /// other sizes or slants, else by the style bits of one base name, else by the style words of two names.
    static bool IsBoldVariantOf(const CFSPdfFontStyle& a, const CFSPdfFontStyle& b, bool& isBold);
    /// Whether the base names are one name of at least five characters with a different part made of style words
    /// alone, and the words of each part (the flags of CFSFontStyleWords).
    static bool CompareNameParts(const CFSPdfFontStyle& a, const CFSPdfFontStyle& b, std::uint32_t& aWords,
                                 std::uint32_t& bWords);

private:
    /// Two names shorter in common than this are of two families.
    static constexpr std::size_t MinCommonNamePrefix = 5;
};

} // namespace Lumora
