#pragma once

#include "paragraphs/stream/TextStreamItem.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"

#include <span>

namespace TextLayout {
class IElementStream;
class IPageElement;
class IPageSection;
class IPageStructure;
class ITextTable;
} // namespace TextLayout

namespace Lumora {

class CBriefPage;
class CSectionContinuations;

/// Turns the structure that the output wrote into a loaded page into the page's text stream: an item for each
/// column of every section, each frame, each footnote and each page container, with items for the cells of the
/// tables they hold before them. The frames over a column are then made known to the column's paragraphs. The
/// caller owns the items.
class CTextStreamItemsCollector {
public:
    /// `continuations` are those of the host document's sections as the output wrote them for the chunk.
    CTextStreamItemsCollector(const CBriefPage& page, const CSectionContinuations& continuations,
                              Tsl::CPointerArray<CTextStreamItem>& items);

    void Collect();

private:
    const CBriefPage& page;
    const CSectionContinuations& continuations;
    const TextLayout::IPageStructure& hostPage;
    /// The page's content, whose corner is the origin of the items' frames; in 1/7200 inch on the image.
    Tsl::CRect pageRect;
    Tsl::CPointerArray<CTextStreamItem>& items;

    void CollectColumnItems(const TextLayout::IPageSection& section);
    void CollectColumnParagraphs(const TextLayout::IElementStream& stream, CTextStreamItem& item) const;
    void CollectFrameItems(const TextLayout::IPageSection& section);
    void CollectFootnoteItems(const TextLayout::IPageSection& section);
    void CollectContainerItems();
    /// Items for the cells of the tables of the list.
    void CollectNestedItems(const TextLayout::IElementStream& stream);
    void CollectCellItems(const TextLayout::ITextTable& table);
    /// The first in its section of a page that opens its document section, where the space above it counts.
    bool IsSpaceBeforeFromTop(const TextLayout::IPageSection& section) const;
    Tsl::CRect GetColumnRect(const TextLayout::IPageSection& section, int column) const;
    /// In 1/7200 inch from the corner of the page's content.
    Tsl::CRect GetElementRect(const TextLayout::IPageElement& element) const;
};

} // namespace Lumora
