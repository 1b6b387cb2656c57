#pragma once

#include "host/objects/blocks/Block.h"
#include "hostapi/blocks/TableBlock.h"

#include <vector>

namespace Host {

/// A cell that a table is to have.
struct CCellContent {
    /// In columns and rows; right and bottom are the first column and row beyond the cell.
    Tsl::CRect gridRect;
    /// May be null. A block whose region is empty gets the cell's rectangle.
    Tsl::CPtr<DocumentProcessing::IBlock> block;
};

class CTableBlock final : public CBlock<DocumentProcessing::ITableBlock, DocumentProcessing::BlockType::Table> {
public:
    using CTableCell = DocumentProcessing::CTableCell;
    using TableBorderType = DocumentProcessing::TableBorderType;

    /// Takes the grid lines in image pixels, the outer ones included. The given cells must lie in the grid and not
    /// overlap; every square that they leave becomes a cell with an empty text block. Cells are kept row by row.
    CTableBlock(std::vector<int> columnLines, std::vector<int> rowLines, const std::vector<CCellContent>& contents,
                TableBorderType borders = TableBorderType::Printed);
    CTableBlock(const CTableBlock&) = delete;
    CTableBlock& operator=(const CTableBlock&) = delete;

    int GetColumnCount() const override { return static_cast<int>(columnBoundaries.size()) - 1; }
    int GetRowCount() const override { return static_cast<int>(rowBoundaries.size()) - 1; }
    std::span<const int> GetColumnBoundaries() const override { return columnBoundaries; }
    std::span<const int> GetRowBoundaries() const override { return rowBoundaries; }
    std::span<const CTableCell> GetCells() const override { return cells; }
    const CTableCell& GetCellAt(int row, int column) const override { return cells[CellIndexAt(row, column)]; }
    TableBorderType GetVerticalBorder(int row, int columnBoundary) const override;
    TableBorderType GetHorizontalBorder(int rowBoundary, int column) const override;

    /// For setting the look of a cell's sides.
    CTableCell& CellAt(int row, int column) { return cells[CellIndexAt(row, column)]; }

private:
    int SquareIndex(int row, int column) const;
    int CellIndexAt(int row, int column) const { return cellOfSquare[SquareIndex(row, column)]; }
    void AddCell(const CCellContent& content);

    std::vector<int> columnBoundaries;
    std::vector<int> rowBoundaries;
    /// Of every stretch of a grid line that parts two cells or bounds the table.
    TableBorderType borderType;
    std::vector<CTableCell> cells;
    std::vector<int> cellOfSquare;
};

} // namespace Host
