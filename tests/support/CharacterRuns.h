#pragma once

#include "host/objects/Page.h"
#include "hostapi/textlayout/RecognizedCharParams.h"
#include "hostapi/textlayout/Text.h"

#include <functional>
#include <string>

/// Gives single characters what the typesetter cannot, and shows what the library left on them.
namespace Lumora {

/// These let a function change what the recogniser says about each word, or character, of one block or of a page's
/// top-level text blocks.
void EditRecognizedWords(DocumentProcessing::ITextBlock& block,
                         const std::function<void(DocumentProcessing::CWordVariant&)>& edit);
void EditRecognizedWords(Host::CPage& page, const std::function<void(DocumentProcessing::CWordVariant&)>& edit);
void EditRecognizedChars(Host::CPage& page, const std::function<void(DocumentProcessing::CRecognizedChar&)>& edit);

/// The text in UTF-8 with "|" between its lines. Each run of characters that have the same label, if it is not empty,
/// stands as "{label:characters}".
std::string LabelRuns(const TextLayout::IText& text,
                      const std::function<std::string(const TextLayout::CRecognizedCharParams&)>& labelOf);

} // namespace Lumora
