#pragma once

#include "tessil/UnicodeString.h"

#include <array>
#include <cstdint>
#include <string>

namespace Lumora {

/// One font style of a PDF text layer, as the font-style clusters count their characters by it: the stored record
/// and what its font name tells of the family and the style.
struct CFSPdfFontStyle {
    static constexpr std::uint32_t BoldBit = 0x1;
    static constexpr std::uint32_t RegularBit = 0x2;
    static constexpr std::uint32_t ItalicBit = 0x4;
    static constexpr std::uint32_t UprightBit = 0x8;
    static constexpr std::uint32_t SerifBit = 0x10;
    static constexpr std::uint32_t SansSerifBit = 0x20;
    /// Condensed or extended.
    static constexpr std::uint32_t WidthBit = 0x40;
    static constexpr std::uint32_t SubscriptBit = 0x80;
    static constexpr std::uint32_t SuperscriptBit = 0x100;
    /// The stored measures, in the order of the record: size, horizontal scale in per cent, spacing, x-height,
    /// ascent, descent (negative below the baseline) and leading; lengths in hundredths of a point.
    static constexpr int MeasureCount = 7;
    enum Measure {
        SizeMeasure,
        ScaleMeasure,
        SpacingMeasure,
        XHeightMeasure,
        AscentMeasure,
        DescentMeasure,
        LeadingMeasure
    };

    /// Of the style among the batch's styles.
    std::uint32_t index = 0;
    /// The flags of the stored record (PdfStyleFlag).
    std::uint32_t recordFlags = 0;
    std::string pdfName;
    std::array<int, MeasureCount> measures{};
    /// In hundredths of a point.
    int size = 0;
    /// The horizontal scale of the stored style, in per cent.
    int horizontalScale = 0;
    /// A size that a later check made sure of, in 1/7200 inch; 0 when none did.
    int correctedSize = 0;
    /// In hundredths of a point; 0 when neither the family nor the record tells it.
    int xHeight = 0;
    std::uint32_t styleBits = 0;
    /// The PDF name in Unicode; empty when it could not be converted.
    Tsl::CUnicodeString unicodeName;
    /// Without the six letters and the plus sign of a subset.
    Tsl::CUnicodeString baseFontName;
    /// The family that the name was found to be, or else the family part of the name.
    Tsl::CUnicodeString familyName;
    /// The other name of a family known under two ("Arial" and "Helvetica"); empty for most.
    Tsl::CUnicodeString baseFamilyName;
    /// A family was found and every word of the style was understood.
    bool isRecognized = false;

    /// The same face at the same size: sizes within 1% of their mean, horizontal scales within a fifteenth of
    /// theirs, and the same style bits and base name.
    static bool IsSameFont(const CFSPdfFontStyle& a, const CFSPdfFontStyle& b);
    /// Sizes within 1% of their mean and horizontal scales within a fifteenth of theirs.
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
