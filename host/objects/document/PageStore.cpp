/*
 * Holds unloaded pages in an array searched by id; ownership moves in with Keep and out again with
 * Restore.
 */
#include "host/objects/document/PageStore.h"

#include "host/objects/Page.h"
#include "tessil/Errors.h"

namespace Host {

void CPageStoreInMemory::Keep(DocumentProcessing::PageId id, Tsl::CPtr<CPage> page)
{
    TSL_ASSERT(page != nullptr);
    // An older entry of the same id goes first, so at most one exists and Restore cannot find an
    // outdated page.
    Forget(id);
    pages.Add({id, std::move(page)});
}

Tsl::CPtr<CPage> CPageStoreInMemory::Restore(DocumentProcessing::PageId id)
{
    for (int i = 0; i < pages.Size(); ++i) {
        if (pages[i].id == id) {
            Tsl::CPtr<CPage> page = std::move(pages[i].page);
            pages.DeleteAt(i);
            return page;
        }
    }
    TSL_FAIL();
}

void CPageStoreInMemory::Forget(DocumentProcessing::PageId id)
{
    pages.DeleteIf([id](const CEntry& entry) { return entry.id == id; });
}

} // namespace Host
