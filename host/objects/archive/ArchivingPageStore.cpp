/*
 * Turns pages into bytes and back, while elements that others still hold survive as the same
 * objects. Keep archives a page, lets go of it and empties such elements; Restore reads the bytes
 * and hands the emptied elements to the archiver to be filled again. An entry alternates between
 * kept and restored: Restore asserts the first state, and KeepUnchanged takes its short way in the
 * second. Entries stay sorted by page identity, on which the binary searches rely. The bytes lie
 * in the entry when the folder's name is empty, otherwise in one file for each page.
 */
#include "host/objects/archive/ArchivingPageStore.h"

#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "host/objects/elements/TextBarcode.h"
#include "host/objects/elements/TextPicture.h"
#include "host/objects/elements/TextTable.h"
#include "tessil/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace Host {

using DocumentProcessing::PageId;
using TextLayout::IPageElement;

namespace {

// A text that holds nothing, not even a recognised text, but keeps its identity, regions and column.
void Empty(CText& text)
{
    text.Clear();
    Tsl::CPtr<CRecognizedText>& recognized = CArchiveAccess::RecognizedTextOf(text);
    // The link must go while the pointer is still at hand; after the next line the recognised text
    // may be gone.
    recognized->RemoveLinkedText(text);
    recognized = nullptr;
}

// Frees what an element holds, which the page's archive keeps.
void Hollow(IPageElement& element)
{
    if (auto* text = dynamic_cast<CText*>(&element)) {
        Empty(*text);
        text->ShareEqualShape();
    } else if (auto* table = dynamic_cast<CTextTable*>(&element)) {
        table->SetGrid({}, {});
        table->ShareEqualShape();
    } else if (auto* barcode = dynamic_cast<CTextBarcode*>(&element)) {
        // A barcode carries a text of its own inside, which is emptied like a text that stands
        // alone.
        Empty(Tsl::CheckCast<CText>(barcode->GetText()));
        barcode->ShareEqualShape();
    } else if (auto* picture = dynamic_cast<CTextPicture*>(&element)) {
        picture->ShareEqualShape();
    }
}

} // namespace

Tsl::CPtr<CArchivingPageStore> CArchivingPageStore::InTemporaryFolder()
{
    auto store = Tsl::MakeObject<CArchivingPageStore>(Tsl::FileSystem::MakePrivateTemporaryFolder(u"lumora-pages-"));
    // Set here alone, so a folder given to the constructor stays when the store goes, though the
    // files of its pages are removed.
    store->ownsFolder = true;
    return store;
}

CArchivingPageStore::~CArchivingPageStore()
{
    // Taking the last entry each time spares moving the others, and Forget removes the page's file
    // too.
    while (!entries.IsEmpty()) {
        Forget(entries.Last().id);
    }
    if (ownsFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(Tsl::ToUtf8(folder), ignored);
    }
}

void CArchivingPageStore::Keep(PageId id, Tsl::CPtr<CPage> page)
{
    TSL_ASSERT(page != nullptr);
    Tsl::CMemoryFile archive;
    // The page is written before Release empties its elements; in the other order the archive
    // would hold empty shells.
    Tsl::CArchive storing = Tsl::CArchive::ForStoring(archive);
    CPageArchiver archiver(storing, &documentObjects);
    archiver.StoreContentOnly();
    archiver.StorePage(*page);
    // The entry of a page kept before takes the new archive in its place, which the file's write replaces too.
    CEntry& entry = FindOrAdd(id);
    entry.isRestored = false;
    entry.shells.FreeBuffer();
    Release(entry, std::move(page));
    Save(entry, std::move(archive));
}

void CArchivingPageStore::KeepUnchanged(PageId id, Tsl::CPtr<CPage> page)
{
    CEntry* found = Find(id);
    // A page that is not out has no earlier archive to fall back on, so it is archived in full.
    // For a restored one the old bytes still hold, and only the shells are gathered anew.
    if (found == nullptr || !found->isRestored) {
        Keep(id, std::move(page));
        return;
    }
    found->isRestored = false;
    Release(*found, std::move(page));
}

void CArchivingPageStore::Release(CEntry& entry, Tsl::CPtr<CPage> page)
{
    TSL_ASSERT(page != nullptr && entry.shells.IsEmpty());
    auto& store = Tsl::CheckCast<CElementStore>(page->GetElementStore());
    // The map is moved out and the page dropped before the counts are read, so that references
    // from inside the page do not pass for outside ones. An element with a count of 2 has one
    // holder besides this map and becomes a shell; one with a count of 1 is freed with the map.
    const auto elements = std::move(CArchiveAccess::ElementsOf(store));
    page = nullptr;
    for (const auto& [blockId, element] : elements) {
        // The store's own reference is the only one left in this copy of the map.
        if (element->RefCount() > 1) {
            Hollow(*element);
            entry.shells.Add(element);
        }
    }
    entry.shells.SetBufferSize(entry.shells.Size());
}

