/*
 * Ties the library's stored objects to the named objects of the document and drops what no longer
 * fits its pages. Load must come first, since the accessors and the pruning dereference pointers
 * that are null until then. Pruning sorts the page ids into kept and changed, and the font
 * detection mode then decides which stores are cut down.
 */
#include "entry/document/DocumentPrivateStorage.h"

#include "hostapi/document/Document.h"
#include "lumora/LumoraParams.h"
#include "tessil/PropertySet.h"

namespace Lumora {

namespace {

constexpr std::u16string_view PdfFontStylesName = u"Lumora.FSPdfFontStyles";

// The stored object of that name, or a new one put under it.
template<class Storage>
Tsl::CPtr<Storage> FindOrCreate(Tsl::IPropertySet& store, std::u16string_view name)
{
    if (Tsl::IObject* stored = store.GetValue(name)) {
        // An object of another class under this name raises an error and is not replaced, so what
        // is stored there stays as it was.
        auto* storage = dynamic_cast<Storage*>(stored);
        if (storage == nullptr) {
            Tsl::ThrowBadCast(typeid(Storage));
        }
        return Tsl::CPtr<Storage>(storage);
    }
    auto storage = Tsl::MakeObject<Storage>();
    store.SetValue(name, storage);
    return storage;
}

} // namespace

void CDocumentPrivateStorage::Load()
{
    Tsl::IPropertySet& store = document.GetNamedObjects();
    fontStyleClusters =
        FindOrCreate<CFSSerializedClustersStorage>(store, CFSSerializedClustersStorage::DocumentObjectName);
    pdfFontStyles = FindOrCreate<CFSSerializedPdfFontStylesStorage>(store, PdfFontStylesName);
    paragraphStyles =
        FindOrCreate<CParagraphStylesPrivateInfoStorage>(store, CParagraphStylesPrivateInfoStorage::DocumentObjectName);
    pages = FindOrCreate<CPagesPrivateStorage>(store, CPagesPrivateStorage::DocumentObjectName);
}

CDocumentPrivateStorage::CPageIds CDocumentPrivateStorage::CollectPageIds() const
{
    CPageIds ids;
    ids.all = document.GetPageIds();
    Tsl::CHashTable<int> listed;
    for (const int id : ids.all) {
        listed.Add(id);
    }
    // Each changed id must also be in the list of all pages. With pages 4, 7 and 9, of which 7
    // changed, `kept` becomes 4 and 9.
    for (const int id : document.GetChangedPageIds()) {
        TSL_ASSERT(listed.Has(id));
        ids.changed.Add(id);
    }
    for (const int id : ids.all) {
        if (!ids.changed.Has(id)) {
            ids.kept.Add(id);
        }
    }
    return ids;
}

void CDocumentPrivateStorage::PruneFontStyleClusters(const ILumoraParams& params)
{
    const CPageIds ids = CollectPageIds();
    const FontDetectionMode mode = params.GetFontDetectionMode();
    // Only clustering finds the styles of the pages; the other modes leave what is stored for a later call in it.
    if (mode == FontDetectionMode::Full) {
        fontStyleClusters->KeepPages(ids.kept);
        // These styles are cleared all together or not at all: a single unchanged page is enough
        // to leave every one in place.
        if (ids.kept.IsEmpty()) {
            pdfFontStyles->DeleteAll();
        }
    }
    // The paragraph styles are found again in the same two modes that find them.
    if (mode == FontDetectionMode::Full || mode == FontDetectionMode::ExactPdf) {
        paragraphStyles->KeepPages(ids.kept);
    }
    // Runs in every mode, as the page records do not depend on how fonts are detected.
    pages->SyncWithDocument(ids.all, ids.changed);
}

CFSSerializedPdfFontStylesStorage& GetPdfFontStylesStorage(Tsl::IObject& object)
{
    auto* storage = dynamic_cast<CFSSerializedPdfFontStylesStorage*>(&object);
    if (storage == nullptr) {
        Tsl::ThrowBadCast(typeid(CFSSerializedPdfFontStylesStorage));
    }
    return *storage;
}

} // namespace Lumora
