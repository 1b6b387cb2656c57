/*
 * Puts pages that finish out of order into the document in the order of their indices.
 */
#include "tools/lumora/DocumentPages.h"

#include "host/objects/Page.h"
#include "host/objects/document/DocumentStructure.h"

namespace Runner {

void CDocumentPages::Add(int index, Tsl::CPtr<Host::CPage> page)
{
    const std::scoped_lock lock(mutex);
    waiting.at(index) = std::move(page);
    // Pages that arrive as 2, 0, 1 append nothing, then page 0, then pages 1 and 2.
    for (; nextIndex < static_cast<int>(waiting.size()) && waiting[nextIndex] != nullptr; ++nextIndex) {
        Host::CDocumentPage& added = document.AddPage(std::move(waiting[nextIndex]));
        document.GetStructure().UnloadPage(added);
    }
}

} // namespace Runner
