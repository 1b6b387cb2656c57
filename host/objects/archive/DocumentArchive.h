#pragma once

#include "host/objects/document/Document.h"
#include "tessil/MemoryFile.h"

namespace Host {

/// The stored form of a document: its named objects, its pages in order with their identities, what each page keeps
/// while unloaded and its whole content, which pages count as changed, and what lasts between calls of the document
/// operation: the paragraph styles with their identifiers and registrations, the running titles, the footnote groups
/// and the list formats that paragraphs refer to. The sections that the output writes are not stored, since every
/// run writes them again. Storing loads each unloaded page for a moment; the document is as it was afterwards.
Tsl::CMemoryFile StoreDocument(CDocument& document);

/// The pages of the loaded document are unloaded into the store. Raises "ERR_BAD_ARCHIVE" or
/// "ERR_BAD_ARCHIVE_VERSION" for a damaged file, and then makes nothing.
Tsl::CPtr<CDocument> LoadDocument(const Tsl::CMemoryFile& file, Tsl::CPtr<IPageStore> pageStore);

} // namespace Host
