#pragma once

#include "glotta/LanguageId.h"
#include "hostapi/image/Color.h"
#include "hostapi/recognition/CharFlags.h"
#include "hostapi/recognition/PdfTextRun.h"
#include "hostapi/recognition/StrokeMeasures.h"
#include "hostapi/textlayout/RecognitionVariants.h"
#include "hostapi/textlayout/TabStops.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"
#include "tessil/UnicodeString.h"

#include <cstdint>

namespace TextLayout {

using DocumentProcessing::RecognizedCharFlag;
using DocumentProcessing::RecognizedCharFlags;

/// What is known about a tab character. The defaults stand for any other character.
struct CRecognizedTab {
    TabAlignment alignment = TabAlignment::Start;
    TabLeader leader = TabLeader::None;
    /// The number of the leader's characters.
    std::int16_t leaderCount = 0;
    /// Where the tab ends, in pixels of the upright text; -1 when unknown.
    int stopPosition = -1;

    friend bool operator==(const CRecognizedTab&, const CRecognizedTab&) = default;
};

/// The measures of a character that the page operation leaves for the font analysis of the whole document.
/// The defaults stand for a character that was not measured.
struct CRecognizedFontRecord {
    /// In pixels.
    int inkArea = 0;
    /// These three are in tenths of a pixel.
    std::int16_t stemThickness = 0;
    std::int16_t horizontalSpread = 0;
    std::int16_t verticalSpread = 0;
    /// How much the ink area changes from one binarisation level to the next, in per cent.
    std::uint8_t sharpness = 0;
    /// 0 when unknown.
    std::uint8_t imageThreshold = 0;
    std::uint8_t serifMeasure = DocumentProcessing::NoSerifMeasure;
    DocumentProcessing::CjkStyle cjkStyle = DocumentProcessing::CjkStyle::Unknown;
    /// The library's code for the character's class and for the lines that it reaches.
    std::uint16_t binding = 0;

    friend bool operator==(const CRecognizedFontRecord&, const CRecognizedFontRecord&) = default;
};

/// All that the recognised text keeps about one character. It is a value: the text stores and hands out copies.
struct CRecognizedCharParams {
    RecognizedCharFlags flags;
    /// The presentation form of the character; 0 when there is none.
    char16_t shapedChar = 0;
    Glotta::LanguageId language = Glotta::UnsetLanguage;
    Tsl::CUnicodeString languageName;

    /// In image pixels.
    Tsl::CRect rect;
    /// In pixels of the upright text.
    int baseline = 0;
    Image::CColor color;
    Image::CColor backgroundColor = Image::NoColor;
    /// In twentieths of a point; 0 when unknown.
    int fontSize = 0;

    CRecognizedTab tab;
    CRecognizedFontRecord font;
    /// The character's style among the page's font styles, and among its PDF font styles; -1 for none.
    int fontStyleIndex = -1;
    int pdfStyleIndex = -1;

    /// Where the character stood in its block's recognition result; -1 for one that was inserted.
    int lineIndex = -1;
    std::int16_t wordIndex = -1;
    std::int16_t charIndex = -1;
    int lineId = -1;

    /// The place of the chosen reading in charVariants.
    int charVariantIndex = -1;
    /// Any of these may be null.
    Tsl::CPtr<const ITextCharacterVariants> charVariants;
    Tsl::CPtr<const IWordRecognitionVariants> wordVariants;
    Tsl::CPtr<const DocumentProcessing::CPdfTextRun> pdfRun;

    /// For a character that moves into another block's text, where its old place means nothing.
    void ForgetPlaceInResult() { lineId = lineIndex = wordIndex = charIndex = -1; }

    friend bool operator==(const CRecognizedCharParams&, const CRecognizedCharParams&) = default;
};

} // namespace TextLayout
