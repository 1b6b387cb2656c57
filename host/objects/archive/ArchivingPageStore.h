#pragma once

#include "host/objects/archive/DocumentObjects.h"
#include "host/objects/document/PageStore.h"
#include "hostapi/textlayout/PageElement.h"
#include "tessil/MemoryFile.h"

#include <optional>

namespace Host {

/// Keeps the content of unloaded pages as compact archives, in memory or in files of a folder, and frees the objects.
/// The page elements that the document page's structure still lists stay as empty shells, which the page's elements
/// fill again when it is restored, so that the structure lists the page's own elements at every moment. Styles, list
/// instances and footnote groups are the document's, and archives name them. A restored page's archive stays until the
/// page is kept again, so that a page that comes back unchanged need not be archived anew.
class CArchivingPageStore final : public IPageStore {
public:
    /// In memory.
    CArchivingPageStore() = default;
    /// In files of the folder, which must exist and which no one else writes to.
    explicit CArchivingPageStore(std::u16string_view folder) : folder(folder) {}
    /// In files of a new folder of the system's temporary files, which goes with the store. A Tsl::CFileException
    /// when it cannot be made.
    static Tsl::CPtr<CArchivingPageStore> InTemporaryFolder();
    ~CArchivingPageStore() override;

    void Keep(DocumentProcessing::PageId id, Tsl::CPtr<CPage> page) override;
    Tsl::CPtr<CPage> Restore(DocumentProcessing::PageId id) override;
    void KeepUnchanged(DocumentProcessing::PageId id, Tsl::CPtr<CPage> page) override;
    void Forget(DocumentProcessing::PageId id) override;
    bool KeepsPagesOnDisk() const override { return !folder.IsEmpty(); }

    /// The bytes that a page is kept as, or nothing while it is not kept. A restored page's are what it was restored
    /// from.
    std::optional<Tsl::CMemoryFile> GetArchive(DocumentProcessing::PageId id) const;
    /// Takes a page's archive, as Keep would have made it, for a page whose content is not in memory.
    void PutArchive(DocumentProcessing::PageId id, const Tsl::CMemoryFile& archive);
    /// What the pages' archives name.
    CDocumentObjects& GetDocumentObjects() { return documentObjects; }

private:
    struct CEntry {
        DocumentProcessing::PageId id = DocumentProcessing::NoPageId;
        /// The page is out, restored from the archive.
        bool isRestored = false;
        /// Empty when the archive is in its file.
        Tsl::CArray<std::uint8_t> archive;
        /// The elements that someone besides the page held when it was kept. A long document keeps thousands of
        /// them, and they are looked up only while the page is restored.
        Tsl::CObjectArray<TextLayout::IPageElement> shells;
    };

    /// Frees the page's objects, leaving the shells of the elements that others hold in the entry.
    static void Release(CEntry& entry, Tsl::CPtr<CPage> page);
    /// Null when the page is not kept.
    CEntry* Find(DocumentProcessing::PageId id);
    const CEntry* Find(DocumentProcessing::PageId id) const;
    /// A new entry holds nothing yet.
    CEntry& FindOrAdd(DocumentProcessing::PageId id);
    Tsl::CUnicodeString FileOf(DocumentProcessing::PageId id) const;
    void Save(CEntry& entry, Tsl::CMemoryFile archive);

    Tsl::CUnicodeString folder;
    bool ownsFolder = false;
    /// In the order of the pages' identities, which is mostly the order in which the pages come. A long document keeps
    /// one entry for each of its pages, so an entry holds no more than it needs.
    Tsl::CArray<CEntry> entries;
    CDocumentObjects documentObjects;
};

} // namespace Host
