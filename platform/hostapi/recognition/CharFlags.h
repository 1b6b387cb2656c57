#pragma once

#include "tessil/Flags.h"

#include <cstdint>

namespace DocumentProcessing {

/// What is known about a recognised character. The recogniser sets the first group; the library carries those flags
/// over into the recognised text and adds the second group there.
enum class RecognizedCharFlag : std::uint32_t {
    /// Never both; with neither, the weight is left to the analysis.
    Bold = 0x1,
    NotBold = 0x2,
    Italic = 0x4,
    NotItalic = 0x8,
    Underline = 0x10,
    StrikeOut = 0x20,
    Subscript = 0x40,
    Superscript = 0x80,
    SmallCapital = 0x100,
    /// Stands outside the body of its line, as a drop capital does.
    EdgeLetter = 0x200,
    /// In vertical writing: turned by a quarter against its line.
    Rotated = 0x1000,
    /// In vertical writing: one of a few characters set side by side in one cell.
    Combined = 0x2000,
    /// The character is a guess or a correction.
    Uncertain = 0x4000,
    /// Nothing on the image stands for the character.
    Inserted = 0x8000,
    /// A horizontal stroke was seen just below the character, so a rule there may underline it.
    StrokeBelow = 0x800000,
    /// What the PDF text layer says about the weight of the character's font.
    PdfBoldFont = 0x400000,
    PdfRegularFont = 0x1000000,

    /// Has the same rectangle as a neighbour, as the letters of a ligature do.
    SharedRect = 0x400,
    /// The colour comes from the text layer or was settled, and is not to be changed.
    FixedColor = 0x20000,
    /// Belongs to an inset.
    Inset = 0x2000000,
    /// Begins a word of the final text.
    WordStart = 0x10000000,
    /// The first of the characters that share one set of word variants.
    WordVariantsStart = 0x20000000,
    /// Began a word when it was recognised.
    RecognizedWordStart = 0x40000000
};
TSL_DECLARE_FLAGS(RecognizedCharFlag);
using RecognizedCharFlags = Tsl::CFlags<RecognizedCharFlag>;

} // namespace DocumentProcessing
