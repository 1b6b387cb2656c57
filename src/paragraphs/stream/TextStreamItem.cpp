/*
 * Gathers the paragraphs of a stream, of a single element or of several joined items, together
 * with their rectangle in a frame turned to the direction of the text. The converters between page
 * and text are set up from the orientation first, as the rectangle is computed with them, and
 * paragraphs are added last. The item owns its paragraphs, and each belongs to the item it was
 * made for, which is why joining copies them. The pixel conversions combine the page's resolution,
 * its corner and the turn.
 */
#include "paragraphs/stream/TextStreamItem.h"

#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"
#include "util/RectScaling.h"

#include <algorithm>

namespace Lumora {

CTextStreamItem::CTextStreamItem(const CBriefPage& page, const Tsl::CRect& pageRect, const Tsl::CRect& rect,
                                 const TextLayout::IElementStream& stream, const CPlace& place)
    : CTextStreamItem(page, pageRect, rect, stream.GetOrientation(), place)
{
    for (const Tsl::CPtr<TextLayout::IPageElement>& element : stream.GetElements()) {
        AddElementParagraphs(*element);
    }
}

CTextStreamItem::CTextStreamItem(const CBriefPage& page, const Tsl::CRect& pageRect, const Tsl::CRect& rect,
                                 TextLayout::IPageElement& element, const CPlace& place)
    : page(page), pageRect(pageRect), place(place)
{
    const auto* text = dynamic_cast<const TextLayout::IText*>(&element);
    // Only text knows its orientation; any other element gets the default one.
    InitConverters(text != nullptr ? text->GetRecognizedText().GetProperties().orientation
                                   : DocumentProcessing::CTextOrientation{});
    // The parameter hides the member of the same name. It is turned but not offset by the corner
    // of the page, so it is taken as relative to that corner.
    this->rect = imageToText.ConvertRect(rect);
    AddElementParagraphs(element);
}

CTextStreamItem::CTextStreamItem(const CBriefPage& page, const Tsl::CRect& pageRect, const Tsl::CRect& rect,
                                 const DocumentProcessing::CTextOrientation& orientation, const CPlace& place)
    : page(page), pageRect(pageRect), place(place)
{
    InitConverters(orientation);
    this->rect = imageToText.ConvertRect(rect);
}

CTextStreamItem::CTextStreamItem(std::span<const CTextStreamItem* const> items)
    : page(items.front()->page),
      pageRect(items.front()->pageRect),
      imageToText(items.front()->imageToText),
      textToImage(items.front()->textToImage),
      rect(items.front()->rect),
      place(items.front()->place)
{
    place.isSpaceBeforeFromTop = false;
    Tsl::CArray<const CTextStreamItem*> sorted;
    for (const CTextStreamItem* item : items) {
        sorted.Add(item);
    }
    // The items may come in any order; sorting by their tops makes the paragraphs of the joined
    // item run down the page.
    Tsl::QuickSort(sorted, [](const CTextStreamItem* first, const CTextStreamItem* second) {
        return first->rect.top < second->rect.top;
    });
    for (const CTextStreamItem* item : sorted) {
        // The rectangle compared here is already the union of the items so far. As they share
        // their left and right sides, the union grows in height only and the comparison stays
        // valid.
        TSL_ASSERT(CanJoin(*item));
        rect = rect.Union(item->rect);
        for (const CTextStreamParagraph* paragraph : item->paragraphs) {
            // A copy made for this item, since InsertParagraph insists that a paragraph refers to
            // the item that holds it.
            AddParagraph(Tsl::MakeOwner<CTextStreamParagraph>(*this, *paragraph));
        }
    }
}

void CTextStreamItem::InitConverters(const DocumentProcessing::CTextOrientation& orientation)
{
    // Both converters take the size of the page before the turn, so that one undoes the other.
    const Tsl::CSize frame{pageRect.Width(), pageRect.Height()};
    imageToText = CCoordsConverter::InitFromOrientation(orientation, Conversion::ImageToText, frame);
    textToImage = CCoordsConverter::InitFromOrientation(orientation, Conversion::TextToImage, frame);
}

void CTextStreamItem::AddElementParagraphs(TextLayout::IPageElement& element)
{
    // Text is split into its paragraphs, while any other element stands as one paragraph, which
    // keeps its place in the order of the stream.
    if (auto* text = dynamic_cast<TextLayout::IText*>(&element)) {
        for (int index = 0; index < text->GetParagraphCount(); ++index) {
            AddParagraph(Tsl::MakeOwner<CTextStreamParagraph>(*this, &text->GetParagraph(index),
                                                              CTextStreamParagraph::NoColumn));
        }
        return;
    }
    AddParagraph(Tsl::MakeOwner<CTextStreamParagraph>(*this, &element));
}

void CTextStreamItem::AddParagraph(Tsl::CPtrOwner<CTextStreamParagraph> paragraph)
{
    InsertParagraph(paragraphs.Size(), std::move(paragraph));
}

void CTextStreamItem::InsertParagraph(int index, Tsl::CPtrOwner<CTextStreamParagraph> paragraph)
{
    TSL_ASSERT(paragraph != nullptr && &paragraph->GetItem() == this);
    paragraphs.InsertAt(std::move(paragraph), index);
}

Tsl::CRect CTextStreamItem::PixelRectToItem(const Tsl::CRect& pixels) const
{
    Tsl::CRect units = ScaleRectTo7200(pixels, page.GetResolution());
    // The corner is taken off before the turn because the converter's frame starts at zero. At 300
    // dpi, x = 300 becomes 7200, and with the page's left at 1200 it becomes 6000.
    // ItemRectToPixels goes through the same steps backwards.
    units.Offset(-pageRect.left, -pageRect.top);
    return imageToText.ConvertRect(units);
}

Tsl::CRect CTextStreamItem::ItemRectToPixels(const Tsl::CRect& units) const
{
    Tsl::CRect result = textToImage.ConvertRect(units);
    result.Offset(pageRect.left, pageRect.top);
    const int resolution = page.GetResolution();
    const auto toPixels = [resolution](int value) { return Tsl::MulDiv(value, resolution, TextLayout::UnitsPerInch); };
    return {toPixels(result.left), toPixels(result.top), toPixels(result.right), toPixels(result.bottom)};
}

// A position across the lines keeps its sense under a turn: only the corner that it is measured from changes.
int CTextStreamItem::PixelYToItem(int y) const
{
    // Zero is passed through as it is, without the offset of the page.
    if (y == 0) {
        return 0;
    }
    const int units = TextLayout::PixelsToUnits(y, page.GetResolution());
    // Under a quarter turn the lines advance along the page's horizontal axis, so its left side
    // takes the place of its top. With 7200 units and a top of 1200, an unturned page gives 6000
    // and a half turn 8400.
    switch (imageToText.GetRotation()) {
    case DocumentProcessing::Rotation::None:
        return units - pageRect.top;
    case DocumentProcessing::Rotation::CounterClockwise:
        return units + pageRect.left;
    case DocumentProcessing::Rotation::Clockwise:
        return units - pageRect.left;
    case DocumentProcessing::Rotation::HalfTurn:
        return units + pageRect.top;
    case DocumentProcessing::Rotation::Unknown:
        break;
    }
    TSL_ASSERT(false);
    return units;
}

bool CTextStreamItem::IsInSingleColumnFlow() const
{
    // The section is needed only for an item that has a column, so this test must come before the
    // section is used.
    if (place.column == NoColumn) {
        return false;
    }
    TSL_ASSERT(place.section != nullptr && !place.section->GetColumns().empty());
    return place.section->GetColumns().size() == 1;
}

bool CTextStreamItem::CanJoin(const CTextStreamItem& other) const
{
    // The page must be the same object, not merely an equal one. The sides must match exactly,
    // without tolerance, while top and bottom are free to differ, since items are joined one below
    // another.
    return &page == &other.page && pageRect == other.pageRect &&
           imageToText.GetRotation() == other.imageToText.GetRotation() &&
           imageToText.IsMirrored() == other.imageToText.IsMirrored() && rect.left == other.rect.left &&
           rect.right == other.rect.right && place.section == other.place.section &&
           place.column == other.place.column && place.isTableCell == other.place.isTableCell;
}

} // namespace Lumora
