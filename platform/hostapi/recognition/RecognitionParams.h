#pragma once

#include "glotta/LanguageId.h"
#include "hostapi/recognition/PrintType.h"
#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Object.h"
#include "tessil/UnicodeSet.h"
#include "tessil/UnicodeString.h"

namespace DocumentProcessing {

struct CRecognitionLanguage {
    Glotta::LanguageId id = Glotta::UnsetLanguage;
    Tsl::CUnicodeString name;
    /// The signs that may stand right before a word of the language, and right after one.
    Tsl::CUnicodeSet openingMarks;
    Tsl::CUnicodeSet closingMarks;
};

/// The settings with which a text block was recognised.
struct CRecognitionParams : virtual Tsl::IObject {
    /// The name of the block's language, or of its mix of languages.
    Tsl::CUnicodeString languageName;
    Tsl::CArray<CRecognitionLanguage> languages;

    /// What the recogniser was told to expect.
    Tsl::CFlags<PrintType> printTypes = PrintType::Typographic;
    /// Has a meaning for handwritten text only.
    HandwritingStyle handwritingStyle = HandwritingStyle::Separated;

    /// The readings of a word beyond the chosen one stay with the text when both of these ask for it.
    bool savesWordVariants = false;
    int wordVariantCount = 0;
};

} // namespace DocumentProcessing
