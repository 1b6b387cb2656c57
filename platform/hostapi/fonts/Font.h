#pragma once

#include "tessil/Flags.h"
#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

namespace Fonts {

/// What the designer of a face says about it.
enum class FontTrait {
    FixedPitch = 1 << 0,
    Serif = 1 << 1,
    SansSerif = 1 << 2,
    Handwritten = 1 << 3,
    Italic = 1 << 4,
    Bold = 1 << 5,
    Symbolic = 1 << 6,
    HasVerticalMetrics = 1 << 7
};
TSL_DECLARE_FLAGS(FontTrait);

/// The measures of a whole face, in font units.
struct CFontMetrics {
    Tsl::CFlags<FontTrait> traits;
    /// 400 is regular and 700 bold.
    int weight = 0;
    /// Never 0.
    int unitsPerEm = 0;
    /// How far any glyph reaches above and below the baseline; both are positive.
    int clipAscent = 0;
    int clipDescent = 0;
    /// The designer's line spacing; the descender is negative.
    int ascender = 0;
    int descender = 0;
    int lineGap = 0;
};

/// What the host does to the glyphs of another face because the family lacks the one that was asked for.
enum class FontSimulation { Bold = 1 << 0, Italic = 1 << 1 };

enum class FontKind { Installed, PdfTextLayer };

enum class WritingMode { Horizontal, Vertical };

/// The ink box and the advances of a glyph, in font units.
struct CGlyphBox {
    int width = 0;
    int height = 0;
    /// From the pen position in horizontal writing; the top is measured upwards from the baseline.
    int left = 0;
    int top = 0;
    /// From the pen position in vertical writing; the top is measured downwards.
    int verticalLeft = 0;
    int verticalTop = 0;
    int horizontalAdvance = 0;
    int verticalAdvance = 0;
};

/// What the recogniser would measure on a clean print of a glyph.
struct CGlyphStrokeInfo {
    /// The pixels per em of that print.
    int referenceSize = 0;
    /// In tenths of a pixel.
    int stemThickness = 0;
    /// In pixels: the ink that the library compares with that of printed letters, which a host may give less the
    /// allowance that the library makes for printing.
    int inkArea = 0;
};

constexpr int NoGlyph = -1;

/// One face of a font family. Boxes and strokes are those of the face as designed, without any simulation.
class IFont : public virtual Tsl::IObject {
public:
    virtual Tsl::CUnicodeString GetFamilyName() const = 0;
    virtual FontKind GetFontKind() const = 0;
    virtual CFontMetrics GetMetrics() const = 0;
    virtual Tsl::CFlags<FontSimulation> GetStyleFlags() const = 0;

    /// The index of the character's glyph, or NoGlyph.
    virtual int FindGlyph(char32_t character, WritingMode mode) const = 0;
    /// These two throw a check exception when the font cannot give the glyph.
    virtual CGlyphBox GetGlyphBox(int glyph) const = 0;
    virtual CGlyphStrokeInfo GetGlyphStrokeInfo(int glyph) const = 0;
};

} // namespace Fonts
