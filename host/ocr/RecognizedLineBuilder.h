#pragma once

#include "glotta/LanguageId.h"
#include "host/ocr/UprightFrame.h"
#include "hostapi/recognition/RecognitionResult.h"

namespace Host {

/// A line as a recogniser hands it to the library: from left to right whatever its direction, with small raised
/// letters as superscripts, and each run of leader dots or underscores, and each leader before a page number (its dots
/// read as marks or as letters), as one tab word.
DocumentProcessing::CRecognizedLine BuildRecognizedLine(const COcrLine& line, const CUprightFrame& frame);

/// English when the word's code is unknown.
Glotta::LanguageId GetLanguage(const COcrWord& word);

} // namespace Host
