#include "entry/document/PagesPrivateStorage.h"

#include "tessil/Archive.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

namespace {

// The storage's own layout has never changed; a stored version of any value is read as this one.
constexpr int StorageVersion = 0;

// A later batch finds the target of a kept contents entry by its label among those of every page that it has not
// loaded, so a label names one entry and one target in the whole document, and every target has one.
void CheckContentsLabels(const Tsl::CArchive& archive, std::span<CPagePrivateStorage* const> pages)
{
    Tsl::CHashTable<Tsl::CUnicodeString> itemLabels;
    Tsl::CHashTable<Tsl::CUnicodeString> areaLabels;
    for (const CPagePrivateStorage* page : pages) {
        if (page == nullptr) {
            continue;
        }
        for (const CTocItem& item : page->toc.GetItems()) {
            archive.Check(item.label.IsEmpty() || itemLabels.Add(item.label));
        }
        for (const CTocArea& area : page->toc.GetAreas()) {
            archive.Check(!area.label.IsEmpty() && areaLabels.Add(area.label));
        }
    }
}

} // namespace

void CPagesPrivateStorage::SyncWithDocument(std::span<const int> pageIds, const Tsl::CHashTable<int>& changedPageIds)
{
    Tsl::CPointerArray<CPagePrivateStorage> oldPages = std::move(pages);
    pages.SetSize(static_cast<int>(pageIds.size()));
    for (int oldIndex = 0; oldIndex < oldPages.Size(); ++oldIndex) {
        const CPagePrivateStorage* page = oldPages[oldIndex];
        if (page == nullptr || changedPageIds.Has(page->PageId())) {
            continue;
        }
        const auto found = std::ranges::find(pageIds, page->PageId());
        if (found != pageIds.end()) {
            const int newIndex = static_cast<int>(found - pageIds.begin());
            TSL_ASSERT(pages[newIndex] == nullptr);
            pages.ReplaceAt(oldPages.ExtractAt(oldIndex), newIndex);
        }
    }
    TSL_ASSERT(pages.Size() == static_cast<int>(pageIds.size()));
    for (int index = 0; index < pages.Size(); ++index) {
        if (pages[index] == nullptr) {
            pages.ReplaceAt(Tsl::MakeOwner<CPagePrivateStorage>(pageIds[index]), index);
        }
    }
}

void CPagesPrivateStorage::DropSpareRoom()
{
    for (CPagePrivateStorage* page : pages) {
        if (page != nullptr) {
            page->DropSpareRoom();
        }
    }
}

void CPagesPrivateStorage::Serialize(Tsl::CArchive& archive)
{
    int version = StorageVersion;
    archive.SerializeSmallValue(version);
    if (archive.IsStoring()) {
        Store(archive);
    } else {
        Load(archive);
    }
}

void CPagesPrivateStorage::Store(Tsl::CArchive& archive)
{
    const int count = pages.Size();
    archive.Write(count);
    for (int index = 0; index < count; ++index) {
        if (pages[index] != nullptr) {
            archive.Write(index);
            pages[index]->Serialize(archive);
        }
    }
    archive.Write(count);
}

// An entry with a record is answered by at least the four bytes of its index, but an empty entry is not written at
// all, so the bytes left bound only the first. The empty entries are bounded by number instead, counted from the
// indexes alone: what is accepted then depends only on the indexes and the count, which storing writes again as they
// were read, and no spare bytes after the end mark can let in a record whose stored form would be refused. A count
// that neither the bytes left nor the bound could answer is refused before anything is read. Two records of one page
// would both claim its entry when the storage is next brought in line with the document, so they are refused here, as
// are contents labels that a later batch could not tell apart.
void CPagesPrivateStorage::Load(Tsl::CArchive& archive)
{
    pages.DeleteAll();
    const int count = archive.Read<std::int32_t>();
    archive.Check(count >= 0 && std::int64_t{count} <= MaxEmptyEntries + archive.BytesLeft() / std::int64_t{4});
    int emptyEntries = 0;
    Tsl::CHashTable<int> pageIds;
    for (;;) {
        const int index = archive.Read<std::int32_t>();
        archive.Check(index >= pages.Size() && index <= count);
        const int skipped = index - pages.Size();
        archive.Check(skipped <= MaxEmptyEntries - emptyEntries);
        emptyEntries += skipped;
        pages.SetSize(index);
        if (index == count) {
            CheckContentsLabels(archive, pages.Span());
            return;
        }
        CPagePrivateStorage& page = pages.AddNew();
        page.Serialize(archive);
        archive.Check(pageIds.Add(page.PageId()));
    }
}

} // namespace Lumora
