#pragma once

#include "host/json/Json.h"

namespace DocumentProcessing {
class IPage;
}
namespace TextLayout {
class IListCollection;
}

namespace Host {

/// What the library has left in a page, read back through the host's interfaces; docs/output.md lists the keys.
/// The index makes the ids of its paragraphs unique in the document. The document's lists, when given, tell the
/// level and label of each paragraph that begins a list item.
Json PageToJson(const DocumentProcessing::IPage& page, int pageIndex,
                const TextLayout::IListCollection* lists = nullptr);

} // namespace Host
