#pragma once

#include "host/objects/Page.h"
#include "hostapi/document/Document.h"
#include "tessil/Object.h"

namespace Host {

/// Where a document keeps the content of its pages while they are not loaded. Keep takes the page's content over and
/// must leave nothing of it in memory that another page could reach; Restore gives it back with every identity and
/// value it had, though the objects may be new. The page's structure, stored information and named objects are not
/// part of the content: the document page keeps them, and Restore must give the content those same objects back.
class IPageStore : public virtual Tsl::IObject {
public:
    virtual void Keep(DocumentProcessing::PageId id, Tsl::CPtr<CPage> page) = 0;
    virtual Tsl::CPtr<CPage> Restore(DocumentProcessing::PageId id) = 0;
    /// Takes back a page that Restore gave and that has not changed since, as Keep does. A store that still holds
    /// what it restored the page from may keep that and only free the objects.
    virtual void KeepUnchanged(DocumentProcessing::PageId id, Tsl::CPtr<CPage> page) { Keep(id, std::move(page)); }
    /// The page has left the document.
    virtual void Forget(DocumentProcessing::PageId id) = 0;
    /// Whether what is kept lies on disk, so that the document puts what else it can of unloaded pages there too.
    virtual bool KeepsPagesOnDisk() const { return false; }
};

/// Keeps unloaded pages as they are: nothing is freed, but nothing unloaded can be reached either.
class CPageStoreInMemory final : public IPageStore {
public:
    void Keep(DocumentProcessing::PageId id, Tsl::CPtr<CPage> page) override;
    Tsl::CPtr<CPage> Restore(DocumentProcessing::PageId id) override;
    void Forget(DocumentProcessing::PageId id) override;

private:
    struct CEntry {
        DocumentProcessing::PageId id;
        Tsl::CPtr<CPage> page;
    };

    Tsl::CArray<CEntry> pages;
};

} // namespace Host
