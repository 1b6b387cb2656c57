#pragma once

#include "host/json/Json.h"

namespace DocumentProcessing {
class IPage;
}

namespace Host {

/// What the library has left in a page, read back through the host's interfaces; docs/output.md lists the keys.
/// The index makes the ids of its paragraphs unique in the document.
Json PageToJson(const DocumentProcessing::IPage& page, int pageIndex);

} // namespace Host
