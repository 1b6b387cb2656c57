#pragma once

#include "host/json/Json.h"

namespace TextLayout {
class IElementStore;
class IParagraph;
} // namespace TextLayout

namespace Host {

/// The store is that of the paragraph's page, which holds its inline pictures.
Json ParagraphToJson(const TextLayout::IParagraph& paragraph, const std::string& id,
                     const TextLayout::IElementStore& store);

} // namespace Host
