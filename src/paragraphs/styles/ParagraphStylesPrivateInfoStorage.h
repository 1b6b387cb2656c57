#pragma once

#include "paragraphs/styles/ParagraphStylePrivateInfo.h"
#include "tessil/Object.h"
#include "tessil/PointerArray.h"

#include <span>
#include <string_view>

namespace Lumora {

/// The paragraph styles that the style finder wrote into a host document, kept among the document's named objects
/// and saved with it, so that later batches and calls give their paragraphs the same styles. It owns its records.
class CParagraphStylesPrivateInfoStorage final : public Tsl::IObject {
public:
    static constexpr std::u16string_view ClassName = u"Lumora.ParagraphStylesInfo";
    /// Its name among the document's named objects.
    static constexpr std::u16string_view DocumentObjectName = u"Lumora.ParagraphStylesPrivateInfo";

    /// Only records with an identifier; what a damaged or older archive left without one is not a style.
    std::span<CParagraphStylePrivateInfo* const> Records() const { return records.Span(); }
    void DeleteAll() { records.DeleteAll(); }
    void Add(const CParagraphStylePrivateInfo& record);
    /// Narrows every record to the pages that are kept.
    void KeepPages(const Tsl::CHashTable<int>& keptPageIds);

    /// The records are stored under their indices, so that a reader skips what it cannot use.
    void Serialize(Tsl::CArchive& archive) override;

private:
    Tsl::CPointerArray<CParagraphStylePrivateInfo> records;

    void Store(Tsl::CArchive& archive);
    void Load(Tsl::CArchive& archive);
};

} // namespace Lumora
