#pragma once

#include "output/document/OutDocumentSection.h"
#include "tessil/PointerArray.h"

#include <span>
#include <string_view>

namespace TextLayout {
class IDocumentStructure;
}

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CWrittenSections;

/// The name of the bookmark on the paragraph that a frame group is anchored to, before the identifier that follows.
constexpr std::u16string_view InsetReferencePrefix = u"Scriptora10IncutReference";

/// Deletes from every paragraph of the page's texts each bookmark whose name begins with the prefix; an empty prefix
/// takes every name. A page that is not loaded keeps its bookmarks.
void RemoveBookmarksByPrefix(const CBriefPage& page, std::u16string_view prefix);

/// Writes the primary sections of the document, up to the last page of the batch, as the host document's sections.
/// Each run of the output writes them all from the first page: the host keeps the first of its sections where they
/// would be written again as they stand, and the others are removed and written again.
class CDocumentStructureWriter {
public:
    /// `reopenedPage` is a page written before that is opened again after the write-out, or a negative number.
    CDocumentStructureWriter(CBriefLineAllocator& document, std::span<CDocumentPrimarySection* const> primarySections,
                             int lastPage, int reopenedPage);

    void Write();

    CBriefLineAllocator& Document() const { return document; }
    TextLayout::IDocumentStructure& HostStructure() const;
    int LastPage() const { return lastPage; }

private:
    CBriefLineAllocator& document;
    const std::span<CDocumentPrimarySection* const> primarySections;
    const int lastPage;
    const int reopenedPage;
    Tsl::CPointerArray<COutDocumentSection> sections;

    void WritePageStructures();
    void BuildSections(int firstPrimary);
    void WriteHostSections(CWrittenSections* written);
};

} // namespace Lumora
