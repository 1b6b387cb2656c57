#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"
#include "tessil/Rational.h"

#include <cstdint>
#include <string>

namespace DocumentProcessing {

/// The flags of a PDF font descriptor.
enum class PdfFontFlag : std::uint32_t { FixedPitch = 0x1, Serif = 0x2 };

/// How glyphs are painted. Filling and stroking at once imitates bold.
enum class PdfRenderMode { Fill, Stroke, FillAndStroke };

/// Glyphs of a PDF text layer that were drawn in one font, size and colour. The characters read from them share it.
/// Lengths are in image pixels.
struct CPdfTextRun : virtual Tsl::IObject {
    std::string fontName;
    Tsl::CFlags<PdfFontFlag> fontFlags;
    PdfRenderMode renderMode = PdfRenderMode::Fill;
    /// Undefined when the layer does not tell.
    Image::CColor color;

    Tsl::rational size;
    Tsl::rational spacing;
    /// Horizontal, in per cent.
    Tsl::rational scaling = 100;

    Tsl::rational xHeight;
    Tsl::rational ascent;
    /// Negative below the baseline.
    Tsl::rational descent;
    Tsl::rational leading;

    Tsl::CArray<Tsl::CRect> glyphRects;
};

} // namespace DocumentProcessing
