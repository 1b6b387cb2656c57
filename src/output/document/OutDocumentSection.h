#pragma once

#include "output/document/OutDocumentStream.h"
#include "pagemodel/results/DocumentPrimarySection.h"
#include "tessil/Array.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"

namespace TextLayout {
class IDocumentSection;
class IDocumentStructure;
class IPageSection;
class IPageStructure;
} // namespace TextLayout

namespace Lumora {

class CBriefPage;
class CDocumentStructureWriter;

/// A page section that an output section takes: the section of the page's host structure, which the page output
/// has written for the pages of this batch and which the host kept for the others.
struct COutPageSectionReference {
    const CBriefPage* page = nullptr;
    const TextLayout::IPageStructure* structure = nullptr;
    /// Written to as well: the section of the document's last page section keeps the document section's flags.
    TextLayout::IPageSection* section = nullptr;
};

/// One section of the host document, made from a primary section: its main text, frame groups and footnotes over
/// the pages of the batch up to its last one, and its paper.
class COutDocumentSection {
public:
    COutDocumentSection(CDocumentStructureWriter& writer, const CDocumentPrimarySection& primary);
    COutDocumentSection(const COutDocumentSection&) = delete;
    COutDocumentSection& operator=(const COutDocumentSection&) = delete;
    ~COutDocumentSection();

    /// Takes its pages; false when none of them lies in the batch.
    bool TakePages();
    void Write(TextLayout::IDocumentSection& hostSection) const;

    const CDocumentPrimarySection& Primary() const { return primary; }
    std::span<const COutPageSectionReference> PageSections() const { return pageSections.Span(); }
    std::span<COutFootnoteDocumentStream* const> Footnotes() const { return footnotes.Span(); }
    bool IsRightToLeft() const { return isRightToLeft; }
    const CColumnEntries& Columns() const { return columns; }
    const CSectionPaper& Paper() const { return paper; }
    /// The content width between the margins.
    int TextWidth() const;

private:
    CDocumentStructureWriter& writer;
    const CDocumentPrimarySection& primary;
    Tsl::CPointerArray<COutDocumentFrameGroup> frameGroups;
    Tsl::CPtrOwner<COutMainTextDocumentStream> mainText;
    Tsl::CPointerArray<COutFootnoteDocumentStream> footnotes;
    Tsl::CArray<COutPageSectionReference> pageSections;
    CSectionPaper paper;
    bool isRightToLeft = false;
    CColumnEntries columns;
    bool isFirstPage = false;
    int firstPageDistance = 0;

    COutPageSectionReference GetPageSection(const CSectionPageReference& reference) const;
    void TakePage(const COutPageSectionReference& pageSection);
    void CollectFootnotes();
    static bool ContinuesFootnote(const TextLayout::IPageFootnote& previous, const TextLayout::IPageFootnote& next,
                                  bool areDetected);
    void WriteProperties(TextLayout::IDocumentSection& hostSection) const;
    bool KeepUniformColumns() const;
    TextLayout::IPageElement* FindAnchor(const COutPageSectionReference& pageSection,
                                         const TextLayout::IPageFrameGroup& group) const;
};

} // namespace Lumora
