/*
 * Builds a table from its grid lines and the cells given for it, and answers which cell covers a
 * square and where borders run. The constructor walks the squares row by row and calls AddCell,
 * which enters the cell's index in cellOfSquare for every square it covers; lookups and borders
 * then read that map.
 */
#include "host/objects/blocks/TableBlock.h"

#include "host/objects/blocks/TextBlock.h"
#include "host/objects/image/Region.h"

#include <algorithm>

namespace Host {

using DocumentProcessing::TableBorderType;
using Tsl::CRect;

namespace {

// Runs for the base class, before the constructor moves the lines into the members. Two lines each
// way make at least one square.
CRect GridBounds(const std::vector<int>& columnLines, const std::vector<int>& rowLines)
{
    TSL_ASSERT(columnLines.size() >= 2 && std::ranges::is_sorted(columnLines));
    TSL_ASSERT(rowLines.size() >= 2 && std::ranges::is_sorted(rowLines));
    return {columnLines.front(), rowLines.front(), columnLines.back(), rowLines.back()};
}

} // namespace

CTableBlock::CTableBlock(std::vector<int> columnLines, std::vector<int> rowLines,
                         const std::vector<CCellContent>& contents, TableBorderType borders)
    : CBlock(GridBounds(columnLines, rowLines)),
      columnBoundaries(std::move(columnLines)),
      rowBoundaries(std::move(rowLines)),
      borderType(borders),
      cellOfSquare((columnBoundaries.size() - 1) * (rowBoundaries.size() - 1), Tsl::NotFound)
{
    std::vector<const CCellContent*> contentOfCorner(cellOfSquare.size());
    for (const CCellContent& content : contents) {
        const CCellContent*& corner = contentOfCorner[SquareIndex(content.gridRect.top, content.gridRect.left)];
        TSL_ASSERT(corner == nullptr);
        corner = &content;
    }
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int column = 0; column < GetColumnCount(); ++column) {
            // A cell's corner comes before its other squares in this walk, so a square that has
            // neither a corner nor an owner is free. In a 2 by 2 grid with one cell down the left
            // column, (0, 1) and (1, 1) get new cells and (1, 0) is passed over.
            if (const CCellContent* content = contentOfCorner[SquareIndex(row, column)]) {
                AddCell(*content);
            } else if (CellIndexAt(row, column) == Tsl::NotFound) {
                AddCell({{column, row, column + 1, row + 1}, Tsl::MakeObject<CTextBlock>()});
            }
        }
    }
}

TableBorderType CTableBlock::GetVerticalBorder(int row, int columnBoundary) const
{
    // The last boundary has no cell after it, so the cell before it is looked up and the border is
    // there in any case. Elsewhere a border runs only where a cell begins: one that covers columns
    // 0 and 1 has left 0, so boundary 1 is absent in its rows.
    const bool isLast = columnBoundary == GetColumnCount();
    const CRect& cell = GetCellAt(row, isLast ? columnBoundary - 1 : columnBoundary).gridRect;
    return isLast || cell.left == columnBoundary ? borderType : TableBorderType::Absent;
}

TableBorderType CTableBlock::GetHorizontalBorder(int rowBoundary, int column) const
{
    const bool isLast = rowBoundary == GetRowCount();
    const CRect& cell = GetCellAt(isLast ? rowBoundary - 1 : rowBoundary, column).gridRect;
    return isLast || cell.top == rowBoundary ? borderType : TableBorderType::Absent;
}

int CTableBlock::SquareIndex(int row, int column) const
{
    TSL_ASSERT(0 <= row && row < GetRowCount() && 0 <= column && column < GetColumnCount());
    return row * GetColumnCount() + column;
}

void CTableBlock::AddCell(const CCellContent& content)
{
    const CRect& grid = content.gridRect;
    TSL_ASSERT(!grid.IsEmpty());
    for (int row = grid.top; row < grid.bottom; ++row) {
        for (int column = grid.left; column < grid.right; ++column) {
            int& owner = cellOfSquare[SquareIndex(row, column)];
            TSL_ASSERT(owner == Tsl::NotFound);
            // The index that the cell gets when it is appended below.
            owner = static_cast<int>(cells.size());
        }
    }

    CTableCell& cell = cells.emplace_back();
    cell.table = this;
    cell.gridRect = grid;
    cell.imageRect = {columnBoundaries[grid.left], rowBoundaries[grid.top], columnBoundaries[grid.right],
                      rowBoundaries[grid.bottom]};
    cell.block = content.block.Get();
    if (cell.block == nullptr) {
        return;
    }
    if (cell.block->GetRegion().IsEmpty()) {
        cell.block->SetRegion(CRegion(cell.imageRect));
    }
    children.Add(content.block);
}

} // namespace Host
