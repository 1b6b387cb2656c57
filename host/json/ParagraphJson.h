#pragma once

#include "host/json/Json.h"

namespace TextLayout {
class IElementStore;
class IListCollection;
class IParagraph;
} // namespace TextLayout

namespace Host {

/// The store is that of the paragraph's page, which holds its inline pictures. With the document's lists, a
/// paragraph that begins a list item tells its level and label.
Json ParagraphToJson(const TextLayout::IParagraph& paragraph, const std::string& id,
                     const TextLayout::IElementStore& store, const TextLayout::IListCollection* lists = nullptr);

} // namespace Host
