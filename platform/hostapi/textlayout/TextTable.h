#pragma once

#include "hostapi/image/Color.h"
#include "hostapi/textlayout/Captions.h"
#include "hostapi/textlayout/PageElement.h"
#include "tessil/Geometry.h"

#include <span>

namespace TextLayout {

enum class TableBorderKind {
    /// The stretch lies inside a merged cell.
    Absent,
    Invisible,
    Visible
};

enum class TableBorderPattern { Unknown, Solid, Dotted };

/// The stretch of a grid line beside one square of the grid.
struct CTableBorder {
    TableBorderKind kind = TableBorderKind::Absent;
    /// In 1/7200 inch.
    int width = 0;
    Image::CColor color;
    TableBorderPattern pattern = TableBorderPattern::Unknown;

    friend bool operator==(const CTableBorder&, const CTableBorder&) = default;
};

enum class VerticalAlignment { Top, Center, Bottom };

/// A cell of a table, which owns it.
class ITextTableCell : public virtual Tsl::IObject {
public:
    /// In columns and rows; right and bottom are the first column and row beyond the cell.
    virtual Tsl::CRect GetGridRect() const = 0;

    /// What the cell holds; may be null. The element stays in the store as well.
    virtual IPageElement* GetElement() const = 0;
    virtual void SetElement(IPageElement* element) = 0;

    virtual Image::CColor GetBackgroundColor() const = 0;
    virtual void SetBackgroundColor(Image::CColor color) = 0;
    virtual VerticalAlignment GetVerticalAlignment() const = 0;
    virtual void SetVerticalAlignment(VerticalAlignment alignment) = 0;
};

/// A table of the document. Columns are numbered from the left, in a right-to-left table too.
/// A place outside the grid is an internal error.
class ITextTable : public IPageElement, public ICaptionContainer {
public:
    /// Starts the table anew, without cells or borders. The sizes are in 1/7200 inch.
    virtual void SetGrid(std::span<const int> columnWidths, std::span<const int> rowHeights) = 0;
    virtual std::span<const int> GetColumnWidths() const = 0;
    virtual std::span<const int> GetRowHeights() const = 0;
    int GetColumnCount() const { return static_cast<int>(GetColumnWidths().size()); }
    int GetRowCount() const { return static_cast<int>(GetRowHeights().size()); }

    /// No other cell may cover any of its squares.
    virtual ITextTableCell& AddCell(const Tsl::CRect& gridRect) = 0;
    /// In the order in which they were added.
    virtual std::span<const Tsl::CPtr<ITextTableCell>> GetCells() const = 0;
    /// The cell that covers a square of the grid, or null.
    virtual ITextTableCell* FindCell(int row, int column) const = 0;

    virtual const CTableBorder& GetVerticalBorder(int row, int columnBoundary) const = 0;
    virtual void SetVerticalBorder(int row, int columnBoundary, const CTableBorder& border) = 0;
    virtual const CTableBorder& GetHorizontalBorder(int rowBoundary, int column) const = 0;
    virtual void SetHorizontalBorder(int rowBoundary, int column, const CTableBorder& border) = 0;

    virtual bool IsRightToLeft() const = 0;
    virtual void SetRightToLeft(bool isRightToLeft) = 0;
};

} // namespace TextLayout
