#pragma once

#include "host/objects/document/Document.h"

#include <mutex>
#include <vector>

namespace Runner {

/// Gathers the pages that the page operation has finished, on any thread and in any order, into a document in their
/// own order, and puts each one away as soon as it has its place, so that no more of them stay in memory than the
/// threads have not yet handed on.
class CDocumentPages {
public:
    CDocumentPages(Host::CDocument& document, int pageCount) : document(document), waiting(pageCount) {}

    void Add(int index, Tsl::CPtr<Host::CPage> page);

private:
    Host::CDocument& document;
    std::mutex mutex;
    std::vector<Tsl::CPtr<Host::CPage>> waiting;
    int nextIndex = 0;
};

} // namespace Runner
