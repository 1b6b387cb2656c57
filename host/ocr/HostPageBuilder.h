#pragma once

#include "host/objects/Page.h"
#include "host/ocr/OcrPage.h"

namespace Host {

/// The page as a recognition engine leaves it for the library, with its top-level blocks in the order given.
/// The index keeps the identities of blocks unique among the pages of a document.
Tsl::CPtr<CPage> BuildHostPage(const COcrPage& source, int pageIndex = 0);

} // namespace Host
