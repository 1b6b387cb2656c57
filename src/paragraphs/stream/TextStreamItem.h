#pragma once

#include "hostapi/blocks/Orientation.h"
#include "paragraphs/stream/TextStreamParagraph.h"
#include "tessil/Geometry.h"
#include "tessil/PointerArray.h"
#include "textmodel/CoordsConverter.h"

#include <span>

namespace TextLayout {
class IElementStream;
class IPageElement;
class IPageSection;
} // namespace TextLayout

namespace Lumora {

class CBriefPage;

/// One container of a page's text stream, in which paragraphs, tables and pictures follow each other downwards: a
/// column of a section, a frame, a footnote, a table cell or a page container. Its geometry is in 1/7200 inch in its
/// own upright frame, whose origin is the top left corner of the page's content, so that the edges and gaps of its
/// paragraphs compare whatever the page's turn. It owns its paragraphs, which refer to the host's objects.
class CTextStreamItem {
public:
    /// Where the item stands in the page's structure.
    struct CPlace {
        /// The section of a column, a frame or a footnote; null for other items.
        const TextLayout::IPageSection* section = nullptr;
        int column = NoColumn;
        bool isTableCell = false;
        /// The space before the first paragraph is measured from the item's top.
        bool isSpaceBeforeFromTop = false;
    };
    static constexpr int NoColumn = CTextStreamParagraph::NoColumn;

    /// The paragraphs of every element of the stream. `rect` is in 1/7200 inch from the content's corner.
    CTextStreamItem(const CBriefPage& page, const Tsl::CRect& pageRect, const Tsl::CRect& rect,
                    const TextLayout::IElementStream& stream, const CPlace& place);
    /// The paragraphs of one element.
    CTextStreamItem(const CBriefPage& page, const Tsl::CRect& pageRect, const Tsl::CRect& rect,
                    TextLayout::IPageElement& element, const CPlace& place);
    /// Without paragraphs: a column, which collects its own.
    CTextStreamItem(const CBriefPage& page, const Tsl::CRect& pageRect, const Tsl::CRect& rect,
                    const DocumentProcessing::CTextOrientation& orientation, const CPlace& place);
    /// Joins cells that stand exactly above one another into one item, from top to bottom. The copies of their
    /// paragraphs share the host objects.
    explicit CTextStreamItem(std::span<const CTextStreamItem* const> items);
    CTextStreamItem(const CTextStreamItem&) = delete;
    CTextStreamItem& operator=(const CTextStreamItem&) = delete;

    const CBriefPage& GetPage() const { return page; }
    /// Of the page's content, in 1/7200 inch on the image.
    const Tsl::CRect& GetPageRect() const { return pageRect; }
    const CCoordsConverter& GetImageToText() const { return imageToText; }
    const CCoordsConverter& GetTextToImage() const { return textToImage; }
    /// In the item's frame.
    const Tsl::CRect& GetRect() const { return rect; }
    const CPlace& GetPlace() const { return place; }
    const TextLayout::IPageSection* GetHostSection() const { return place.section; }
    int GetColumnIndex() const { return place.column; }
    bool IsTableCell() const { return place.isTableCell; }
    bool IsSpaceBeforeFromTop() const { return place.isSpaceBeforeFromTop; }
    std::span<CTextStreamParagraph* const> GetParagraphs() const { return paragraphs.Span(); }
    int GetParagraphCount() const { return paragraphs.Size(); }

    void AddElementParagraphs(TextLayout::IPageElement& element);
    /// The paragraph must point to this item.
    void AddParagraph(Tsl::CPtrOwner<CTextStreamParagraph> paragraph);
    void InsertParagraph(int index, Tsl::CPtrOwner<CTextStreamParagraph> paragraph);

    /// From page pixels to the item's frame.
    Tsl::CRect PixelRectToItem(const Tsl::CRect& rect) const;
    int PixelYToItem(int y) const;
    /// From the item's frame back to page pixels.
    Tsl::CRect ItemRectToPixels(const Tsl::CRect& rect) const;
    /// A column of a section that has one column.
    bool IsInSingleColumnFlow() const;
    /// The same page, frame, sides, section and kind: such items can be joined.
    bool CanJoin(const CTextStreamItem& other) const;

private:
    const CBriefPage& page;
    Tsl::CRect pageRect;
    CCoordsConverter imageToText;
    CCoordsConverter textToImage;
    Tsl::CRect rect;
    CPlace place;
    Tsl::CPointerArray<CTextStreamParagraph> paragraphs;

    void InitConverters(const DocumentProcessing::CTextOrientation& orientation);
};

} // namespace Lumora
