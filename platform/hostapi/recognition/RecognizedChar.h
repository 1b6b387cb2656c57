#pragma once

#include "glotta/LanguageId.h"
#include "hostapi/image/Color.h"
#include "hostapi/recognition/CharFlags.h"
#include "hostapi/recognition/PdfTextRun.h"
#include "hostapi/recognition/StrokeMeasures.h"
#include "tessil/Array.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"

#include <cstdint>

namespace DocumentProcessing {

/// The line that the top of a character's shape reaches.
enum class TopKind : std::uint8_t {
    /// Punctuation, and every Arabic letter and digit.
    None,
    XHeight,
    SmallCapital,
    Ascender,
    /// Also a lining digit.
    Capital,
    AboveCapital,
    /// A small letter that ends between the x-height and the ascender, or wears an accent.
    AboveXHeight,
    /// A character of about the height of a capital.
    NearCapital,
    /// A CJK character that fills its cell.
    FullCell,
    /// The rest are CJK characters that do not.
    SmallInCell,
    LowInCell,
    FlatInCell,
    HighInCell,
    NarrowInCell,
    AboveCell
};

/// The line that the bottom of a character's shape reaches.
enum class BottomKind : std::uint8_t {
    None,
    Baseline,
    Descender,
    /// On the baseline in some faces and below it in others.
    Unsure,
    /// A CJK character that reaches the bottom of its cell, and one that goes beyond.
    CellBottom,
    BelowCell,
    /// A letter with a mark that may or may not have been seen, and one with a mark below it.
    BaselineWithMark,
    MarkBelow
};

struct CCharVariant {
    char16_t code = 0;
    /// From 0 to 100.
    std::int16_t quality = 0;
};

/// The readings that the recogniser weighed for one place of the image. The variants of a word share it.
struct CCharVariantsSource : virtual Tsl::IObject {
    Tsl::CArray<CCharVariant> variants;
};

/// One UTF-16 code unit as the recogniser read it.
struct CRecognizedChar {
    char16_t code = 0;
    Glotta::LanguageId language = Glotta::UnsetLanguage;
    /// The recogniser's confidence, from 0 to 100.
    std::int16_t quality = 100;
    TopKind topKind = TopKind::None;
    BottomKind bottomKind = BottomKind::None;
    RecognizedCharFlags flags;
    /// The tight box of the ink in image pixels; never empty.
    Tsl::CRect rect;
    Image::CColor color = Image::BlackColor;
    /// Undefined when the character has no background of its own.
    Image::CColor backgroundColor;
    CStrokeMeasures strokes;

    /// This reading's place in variantsSource, and the character's in pdfRun's glyphs.
    std::int16_t variantIndex = -1;
    std::int16_t glyphIndex = -1;
    /// Either may be null.
    Tsl::CPtr<const CCharVariantsSource> variantsSource;
    Tsl::CPtr<const CPdfTextRun> pdfRun;
};

} // namespace DocumentProcessing
