#pragma once

#include "hostapi/textlayout/TextRange.h"

#include <string_view>

namespace TextLayout {
class IHyperlink;
class IParagraph;
} // namespace TextLayout

/// Web and e-mail links in written paragraphs.
namespace Lumora {

/// Makes every external link of the paragraph lead to its own text, less the punctuation around it.
void NormalizeExistingLinks(TextLayout::IParagraph& paragraph);

/// Links the addresses that stand outside the paragraph's links. Where an address has come apart, the space or line
/// break between its two parts is deleted. Any hyperlink of the host serves as the classifier.
void DetectLinks(TextLayout::IParagraph& paragraph, const TextLayout::IHyperlink& classifier);

void CreateWebLink(TextLayout::IParagraph& paragraph, TextLayout::CTextRange range, std::u16string_view address);

} // namespace Lumora
