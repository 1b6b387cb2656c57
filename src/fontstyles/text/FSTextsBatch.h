#pragma once

#include "fonts/pdf/FSSerializedPdfFontStyle.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Array.h"
#include "tessil/Map.h"
#include "tessil/PointerArray.h"

namespace TextLayout {
class IDocumentStructure;
} // namespace TextLayout

namespace Lumora {

class CBriefPage;
class CFSFontsManager;
class CFSSerializedPdfFontStylesStorage;

/// The font-style texts of the pages that are clustered together: an entry for every page of the document, built
/// for the pages of this batch only, the lines of the built entries numbered in the order of building, and the PDF
/// font styles that the lines' runs refer to: first those that the document stored of earlier batches, in their
/// order, then those that the pages of this batch bring. It owns the texts and the styles.
class CFSTextsBatch {
public:
    /// How two PDF font styles of different pages are found to be one.
    enum class PdfStyleMatch {
        /// The flags, font name, size and scaling agree.
        Basic,
        /// Every stored field agrees, as the exact PDF formatting needs.
        Exact
    };

    /// One unbuilt entry for each page of the document, in page order, and no PDF font style yet.
    explicit CFSTextsBatch(TextLayout::IDocumentStructure& document);
    /// Starts from the PDF font styles that the document stored, which keep their indexes. The fonts manager, which
    /// may be null and must outlive the batch, tells the families of the PDF fonts.
    CFSTextsBatch(TextLayout::IDocumentStructure& document,
                  const CFSSerializedPdfFontStylesStorage& storedPdfFontStyles, PdfStyleMatch pdfStyleMatch,
                  const CFSFontsManager* fontsManager = nullptr);
    CFSTextsBatch(const CFSTextsBatch&) = delete;
    CFSTextsBatch& operator=(const CFSTextsBatch&) = delete;

    /// Builds the entry of a page whose texts are attached, numbers its lines after those built before, and takes in
    /// the PDF font styles that the page operation left on the page, so that its lines refer to the batch's styles.
    void AddPage(const CBriefPage& page);
    int CountBuiltEntries() const { return builtEntryCount; }

    std::span<CFSText* const> Entries() const { return entries.Span(); }
    CFSText& GetEntry(int pageIndex) const { return *entries[pageIndex]; }
    /// The entry of the host's page identifier; null when no page has it.
    CFSText* FindEntryByPageValue(int pageValue) const;
    std::span<CFSLine* const> Lines() const { return lines.Span(); }
    const Tsl::CPointerArray<CFSPdfFontStyle>& PdfFontStyles() const { return pdfFontStyles; }
    Tsl::CPointerArray<CFSPdfFontStyle>& PdfFontStyles() { return pdfFontStyles; }
    /// The batch's PDF font styles as the document keeps them for the next batch; the spacing is not kept.
    Tsl::CPtr<CFSSerializedPdfFontStylesStorage> SavePdfFontStyles() const;

private:
    Tsl::CPointerArray<CFSText> entries;
    /// The first entry of each page identifier, since every stored cluster looks up each page that it counts.
    Tsl::CMap<int, CFSText*> entriesByPageValue;
    /// Counted as they are built, since the document asks after every page that it adds.
    int builtEntryCount = 0;
    Tsl::CArray<CFSLine*> lines;
    Tsl::CPointerArray<CFSPdfFontStyle> pdfFontStyles;
    /// The stored form of each of `pdfFontStyles`, at the same index.
    Tsl::CArray<CFSSerializedPdfFontStyle> pdfFontStyleRecords;
    PdfStyleMatch pdfStyleMatch = PdfStyleMatch::Basic;
    const CFSFontsManager* fontsManager = nullptr;

    void AddPdfFontStyle(const CFSSerializedPdfFontStyle& record);
    int FindOrAddPdfFontStyle(const CFSSerializedPdfFontStyle& record);
    void RenumberPdfStyleRuns(const CFSText& entry, const CFSSerializedPdfFontStylesStorage& pageStyles);
};

} // namespace Lumora
