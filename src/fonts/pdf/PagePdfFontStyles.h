#pragma once

#include <span>

namespace DocumentProcessing {
class IPage;
}
namespace TextLayout {
class IRecognizedText;
}

namespace Lumora {

class IPreOutText;

/// Numbers the PDF font styles of the texts in the order of their appearance, gives each letter the index of its own,
/// cuts words where the style changes, and leaves the styles on the page for the document operation.
///
/// The other texts are those of the page that are not being processed. They still refer to the styles that were stored
/// before, so if there are any, these keep their indexes.
void StorePagePdfFontStyles(DocumentProcessing::IPage& page, std::span<IPreOutText* const> texts,
                            std::span<TextLayout::IRecognizedText* const> otherTexts);

} // namespace Lumora
