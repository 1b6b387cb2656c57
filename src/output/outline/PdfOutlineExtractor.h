#pragma once

#include "lumora/LumoraParams.h"
#include "pagemodel/results/PdfOutline.h"

namespace TextLayout {
class IPdfOutline;
class IPdfOutlineItem;
} // namespace TextLayout

namespace Lumora {

class CBriefLineAllocator;

/// Turns the outline of the PDF files that the pages come from into one list of items for each page of the batch,
/// each item matched to the lines that carry its title. Analysed pages keep their items in their storages; the
/// others take them from there. How far the outline is trusted follows the processing mode.
class CPdfOutlineExtractor {
public:
    CPdfOutlineExtractor(CBriefLineAllocator& document, PdfOutlineProcessingMode mode);

    /// One list for each page of the document, in page order.
    CPdfOutlineItemLists ExtractHeadingHypotheses();

    /// The destination on the page image, in pixels from its top left corner.
    static Tsl::CPoint ConvertDestination(const TextLayout::IPdfOutlineItem& item, int resolution, int pageHeight);

private:
    // The pages of one file, by their index in it.
    struct CSource {
        const TextLayout::IPdfOutline* outline = nullptr;
        Tsl::CArray<CPdfOutlineItemList*> lists;
        Tsl::CArray<std::pair<int, CPdfOutlineItemList*>> listBySourcePage;
    };

    CBriefLineAllocator& document;
    PdfOutlineProcessingMode mode;
    CPdfOutlineItemLists lists;
    Tsl::CArray<CSource> sources;

    void CollectOutlineSources();
    void AddOutlineItems(const CSource& source, const TextLayout::IPdfOutlineItem& parent);
    void ApplyProcessingMode();
    void ApplyToSource(const CSource& source) const;
    void ApplyToSourceless(CPdfOutlineItemList& list) const;
    void DropItems(CPdfOutlineItemList& list) const;
};

/// Finds the lines of an outline item's page that carry its title, and how well they match it.
void MatchOutlineItem(CPdfOutlineItem& item, const CBriefPage& page);

} // namespace Lumora
