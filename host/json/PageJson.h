#pragma once

#include "host/json/Json.h"

#include <functional>

namespace DocumentProcessing {
class IPage;
}
namespace TextLayout {
class IText;
} // namespace TextLayout

namespace Host {

class CListItemIndex;

/// What the library has left in a page, read back through the host's interfaces; docs/output.md lists the keys.
/// The index makes the ids of its paragraphs unique in the document. The index of the document's list items, when
/// given, tells the level and label of each paragraph that begins a list item.
Json PageToJson(const DocumentProcessing::IPage& page, int pageIndex, const CListItemIndex* lists = nullptr);

/// Whether a paragraph of a text goes on from one before it on an earlier block, column or page, as the document
/// tells; given by its index in the text.
using ContinuationTest = std::function<bool(const TextLayout::IText& text, int paragraphIndex)>;
Json PageToJson(const DocumentProcessing::IPage& page, int pageIndex, const CListItemIndex* lists,
                const ContinuationTest& continues);

} // namespace Host
