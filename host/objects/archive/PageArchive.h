#pragma once

#include "host/objects/Page.h"
#include "tessil/MemoryFile.h"

namespace Host {

/// The stored form of a page with everything in it: blocks, recognised texts, texts with their paragraphs and all that
/// lies on their characters, tables, pictures, barcodes, the page structure and the named objects. Loading gives new
/// objects with the same identities and the same state; objects that the page shared stay shared, within the page.
/// Named objects are stored by their registered class names, as a property set stores them.
Tsl::CMemoryFile StorePage(const CPage& page);

/// Raises "ERR_BAD_ARCHIVE" or "ERR_BAD_ARCHIVE_VERSION" for a damaged file, and then makes nothing.
Tsl::CPtr<CPage> LoadPage(const Tsl::CMemoryFile& file);

} // namespace Host
