#pragma once

#include "hostapi/recognition/PrintType.h"
#include "hostapi/recognition/RecognizedWord.h"
#include "tessil/Array.h"
#include "tessil/Object.h"

namespace DocumentProcessing {

/// A line as the recogniser saw it. A line with a wide gap may come in pieces, marked as continuing each other.
struct CRecognizedLine {
    /// From left to right, in right-to-left text too, and without the spaces between them.
    Tsl::CArray<Tsl::CPtr<const CRecognizedWord>> words;
    bool continuesPrevious = false;
    bool isContinued = false;
    /// The engine's own number for the line; the library only copies it into the recognised text.
    int id = -1;
};

/// What the recogniser read in a text block or an inset.
struct CRecognitionResult {
    Tsl::CArray<CRecognizedLine> lines;
    PrintType printType = PrintType::Typographic;
};

} // namespace DocumentProcessing
