#pragma once

#include "pagemodel/results/BatchCarryOver.h"
#include "pagemodel/results/DocumentPrimarySection.h"
#include "tessil/Array.h"
#include "tessil/Guid.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"

#include <span>
#include <string>
#include <unordered_map>

namespace TextLayout {
class IDocumentFootnote;
class IDocumentSection;
class IDocumentStructure;
class IPageSection;
} // namespace TextLayout

namespace Lumora {

class CBriefLineAllocator;
class COutDocumentSection;

/// What the write-out wrote into each section of the host, in the host's order. Each chunk of the output writes the
/// sections of every page so far, and a long document has thousands. A section whose pages were all unloaded when it
/// was written and still are comes out of the same page sections just as it stands, so the host keeps it.
class CWrittenSections : public CBatchCarryOver::CPart {
public:
    /// The record of the document pass, made when there is none; null when the batch keeps nothing for the next.
    static CWrittenSections* Of(const CBriefLineAllocator& document);

    /// How many of the host's first sections the primary sections, taken up to the last page, would write again as
    /// they stand; `firstPrimary` is the primary section that the first of the others comes from.
    int CountUnchanged(const CBriefLineAllocator& document, std::span<CDocumentPrimarySection* const> primarySections,
                       int lastPage, int& firstPrimary) const;
    /// Binds the reference names of the footnotes of the first sections again, as writing them would, so that a name
    /// that a later section binds too ends with the same footnote. Only the names that the sections after them bound
    /// can be bound elsewhere; each goes back to the last of the first sections' footnotes that bears it.
    void BindFootnoteNames(int count, TextLayout::IDocumentStructure& structure) const;
    /// Forgets the sections from that index on, which the host removes.
    void RemoveFrom(int index);
    /// The section has just been written as the host's next one. `reopenedPage` is opened again after the write-out,
    /// so that a section on it may change later.
    void Add(const COutDocumentSection& section, TextLayout::IDocumentSection& hostSection, int reopenedPage);

private:
    struct CEntry {
        Tsl::CPtr<TextLayout::IDocumentSection> hostSection;
        CDocumentPrimarySection primary;
        /// The page sections taken, in order.
        Tsl::CObjectArray<TextLayout::IPageSection> pageSections;
        /// The identifier of the first part of each footnote, in the host section's order.
        Tsl::CArray<Tsl::CGuid> footnoteIds;
        /// No page of the section was loaded, or was about to be, when it was written.
        bool isSettled = false;
    };

    /// A footnote of a section that bears a reference name.
    struct CNameBearer {
        int entry = 0;
        TextLayout::IDocumentFootnote* footnote = nullptr;
    };

    Tsl::CPointerArray<CEntry> entries;
    /// For each reference name, the footnotes of the sections that bear it, in the order of the sections.
    std::unordered_map<std::u16string, Tsl::CArray<CNameBearer>> bearers;

    static bool IsUnchanged(const CEntry& entry, const CBriefLineAllocator& document,
                            const CDocumentPrimarySection& primary, int takenCount);
};

/// How many page sections of the primary section an output section up to the last page takes.
int CountTakenPages(const CDocumentPrimarySection& primary, int lastPage);

} // namespace Lumora
