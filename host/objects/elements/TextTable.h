/*
 * Declares a table element whose cells, borders and lookups share one grid of rows and columns.
 * The cell array owns the cells, while a grid of plain pointers gives the cell over a place
 * without a search. SetGrid has to run before cells or borders are set, since the grids start with
 * no places.
 */
#pragma once

#include "host/objects/elements/Captions.h"
#include "host/objects/elements/PageElement.h"
#include "hostapi/textlayout/TextTable.h"
#include "tessil/Array.h"

namespace Host {

class CTextTable : public CPageElement<TextLayout::ITextTable, TextLayout::PageElementType::Table> {
public:
    using CTableBorder = TextLayout::CTableBorder;
    using ITextTableCell = TextLayout::ITextTableCell;
    using CPageElement::CPageElement;

    void SetGrid(std::span<const int> widths, std::span<const int> heights) override;
    std::span<const int> GetColumnWidths() const override { return columnWidths.Span(); }
    std::span<const int> GetRowHeights() const override { return rowHeights.Span(); }

    ITextTableCell& AddCell(const Tsl::CRect& gridRect) override;
    std::span<const Tsl::CPtr<ITextTableCell>> GetCells() const override { return cells.Span(); }
    ITextTableCell* FindCell(int row, int column) const override;

    const CTableBorder& GetVerticalBorder(int row, int columnBoundary) const override;
    void SetVerticalBorder(int row, int columnBoundary, const CTableBorder& border) override;
    const CTableBorder& GetHorizontalBorder(int rowBoundary, int column) const override;
    void SetHorizontalBorder(int rowBoundary, int column, const CTableBorder& border) override;

    std::span<const TextLayout::CCaption> GetCaptions() const override { return captions.Get(); }
    void ClearCaptions() override { captions.Clear(); }
    TextLayout::CCaption& AddCaption(int position, TextLayout::IText& text) override
    {
        return captions.Add(position, text);
    }

    bool IsRightToLeft() const override { return isRightToLeft; }
    void SetRightToLeft(bool value) override { isRightToLeft = value; }

private:
    CCaptionList captions;
    /// A value for each place of a rectangular grid.
    template<class T>
    class CGrid {
    public:
        CGrid() = default;
        CGrid(int rows, int columns) : columnCount(columns), values(rows * columns) {}

        T& At(int row, int column) { return values[IndexOf(row, column)]; }
        const T& At(int row, int column) const { return values[IndexOf(row, column)]; }

    private:
        int IndexOf(int row, int column) const
        {
            // The column is tested first, so a grid without columns fails before the division by
            // columnCount. Column 3 in a grid of 3 columns would otherwise pass for the first
            // place of the next row.
            TSL_ASSERT(0 <= column && column < columnCount && 0 <= row && row < values.Size() / columnCount);
            // Rows follow one another: with 3 columns, row 1 and column 2 give place 5.
            return row * columnCount + column;
        }

        int columnCount = 0;
        Tsl::CArray<T> values;
    };

    // True when no cell covers a place of the rect; AddCell asserts it to keep cells from
    // overlapping.
    bool IsFree(const Tsl::CRect& gridRect) const;

    Tsl::CArray<int> columnWidths;
    Tsl::CArray<int> rowHeights;
    Tsl::CObjectArray<ITextTableCell> cells;
    // Does not own the cells, the array above does. A cell that spans several places is entered at
    // each of them.
    CGrid<ITextTableCell*> coveringCells;
    // Has one column more than the table, for the boundary after the last column.
    CGrid<CTableBorder> verticalBorders;
    CGrid<CTableBorder> horizontalBorders;
    bool isRightToLeft = false;
};

} // namespace Host
