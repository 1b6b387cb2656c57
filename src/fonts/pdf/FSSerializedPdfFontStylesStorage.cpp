/*
 * Keeps PDF font styles in a list where each is known by its position, and fetches that list from
 * a page's named objects.
 */
#include "fonts/pdf/FSSerializedPdfFontStylesStorage.h"

#include "hostapi/Page.h"
#include "tessil/Archive.h"
#include "tessil/PropertySet.h"

namespace Lumora {

// Equal styles are not merged: adding one twice gives two indexes, counted from 0.
int CFSSerializedPdfFontStylesStorage::Add(const CFSSerializedPdfFontStyle& style)
{
    styles.Add(style);
    return styles.Size() - 1;
}

void CFSSerializedPdfFontStylesStorage::Serialize(Tsl::CArchive& archive)
{
    constexpr int CurrentVersion = 0;
    archive.SerializeVersion(CurrentVersion);
    archive.Serialize(styles);
}

Tsl::CPtr<const CFSSerializedPdfFontStylesStorage> LoadPagePdfFontStylesStorage(const DocumentProcessing::IPage& page)
{
    TSL_ASSERT(page.IsValid());
    const Tsl::IObject* object = page.GetNamedObjects().GetValue(CFSSerializedPdfFontStylesStorage::PageObjectName);
    // A page without the object gets a new, empty storage, which is not attached to the page.
    if (object == nullptr) {
        return Tsl::MakeObject<CFSSerializedPdfFontStylesStorage>();
    }
    const auto* storage = dynamic_cast<const CFSSerializedPdfFontStylesStorage*>(object);
    TSL_ASSERT(storage != nullptr);
    return storage;
}

} // namespace Lumora
