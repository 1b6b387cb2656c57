#pragma once

#include "pagemodel/results/HeadingHypothesis.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "pagemodel/results/PdfOutline.h"
#include "pagemodel/results/PreBodyClusterStatistics.h"
#include "pagemodel/results/TocResults.h"
#include "tessil/Array.h"
#include "textmodel/letters/PreFontSummary.h"

#include <cstdint>

namespace Tsl {
class CArchive;
}

namespace Lumora {

/// What the document operation keeps of one page between its batches and its calls, so that the page can take part in
/// an analysis without being loaded. The analyses read and write the fields directly. Colours are 32-bit host colours.
class CPagePrivateStorage {
public:
    static constexpr int NoPageId = -1;

    explicit CPagePrivateStorage(int pageId = NoPageId) : pageId(pageId) {}

    int PageId() const { return pageId; }

    /// The decided structure of the page has been written to the host.
    bool hasStructure = false;
    /// The letter sizes and thicknesses that the page's texts had when it was last loaded.
    CPreFontSummary preFontSummary;
    /// The distinct colours that the document's unification last wrote on the page: of the letters, of the elements
    /// and of the letters' backgrounds. No list holds an undefined colour.
    Tsl::CArray<std::int32_t> textColors;
    Tsl::CArray<std::int32_t> elementColors;
    Tsl::CArray<std::int32_t> backgroundColors;
    /// The text colours of the streams that are neither running titles nor footnotes.
    Tsl::CArray<std::int32_t> plainStreamTextColors;
    /// The contents entries and their targets that the page held when it was last analysed, without their lines.
    CStoredTocRecords toc;
    /// The items of the PDF outline that point at the page, as they were matched when it was last analysed.
    Tsl::CArray<CPdfOutlineItem> pdfOutline;
    /// The page's decided headings, unbound, with the index of their cluster in the batch that decided them.
    CStoredHeadings headings;
    /// The sections and columns chosen when the page was last analysed, which later batches read while the page is
    /// away; empty until then. They hold no page and no element.
    CPageStructureHypotheses structureHypotheses;
    /// The records of the page's shares of the document's body-text clusters, as the last batch that had the page
    /// loaded found them.
    Tsl::CArray<CPreBodyClusterStatistics> bodyStatistics;
    /// The number of lines of the page's text elements, which the body-text search counts while the page is loaded.
    std::uint32_t bodyTextValue = 0;

    void Serialize(Tsl::CArchive& archive);
    /// Lets every list of the record hold only what it holds. A record lives as long as the document, and most of its
    /// lists hold a few entries, or none, where a list that grew keeps room for eight.
    void DropSpareRoom();

private:
    int pageId;
};

} // namespace Lumora
