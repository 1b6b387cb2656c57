#pragma once

#include "hostapi/recognition/RecognitionParams.h"
#include "hostapi/recognition/RecognizedWord.h"

namespace Host {

/// A word with one reading.
Tsl::CPtr<DocumentProcessing::CRecognizedWord> MakeWord(DocumentProcessing::CWordVariant variant);

/// The settings for ordinary print in the given languages, the main one first.
Tsl::CPtr<DocumentProcessing::CRecognitionParams>
MakeRecognitionParams(const Tsl::CArray<Glotta::LanguageId>& languages);

} // namespace Host