Tsl::CPtr<CPage> CArchivingPageStore::Restore(PageId id)
{
    CEntry* found = Find(id);
    TSL_ASSERT(found != nullptr && !found->isRestored);
    // The bytes are copied or read from the file, so the entry keeps its archive for GetArchive
    // and KeepUnchanged.
    const Tsl::CMemoryFile archive = folder.IsEmpty() ? Tsl::CMemoryFile{found->archive} : Tsl::ReadFile(FileOf(id));
    Tsl::CArchive loading = Tsl::CArchive::ForLoading(archive);
    CPageArchiver archiver(loading, &documentObjects);
    CPageArchiver::CElements shells;
    for (const Tsl::CPtr<IPageElement>& shell : found->shells) {
        shells.emplace(shell->GetBlockId(), shell);
    }
    archiver.ReuseElements(shells);
    Tsl::CPtr<CPage> page = archiver.LoadPage();
    // Bytes left over mean that the archive was not read as it was written. The entry is altered
    // only after this check.
    loading.Check(loading.BytesLeft() == 0);
    // The shells are the page's own elements again, and the page decides what it keeps of them.
    found->shells.FreeBuffer();
    found->isRestored = true;
    return page;
}

void CArchivingPageStore::Forget(PageId id)
{
    const CEntry* found = Find(id);
    if (found == nullptr) {
        return;
    }
    // After this, found no longer points at the page's entry, so the file's name is made from id.
    entries.DeleteAt(static_cast<int>(found - entries.begin()));
    if (!folder.IsEmpty()) {
        std::error_code ignored;
        std::filesystem::remove(Tsl::ToUtf8(FileOf(id)), ignored);
    }
}

std::optional<Tsl::CMemoryFile> CArchivingPageStore::GetArchive(PageId id) const
{
    const CEntry* found = Find(id);
    if (found == nullptr) {
        return std::nullopt;
    }
    return folder.IsEmpty() ? Tsl::CMemoryFile{found->archive} : Tsl::ReadFile(FileOf(id));
}

void CArchivingPageStore::PutArchive(PageId id, const Tsl::CMemoryFile& archive)
{
    // Drops the shells, the restored mark and any old file, so that the archive goes into a fresh
    // entry that Restore accepts.
    Forget(id);
    Save(FindOrAdd(id), archive);
}

CArchivingPageStore::CEntry* CArchivingPageStore::Find(PageId id)
{
    return const_cast<CEntry*>(std::as_const(*this).Find(id));
}

const CArchivingPageStore::CEntry* CArchivingPageStore::Find(PageId id) const
{
    // Finds the first identity that is not below id. Among 2, 5 and 9, a search for 6 stops at 9,
    // which differs, so the answer is null.
    const auto found = std::ranges::lower_bound(entries, id, {}, &CEntry::id);
    return found != entries.end() && found->id == id ? found : nullptr;
}

CArchivingPageStore::CEntry& CArchivingPageStore::FindOrAdd(PageId id)
{
    // Pages mostly come in the order of their identities, so a new entry mostly goes at the end.
    if (entries.IsEmpty() || entries.Last().id < id) {
        return entries.AddNew(CEntry{.id = id});
    }
    const auto found = std::ranges::lower_bound(entries, id, {}, &CEntry::id);
    if (found != entries.end() && found->id == id) {
        return *found;
    }
    // The position is taken as an index, since inserting may move the buffer and leave the
    // iterator useless. With 2, 5 and 9 kept, 6 goes to index 2.
    const int index = static_cast<int>(found - entries.begin());
    entries.InsertAt(CEntry{.id = id}, index);
    return entries[index];
}

Tsl::CUnicodeString CArchivingPageStore::FileOf(PageId id) const
{
    return Tsl::FileSystem::Merge(folder, Tsl::CUnicodeString(u"page-") + Tsl::IntToString(id) + u".lumora-page");
}

void CArchivingPageStore::Save(CEntry& entry, Tsl::CMemoryFile archive)
{
    if (folder.IsEmpty()) {
        entry.archive = std::move(archive.bytes);
    } else {
        Tsl::WriteFile(FileOf(entry.id), archive.bytes.Span());
    }
}

} // namespace Host
