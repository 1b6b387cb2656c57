#pragma once

#include "hostapi/textlayout/ParagraphStyle.h"

namespace TextLayout {
class IParagraph;
}

namespace Lumora {

class CBriefLineAllocator;
class CBriefParagraph;

/// The document's style of the kind and level; one is made and added where the document has none yet.
TextLayout::IParagraphStyle& FindOrAddStyle(const CBriefLineAllocator& document, TextLayout::ParagraphStyleKind kind,
                                            int level);

/// The host paragraph of a paragraph of a loaded page, which must exist.
TextLayout::IParagraph& GetHostParagraph(const CBriefParagraph& paragraph);

} // namespace Lumora
