/*
 * Walks a page's block tree from the leaves up and gives each table, raster picture and barcode an
 * element in the page's element store, under the block's id. That id links the two sides: table
 * cells find their content by it, and a later run finds pictures and barcodes to reuse. A table is
 * filled in two passes, since a cell's text may have no element yet when the table is built.
 * BuildFromContainer therefore has to run before AddBlockElements, which looks up the finished
 * tables and sets the cell contents again.
 */
#include "layout/elements/NonTextualPageElementsBuilder.h"

#include "hostapi/Page.h"
#include "hostapi/blocks/BarcodeBlock.h"
#include "hostapi/blocks/TableBlock.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextBarcode.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"
#include "hostapi/textlayout/Units.h"
#include "tessil/Registry.h"
#include "textmodel/IPreOutText.h"
#include "util/DefaultStyle.h"
#include "util/PageElements.h"

namespace Lumora {

using namespace DocumentProcessing;
using namespace TextLayout;

namespace {

// Half a point, in 1/7200 inch.
constexpr int TableBorderWidth = 50;

constexpr int MinCertainBarcodeConfidence = 50;
// Stands for a character of a barcode that could not be read.
constexpr char16_t UnreadBarcodeChar = u'^';

// In 1/7200 inch.
Tsl::CArray<int> GetGapsBetween(std::span<const int> pixelBoundaries, int resolution)
{
    // N boundaries give N - 1 gaps, and fewer than two give none. At 300 dpi, boundaries at 0, 300
    // and 450 become gaps of 7200 and 3600.
    Tsl::CArray<int> gaps;
    for (std::size_t i = 1; i < pixelBoundaries.size(); ++i) {
        gaps.Add(PixelsToUnits(pixelBoundaries[i] - pixelBoundaries[i - 1], resolution));
    }
    return gaps;
}

TableBorderKind ToBorderKind(TableBorderType type)
{
    switch (type) {
    case TableBorderType::Absent:
        return TableBorderKind::Absent;
    case TableBorderType::Invisible:
        return TableBorderKind::Invisible;
    // Borders of unknown or uncertain type are treated like printed ones.
    case TableBorderType::Unknown:
    case TableBorderType::Uncertain:
    case TableBorderType::Printed:
        return TableBorderKind::Visible;
    }
    TSL_FAIL();
}

TableBorderPattern ToBorderPattern(SeparatorStyle style)
{
    switch (style) {
    case SeparatorStyle::Unknown:
        return TableBorderPattern::Unknown;
    case SeparatorStyle::Solid:
        return TableBorderPattern::Solid;
    case SeparatorStyle::Dotted:
        return TableBorderPattern::Dotted;
    }
    TSL_FAIL();
}

// The kind comes from the table's grid, while colour and pattern come from the side of a cell, so
// even an absent border carries a colour.
CTableBorder MakeBorder(TableBorderType type, const CCellBorder& side)
{
    return {ToBorderKind(type), TableBorderWidth, side.color, ToBorderPattern(side.style)};
}

// Null for a cell without a block, and also for a block that has no element in the store so far.
IPageElement* FindContentElement(const IElementStore& store, const CTableCell& cell)
{
    return cell.block != nullptr ? store.FindElement(cell.block->GetId()) : nullptr;
}

IParagraph& AddParagraph(IText& text, IParagraphStyle* style)
{
    IParagraph& paragraph = text.AddParagraph();
    paragraph.SetStyle(style);
    return paragraph;
}

} // namespace

CNonTextualPageElementsBuilder::CNonTextualPageElementsBuilder(IPage& page, const ILumoraParams& params)
    : page(page), params(params), store(page.GetElementStore())
{
}

void CNonTextualPageElementsBuilder::BuildFromContainer(BlockList children) const
{
    for (const auto& block : children) {
        TSL_ASSERT(!block->GetId().IsNull());
        // A table looks up the elements of its cells, so those come first.
        BuildFromContainer(block->GetChildren());
        if (IPageElement* element = CreateElement(*block)) {
            element->SetRegion(block->GetRegion());
            element->SetShape(block->GetRegion());
        }
    }
}

void CNonTextualPageElementsBuilder::AddBlockElements(std::span<IPreOutText* const> texts) const
{
    for (const IPreOutText* text : texts) {
        const CTableCell* blockCell = text->GetHostCell();
        if (blockCell == nullptr) {
            continue;
        }
        TSL_ASSERT(blockCell->table != nullptr);
        const auto& table = GetPageElement<ITextTable>(store, blockCell->table->GetId());
        // The cell is looked up by its top left grid position alone; the assertion makes sure that
        // it also ends at the same row and column as the block's cell.
        ITextTableCell* cell = table.FindCell(blockCell->gridRect.top, blockCell->gridRect.left);
        TSL_ASSERT(cell != nullptr && cell->GetGridRect().BottomRight() == blockCell->gridRect.BottomRight());

        cell->SetElement(FindContentElement(store, *blockCell));
        cell->SetBackgroundColor(text->GetBackgroundColor());
    }
}

IPageElement* CNonTextualPageElementsBuilder::CreateElement(const IBlock& block) const
{
    switch (block.GetType()) {
    case BlockType::Table:
        return &BuildTable(Tsl::CheckCast<const ITableBlock>(block));
    case BlockType::RasterPicture:
        return &BuildPicture(block);
    case BlockType::Barcode:
        return &BuildBarcode(Tsl::CheckCast<const IBarcodeBlock>(block));
    // The text writers own this element, so it must not fall into the default case, which would
    // remove it.
    case BlockType::Text:
        return nullptr;
    default:
        store.RemoveElement(block.GetId());
        return nullptr;
    }
}

ITextTable& CNonTextualPageElementsBuilder::BuildTable(const ITableBlock& block) const
{
    ITextTable& table = store.CreateTable(block.GetId());
    // The grid comes first: SetTableBorders reads the numbers of rows and columns back from the
    // table.
    SetTableGrid(block, table);
    AddTableCells(block, table);
    SetTableBorders(block, table);
    return table;
}

void CNonTextualPageElementsBuilder::SetTableGrid(const ITableBlock& block, ITextTable& table) const
{
    table.SetGrid(GetGapsBetween(block.GetColumnBoundaries(), page.GetResolution()),
                  GetGapsBetween(block.GetRowBoundaries(), page.GetResolution()));
}

void CNonTextualPageElementsBuilder::AddTableCells(const ITableBlock& block, ITextTable& table) const
{
    for (const CTableCell& cell : block.GetCells()) {
        // Only content that already has an element is set here, such as a picture or an inner
        // table; AddBlockElements sets it again for the cells that have texts.
        table.AddCell(cell.gridRect).SetElement(FindContentElement(store, cell));
    }
}

// A border looks like the left or top side of the cell behind it; the last ones have no such cell.
void CNonTextualPageElementsBuilder::SetTableBorders(const ITableBlock& block, ITextTable& table)
{
    const int rowCount = table.GetRowCount();
    const int columnCount = table.GetColumnCount();
    for (int row = 0; row < rowCount; ++row) {
        // With 3 columns there are 4 boundaries in a row: 0 to 2 take the left sides of cells 0 to
        // 2, and 3 takes the right side of cell 2. The right sides of the other cells are not
        // consulted.
        for (int boundary = 0; boundary <= columnCount; ++boundary) {
            const CCellBorder& side = boundary < columnCount ? block.GetCellAt(row, boundary).leftBorder
                                                             : block.GetCellAt(row, columnCount - 1).rightBorder;
            table.SetVerticalBorder(row, boundary, MakeBorder(block.GetVerticalBorder(row, boundary), side));
        }
    }
    for (int boundary = 0; boundary <= rowCount; ++boundary) {
        for (int column = 0; column < columnCount; ++column) {
            const CCellBorder& side = boundary < rowCount ? block.GetCellAt(boundary, column).topBorder
                                                          : block.GetCellAt(rowCount - 1, column).bottomBorder;
            table.SetHorizontalBorder(boundary, column, MakeBorder(block.GetHorizontalBorder(boundary, column), side));
        }
    }
}

ITextPicture& CNonTextualPageElementsBuilder::BuildPicture(const IBlock& block) const
{
    // The cast also gives null when the id belongs to an element of another kind, and a new
    // picture is then created.
    auto* existing = dynamic_cast<ITextPicture*>(store.FindElement(block.GetId()));
    ITextPicture& picture = existing != nullptr ? *existing : store.CreatePicture(block.GetId());
    // A reused picture may still hold the contents of an earlier run.
    picture.Reset();
    picture.SetBackgroundColor(block.GetBackgroundColor());
    return picture;
}

ITextBarcode& CNonTextualPageElementsBuilder::BuildBarcode(const IBarcodeBlock& block) const
{
    auto* existing = dynamic_cast<ITextBarcode*>(store.FindElement(block.GetId()));
    ITextBarcode& barcode = existing != nullptr ? *existing : store.CreateBarcode(block.GetId());
    WriteBarcodeText(block, barcode);
    return barcode;
}

void CNonTextualPageElementsBuilder::WriteBarcodeText(const IBarcodeBlock& block, ITextBarcode& barcode) const
{
    IParagraphStyle* style = FindDefaultStyle(params, store);
    // One object serves all characters, so both flags are set or cleared anew for each of them.
    const auto charParams = Tsl::CreateObject<ICharParams>(ICharParams::ClassName);
    charParams->SetStyle(style);

    IText& text = barcode.GetText();
    text.Clear();
    // Even a barcode without characters gets one paragraph, closed by the mark at the end.
    IParagraph* paragraph = &AddParagraph(text, style);
    for (const CBarcodeChar& decoded : block.GetDecodedChars()) {
        charParams->SetFlags(CharFlag::Uncertain, decoded.confidence < MinCertainBarcodeConfidence);
        charParams->SetFlags(CharFlag::Binary, decoded.isBinary);
        const int end = paragraph->GetLength();
        // The mark ends the current paragraph and opens another. The codes A, 0, mark, B thus give
        // two paragraphs, "A^" and "B", and a mark at the very end leaves an empty last one.
        if (decoded.code == ParagraphMarkChar) {
            paragraph->InsertParagraphMark(end, *charParams);
            paragraph = &AddParagraph(text, style);
        } else if (decoded.code == TabChar) {
            paragraph->InsertTab(end, NoTabOffset, *charParams);
        } else {
            paragraph->InsertChar(end, decoded.code != 0 ? decoded.code : UnreadBarcodeChar, *charParams);
        }
    }

    // The closing mark stands for no decoded character, so it must not inherit the flags of the
    // last one.
    charParams->Reset();
    charParams->SetStyle(style);
    paragraph->InsertParagraphMark(paragraph->GetLength(), *charParams);
}

} // namespace Lumora
