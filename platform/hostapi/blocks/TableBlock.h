#pragma once

#include "hostapi/blocks/Block.h"
#include "hostapi/blocks/SeparatorBlock.h"
#include "tessil/Geometry.h"

#include <span>

namespace DocumentProcessing {

class ITableBlock;

/// What the host saw on the stretch of a grid line beside one square of the grid.
enum class TableBorderType {
    Unknown = -1,
    /// The stretch lies inside a merged cell.
    Absent,
    /// Cells are parted here, perhaps by a printed rule.
    Uncertain,
    /// Cells are parted here by white space alone.
    Invisible,
    Printed
};

/// The look of one side of a cell.
struct CCellBorder {
    Image::CColor color;
    SeparatorStyle style = SeparatorStyle::Unknown;
};

/// A cell of a table block, which owns it and keeps it at one address.
struct CTableCell {
    /// Never null.
    const ITableBlock* table = nullptr;
    /// In columns and rows; right and bottom are the first column and row beyond the cell.
    Tsl::CRect gridRect;
    /// In image pixels.
    Tsl::CRect imageRect;
    /// What the cell holds; may be null.
    IBlock* block = nullptr;
    CCellBorder leftBorder;
    CCellBorder topBorder;
    CCellBorder rightBorder;
    CCellBorder bottomBorder;
};

/// A grid that cells cover without gaps or overlaps.
class ITableBlock : public IBlock {
public:
    virtual int GetColumnCount() const = 0;
    virtual int GetRowCount() const = 0;
    /// The grid lines in image pixels, ascending: one more than there are columns or rows.
    virtual std::span<const int> GetColumnBoundaries() const = 0;
    virtual std::span<const int> GetRowBoundaries() const = 0;

    virtual std::span<const CTableCell> GetCells() const = 0;
    /// The cell that covers a square of the grid.
    virtual const CTableCell& GetCellAt(int row, int column) const = 0;

    virtual TableBorderType GetVerticalBorder(int row, int columnBoundary) const = 0;
    virtual TableBorderType GetHorizontalBorder(int rowBoundary, int column) const = 0;
};

} // namespace DocumentProcessing
