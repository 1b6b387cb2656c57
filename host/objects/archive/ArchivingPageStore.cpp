#include "host/objects/archive/ArchivingPageStore.h"

#include "host/objects/archive/ArchiveAccess.h"
#include "host/objects/archive/PageArchiver.h"
#include "host/objects/elements/TextBarcode.h"
#include "host/objects/elements/TextPicture.h"
#include "host/objects/elements/TextTable.h"
#include "tessil/FileSystem.h"

#include <filesystem>

namespace Host {

using DocumentProcessing::PageId;
using TextLayout::IPageElement;

namespace {

// A text that holds nothing, not even a recognised text, but keeps its identity, regions and column.
void Empty(CText& text)
{
    text.Clear();
    Tsl::CPtr<CRecognizedText>& recognized = CArchiveAccess::RecognizedTextOf(text);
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
    store->ownsFolder = true;
    return store;
}

CArchivingPageStore::~CArchivingPageStore()
{
    while (!entries.empty()) {
        Forget(entries.begin()->first);
    }
    if (ownsFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(Tsl::ToUtf8(folder), ignored);
    }
}

void CArchivingPageStore::Keep(PageId id, Tsl::CPtr<CPage> page)
{
    TSL_ASSERT(page != nullptr);
    Forget(id);
    Tsl::CMemoryFile archive;
    Tsl::CArchive storing = Tsl::CArchive::ForStoring(archive);
    CPageArchiver archiver(storing, &documentObjects);
    archiver.StoreContentOnly();
    archiver.StorePage(*page);
    Release(entries[id], std::move(page));
    Save(id, std::move(archive));
}

void CArchivingPageStore::KeepUnchanged(PageId id, Tsl::CPtr<CPage> page)
{
    const auto found = entries.find(id);
    if (found == entries.end() || !found->second.isRestored) {
        Keep(id, std::move(page));
        return;
    }
    found->second.isRestored = false;
    Release(found->second, std::move(page));
}

void CArchivingPageStore::Release(CEntry& entry, Tsl::CPtr<CPage> page)
{
    TSL_ASSERT(page != nullptr && entry.shells.IsEmpty());
    auto& store = Tsl::CheckCast<CElementStore>(page->GetElementStore());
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
    const auto found = entries.find(id);
    TSL_ASSERT(found != entries.end() && !found->second.isRestored);
    const Tsl::CMemoryFile archive = folder.IsEmpty() ? found->second.archive : Tsl::ReadFile(FileOf(id));
    Tsl::CArchive loading = Tsl::CArchive::ForLoading(archive);
    CPageArchiver archiver(loading, &documentObjects);
    CPageArchiver::CElements shells;
    for (const Tsl::CPtr<IPageElement>& shell : found->second.shells) {
        shells.emplace(shell->GetBlockId(), shell);
    }
    archiver.ReuseElements(shells);
    Tsl::CPtr<CPage> page = archiver.LoadPage();
    loading.Check(loading.BytesLeft() == 0);
    // The shells are the page's own elements again, and the page decides what it keeps of them.
    found->second.shells.FreeBuffer();
    found->second.isRestored = true;
    return page;
}

void CArchivingPageStore::Forget(PageId id)
{
    if (entries.erase(id) > 0 && !folder.IsEmpty()) {
        std::error_code ignored;
        std::filesystem::remove(Tsl::ToUtf8(FileOf(id)), ignored);
    }
}

std::optional<Tsl::CMemoryFile> CArchivingPageStore::GetArchive(PageId id) const
{
    const auto found = entries.find(id);
    if (found == entries.end()) {
        return std::nullopt;
    }
    return folder.IsEmpty() ? found->second.archive : Tsl::ReadFile(FileOf(id));
}

void CArchivingPageStore::PutArchive(PageId id, const Tsl::CMemoryFile& archive)
{
    Forget(id);
    entries[id];
    Save(id, archive);
}

Tsl::CUnicodeString CArchivingPageStore::FileOf(PageId id) const
{
    return Tsl::FileSystem::Merge(folder, Tsl::CUnicodeString(u"page-") + Tsl::IntToString(id) + u".lumora-page");
}

void CArchivingPageStore::Save(PageId id, Tsl::CMemoryFile archive)
{
    if (folder.IsEmpty()) {
        entries[id].archive = std::move(archive);
    } else {
        Tsl::WriteFile(FileOf(id), archive.bytes.Span());
    }
}

} // namespace Host
