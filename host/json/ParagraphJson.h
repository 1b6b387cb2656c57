#pragma once

#include "host/json/Json.h"

#include <cstddef>
#include <string_view>

namespace TextLayout {
class IElementStore;
class IParagraph;
} // namespace TextLayout

namespace Host {

class CListItemIndex;

/// The store is that of the paragraph's page, which holds its inline pictures. With the index of the document's
/// list items, a paragraph that begins a list item tells its level and label.
Json ParagraphToJson(const TextLayout::IParagraph& paragraph, const std::string& id,
                     const TextLayout::IElementStore& store, const CListItemIndex* lists = nullptr);

/// The library makes some names afresh on every run from a braced random identifier, "{8B9857E6-...}", alone or after
/// their kind. The length of that identifier at the end of `name`, or 0 when it ends otherwise.
std::size_t FreshIdentifierLength(std::u16string_view name);

} // namespace Host
