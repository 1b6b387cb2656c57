#pragma once

#include "tessil/Flags.h"

#include <cstdint>
#include <string>

namespace Tsl {
class CArchive;
}

namespace Lumora {

class IPreOutLetter;

/// The values are stored.
enum class PdfStyleFlag : std::uint32_t {
    /// The glyphs are filled and then stroked, which imitates bold.
    FilledAndStroked = 0x10000,
    /// Only the outlines of the glyphs are drawn.
    Stroked = 0x20000,
    Serif = 0x40000,
    BoldFont = 0x80000,
    RegularFont = 0x100000,
    Subscript = 0x200000,
    Superscript = 0x400000
};
TSL_DECLARE_FLAGS(PdfStyleFlag);
using PdfStyleFlags = Tsl::CFlags<PdfStyleFlag>;

/// The look that a PDF text layer gives to a letter, in the form in which it is stored. Lengths are in hundredths of a
/// point.
struct CFSSerializedPdfFontStyle {
    PdfStyleFlags flags;
    std::string fontName;
    int size = 0;
    /// Horizontal, in per cent.
    int scaling = 0;
    int spacing = 0;
    int xHeight = 0;
    int ascent = 0;
    /// Negative below the baseline.
    int descent = 0;
    int leading = 0;

    CFSSerializedPdfFontStyle() = default;
    /// The letter's data must be valid. The resolution is its page's, in dots per inch.
    CFSSerializedPdfFontStyle(const IPreOutLetter& letter, int resolution);

    /// The letter comes from a text layer, and its font has a name and believable measures.
    static bool HasValidPdfFontData(const IPreOutLetter& letter, int resolution);
    /// The one field in which letters of the same PDF text run can differ. The letter must have a run.
    static PdfStyleFlags FlagsOf(const IPreOutLetter& letter);

    void Serialize(Tsl::CArchive& archive);

    std::uint32_t HashKey() const;
    bool operator==(const CFSSerializedPdfFontStyle&) const = default;
};

} // namespace Lumora
