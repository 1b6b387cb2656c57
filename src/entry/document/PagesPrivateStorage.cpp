#include "entry/document/PagesPrivateStorage.h"

#include "tessil/Archive.h"

#include <algorithm>
#include <cstdint>

namespace Lumora {

namespace {

// The storage's own layout has never changed; a stored version of any value is read as this one.
constexpr int StorageVersion = 0;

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

// Every entry, empty or not, is answered by at least the four bytes of an index or of the end mark, so a count that
// the bytes left cannot answer is damage, and sizes nothing.
void CPagesPrivateStorage::Load(Tsl::CArchive& archive)
{
    pages.DeleteAll();
    const int count = archive.SerializeCount(0, sizeof(std::int32_t));
    for (;;) {
        const int index = archive.Read<std::int32_t>();
        archive.Check(index >= pages.Size() && index <= count);
        pages.SetSize(index);
        if (index == count) {
            return;
        }
        pages.AddNew().Serialize(archive);
    }
}

} // namespace Lumora
