/*
 * Walks a loaded page's host structure and appends stream items to the caller's array, section by
 * section and then the page containers. Each stream is first searched for tables, so the items of
 * their cells come before the item of the column, frame, footnote or container that holds them.
 * Frames, footnotes, containers and cells take their paragraphs from their content when they are
 * built, whereas columns start empty, are filled run by run and then go through the obstacles
 * step. All rectangles end up in 1/7200 inch from the corner of the page's content.
 */
#include "paragraphs/stream/TextStreamItemsCollector.h"

#include "hostapi/image/Region.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/stream/ParagraphObstaclesProcessor.h"
#include "paragraphs/stream/SectionContinuations.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"

namespace Lumora {

namespace {

// Makes FindRunEnd stop only where the column changes, so that a paragraph is scanned by runs and
// not by characters.
const TextLayout::CCharParamsMask ColumnMask{.fields = TextLayout::CharField::Column};

} // namespace

// Members are initialised in the order of their declaration, so `hostPage` must stay declared
// before `pageRect`, which is read from it.
CTextStreamItemsCollector::CTextStreamItemsCollector(const CBriefPage& page, const CSectionContinuations& continuations,
                                                     Tsl::CPointerArray<CTextStreamItem>& items)
    : page(page),
      continuations(continuations),
      hostPage(page.GetHostPageInfo()),
      pageRect(hostPage.GetContentRect()),
      items(items)
{
}

// Appends without clearing the array first, so items that it already holds stay in front.
void CTextStreamItemsCollector::Collect()
{
    for (const Tsl::CPtr<TextLayout::IPageSection>& section : hostPage.GetSections()) {
        CollectColumnItems(*section);
        CollectFrameItems(*section);
        CollectFootnoteItems(*section);
    }
    CollectContainerItems();
}

// A section without columns has no flow of its own; it holds frames or footnotes alone.
void CTextStreamItemsCollector::CollectColumnItems(const TextLayout::IPageSection& section)
{
    const int columnCount = static_cast<int>(section.GetColumns().size());
    if (columnCount == 0) {
        return;
    }
    const TextLayout::IElementStream& stream = section.GetColumnStream();
    // Runs once, before the loop, as the columns share one stream; inside the loop each cell would
    // be added once per column.
    CollectNestedItems(stream);
    const bool isSpaceBeforeFromTop = IsSpaceBeforeFromTop(section);
    for (int column = 0; column < columnCount; ++column) {
        const CTextStreamItem::CPlace place{&section, column, false, isSpaceBeforeFromTop};
        // The item enters the array before it is filled, because its paragraphs keep a pointer to
        // it. It gets only the stream's orientation; the constructor that takes the stream would
        // give it the paragraphs of every column.
        CTextStreamItem& item = *items.Add(Tsl::MakeOwner<CTextStreamItem>(
            page, pageRect, GetColumnRect(section, column), stream.GetOrientation(), place));
        CollectColumnParagraphs(stream, item);
        CParagraphObstaclesProcessor(section, item).Process();
    }
}

// A paragraph that runs on into the next column stands in both, with the lines of each.
void CTextStreamItemsCollector::CollectColumnParagraphs(const TextLayout::IElementStream& stream,
                                                        CTextStreamItem& item) const
{
    const int column = item.GetColumnIndex();
    for (const Tsl::CPtr<TextLayout::IPageElement>& element : stream.GetElements()) {
        if (element == nullptr) {
            continue;
        }
        auto* text = dynamic_cast<TextLayout::IText*>(element.Get());
        if (text == nullptr) {
            // A table or picture belongs to one column as a whole, while a text element is shared
            // out by the columns of its characters.
            if (element->GetColumn() == column) {
                item.AddParagraph(Tsl::MakeOwner<CTextStreamParagraph>(item, element.Get()));
            }
            continue;
        }
        for (int index = 0; index < text->GetParagraphCount(); ++index) {
            TextLayout::IParagraph& paragraph = text->GetParagraph(index);
            // Looks at the first character of each column run. With characters 0 to 79 in column 0
            // and 80 to 119 in column 1, the search for column 1 tests positions 0 and 80. A
            // paragraph that has nothing but its mark enters no column.
            for (int position = 0; position < paragraph.GetLengthWithoutMark();
                 position = paragraph.FindRunEnd(position, ColumnMask)) {
                if (paragraph.GetColumn(position) == column) {
                    item.AddParagraph(Tsl::MakeOwner<CTextStreamParagraph>(item, &paragraph, column));
                    // One entry per column is enough, since the paragraph's constructor gathers
                    // all its lines in that column by itself.
                    break;
                }
            }
        }
    }
}

void CTextStreamItemsCollector::CollectFrameItems(const TextLayout::IPageSection& section)
{
    for (const Tsl::CPtr<TextLayout::IPageFrameGroup>& group : section.GetFrameGroups()) {
        const Tsl::CPoint origin = group->GetRegion().GetBoundingRect().TopLeft();
        for (const Tsl::CPtr<TextLayout::IPageFrame>& frame : group->GetFrames()) {
            Tsl::CRect rect = frame->GetRegion().GetBoundingRect();
            // A frame's region is counted from the corner of its group: with the group at 1000 and
            // the frame at 300, the item's left side is 1300.
            rect.Offset(origin);
            CollectNestedItems(frame->GetStream());
            items.Add(Tsl::MakeOwner<CTextStreamItem>(
                page, pageRect, rect, frame->GetStream(),
                CTextStreamItem::CPlace{&section, CTextStreamItem::NoColumn, false, true}));
        }
    }
}

void CTextStreamItemsCollector::CollectFootnoteItems(const TextLayout::IPageSection& section)
{
    for (const Tsl::CPtr<TextLayout::IPageFootnote>& footnote : section.GetFootnotes()) {
        const TextLayout::CColumnBounds& bounds = footnote->GetPlacement().bounds;
        // The placement is used for the sides only; from top to bottom the item spans the whole
        // content, whose corner is the origin.
        const Tsl::CRect rect(bounds.left, 0, bounds.right, pageRect.Height());
        CollectNestedItems(footnote->GetStream());
        items.Add(Tsl::MakeOwner<CTextStreamItem>(
            page, pageRect, rect, footnote->GetStream(),
            CTextStreamItem::CPlace{&section, CTextStreamItem::NoColumn, false, false}));
    }
}

void CTextStreamItemsCollector::CollectContainerItems()
{
    for (const Tsl::CPtr<TextLayout::IPageContainer>& container : hostPage.GetContainers()) {
        TSL_ASSERT(container != nullptr);
        CollectNestedItems(container->GetStream());
        items.Add(Tsl::MakeOwner<CTextStreamItem>(page, pageRect, container->GetRect(), container->GetStream(),
                                                  CTextStreamItem::CPlace{}));
    }
}

void CTextStreamItemsCollector::CollectNestedItems(const TextLayout::IElementStream& stream)
{
    for (const Tsl::CPtr<TextLayout::IPageElement>& element : stream.GetElements()) {
        // The cast gives null for a null element too, so no separate check is needed here.
        if (const auto* table = dynamic_cast<const TextLayout::ITextTable*>(element.Get())) {
            CollectCellItems(*table);
        }
    }
}

// A cell's rectangle is its part of the table's grid, from the table's corner.
void CTextStreamItemsCollector::CollectCellItems(const TextLayout::ITextTable& table)
{
    const Tsl::CRect tableRect = GetElementRect(table);
    const auto boundary = [](std::span<const int> sizes, int count) {
        int position = 0;
        for (int index = 0; index < count; ++index) {
            position += sizes[index];
        }
        return position;
    };
    for (const Tsl::CPtr<TextLayout::ITextTableCell>& cell : table.GetCells()) {
        TextLayout::IPageElement* content = cell->GetElement();
        if (content == nullptr) {
            continue;
        }
        const Tsl::CRect grid = cell->GetGridRect();
        Tsl::CRect rect(boundary(table.GetColumnWidths(), grid.left), boundary(table.GetRowHeights(), grid.top),
                        boundary(table.GetColumnWidths(), grid.right), boundary(table.GetRowHeights(), grid.bottom));
        rect.Offset(tableRect.TopLeft());
        // The text of a cell starts at its top, unless the host centres or lowers it.
        const bool isSpaceBeforeFromTop = cell->GetVerticalAlignment() == TextLayout::VerticalAlignment::Top;
        items.Add(Tsl::MakeOwner<CTextStreamItem>(
            page, pageRect, rect, *content,
            CTextStreamItem::CPlace{nullptr, CTextStreamItem::NoColumn, true, isSpaceBeforeFromTop}));
    }
}

// True only for a lone column without space above or frames in its section, at the top of a page
// that does not continue a section. The continuations are asked last, when the section itself has
// passed.
bool CTextStreamItemsCollector::IsSpaceBeforeFromTop(const TextLayout::IPageSection& section) const
{
    const TextLayout::CPageSectionProperties& properties = section.GetProperties();
    if (!properties.isFirstOnPage || section.GetColumns().size() != 1 || properties.spaceAbove != 0 ||
        !section.GetFrameGroups().empty()) {
        return false;
    }
    return !continuations.IsContinued(page.GetPageIndex());
}

Tsl::CRect CTextStreamItemsCollector::GetColumnRect(const TextLayout::IPageSection& section, int column) const
{
    Tsl::CRect rect = section.GetRect();
    if (rect.IsEmpty()) {
        // With the page's rectangle as a substitute, the column spans the full height of the
        // content after the shift below.
        rect = pageRect;
    }
    const std::span<const Tsl::CRect> columns = section.GetColumns();
    TSL_ASSERT(column >= 0 && column < static_cast<int>(columns.size()));
    // The shift must come before the sides are set, because the column's sides already count from
    // the content's corner. With the content at 720, a section top of 2000 becomes 1280, while a
    // column's left side of 0 stays 0.
    rect.Offset(-pageRect.left, -pageRect.top);
    rect.left = columns[column].left;
    rect.right = columns[column].right;
    return rect;
}

Tsl::CRect CTextStreamItemsCollector::GetElementRect(const TextLayout::IPageElement& element) const
{
    const Tsl::CRect pixels = element.GetRegion().GetBoundingRect();
    const int resolution = page.GetResolution();
    // Scaling comes before the shift, since `pageRect` is in 1/7200 inch already. At 300 pixels
    // per inch, pixel 150 becomes 3600, and with the content at 720 the result is 2880.
    const auto toUnits = [resolution](int value) { return Tsl::MulDiv(value, TextLayout::UnitsPerInch, resolution); };
    Tsl::CRect rect(toUnits(pixels.left), toUnits(pixels.top), toUnits(pixels.right), toUnits(pixels.bottom));
    rect.Offset(-pageRect.left, -pageRect.top);
    return rect;
}

} // namespace Lumora
