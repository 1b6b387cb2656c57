#pragma once

#include "fontstyles/text/FSText.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Array.h"
#include "tessil/PointerArray.h"

namespace TextLayout {
class IDocumentStructure;
} // namespace TextLayout

namespace Lumora {

class CBriefPage;

/// The font-style texts of the pages that are clustered together: an entry for every page of the document, built
/// for the pages of this batch only, the lines of the built entries numbered in the order of building, and the PDF
/// font styles that the lines' runs refer to. It owns the texts and the styles.
class CFSTextsBatch {
public:
    /// One unbuilt entry for each page of the document, in page order.
    explicit CFSTextsBatch(TextLayout::IDocumentStructure& document);
    CFSTextsBatch(const CFSTextsBatch&) = delete;
    CFSTextsBatch& operator=(const CFSTextsBatch&) = delete;

    /// Builds the entry of a page whose texts are attached, and numbers its lines after those built before.
    void AddPage(const CBriefPage& page);
    int CountBuiltEntries() const;

    std::span<CFSText* const> Entries() const { return entries.Span(); }
    CFSText& GetEntry(int pageIndex) const { return *entries[pageIndex]; }
    /// The entry of the host's page identifier; null when no page has it.
    CFSText* FindEntryByPageValue(int pageValue) const;
    std::span<CFSLine* const> Lines() const { return lines.Span(); }
    const Tsl::CPointerArray<CFSPdfFontStyle>& PdfFontStyles() const { return pdfFontStyles; }
    Tsl::CPointerArray<CFSPdfFontStyle>& PdfFontStyles() { return pdfFontStyles; }

private:
    Tsl::CPointerArray<CFSText> entries;
    Tsl::CArray<CFSLine*> lines;
    Tsl::CPointerArray<CFSPdfFontStyle> pdfFontStyles;
};

} // namespace Lumora
