#pragma once

#include "entry/document/PagePrivateStorage.h"
#include "tessil/Map.h"
#include "tessil/Object.h"
#include "tessil/PointerArray.h"

#include <span>
#include <string_view>

namespace Lumora {

/// The stored records of all pages of a document, in page order, kept in the document's named objects between calls.
/// An entry may be empty until the storage is brought in line with the document.
class CPagesPrivateStorage final : public Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.PagesPrivateStorage.v15";
    /// The storage's name among the named objects of a document.
    static constexpr std::u16string_view DocumentObjectName = u"Lumora.PagesPrivateStorage";
    /// The most entries that a stored storage may leave empty. A document pass gives every page its record, so only a
    /// storage written elsewhere has empty entries; the bound keeps their slots, which no stored byte answers, to a few
    /// megabytes.
    static constexpr int MaxEmptyEntries = 1 << 20;

    int Size() const { return pages.Size(); }
    /// Null for an empty entry.
    CPagePrivateStorage* Page(int index) const { return pages[index]; }
    std::span<CPagePrivateStorage* const> Records() const { return pages.Span(); }

    /// Gives entry k to the k-th of the page identifiers, in document order. A page keeps its record when it is still
    /// in the document and has not changed; every other page starts with an empty one.
    void SyncWithDocument(std::span<const int> pageIds, const Tsl::CHashTable<int>& changedPageIds);
    /// Lets the records hold no spare room, once a batch has written them.
    void DropSpareRoom();

    void Serialize(Tsl::CArchive& archive) override;

private:
    Tsl::CPointerArray<CPagePrivateStorage> pages;

    void Store(Tsl::CArchive& archive);
    void Load(Tsl::CArchive& archive);
};

} // namespace Lumora
