/*
 * Keeps a table as a list of cells plus three grids: which cell covers a place, and the borders
 * along vertical and horizontal boundaries. SetGrid comes first, as it sizes the grids and drops
 * earlier cells. AddCell then lays cells on free places and enters them in the covering grid,
 * which FindCell and IsFree read. Borders are kept by boundary, apart from the cells.
 */
#include "host/objects/elements/TextTable.h"

namespace Host {

using namespace TextLayout;

namespace {

class CTextTableCell : public ITextTableCell {
public:
    explicit CTextTableCell(const Tsl::CRect& rect) : gridRect(rect) {}

    Tsl::CRect GetGridRect() const override { return gridRect; }
    IPageElement* GetElement() const override { return element.Get(); }
    void SetElement(IPageElement* newElement) override { element = newElement; }
    Image::CColor GetBackgroundColor() const override { return backgroundColor; }
    void SetBackgroundColor(Image::CColor color) override { backgroundColor = color; }
    VerticalAlignment GetVerticalAlignment() const override { return verticalAlignment; }
    void SetVerticalAlignment(VerticalAlignment alignment) override { verticalAlignment = alignment; }

private:
    Tsl::CRect gridRect;
    Tsl::CPtr<IPageElement> element;
    Image::CColor backgroundColor;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
};

} // namespace

void CTextTable::SetGrid(std::span<const int> widths, std::span<const int> heights)
{
    columnWidths = Tsl::CArray<int>(widths);
    rowHeights = Tsl::CArray<int>(heights);
    // Goes together with the new coveringCells below, as the old plain pointers would otherwise
    // lead to deleted cells. References that AddCell returned earlier must not be used after this.
    cells.DeleteAll();
    coveringCells = {GetRowCount(), GetColumnCount()};
    // There is one boundary more than there are places between them: 2 rows and 3 columns give 2 x
    // 4 vertical and 3 x 3 horizontal borders.
    verticalBorders = {GetRowCount(), GetColumnCount() + 1};
    horizontalBorders = {GetRowCount() + 1, GetColumnCount()};
}

ITextTableCell& CTextTable::AddCell(const Tsl::CRect& gridRect)
{
    TSL_ASSERT(!gridRect.IsEmpty() && IsFree(gridRect));
    ITextTableCell& cell = *cells.AddNew(Tsl::MakeObject<CTextTableCell>(gridRect));
    // Right and bottom are exclusive: a rect with left 1, top 0, right 3 and bottom 1 covers
    // columns 1 and 2 of row 0.
    for (int row = gridRect.top; row < gridRect.bottom; ++row) {
        for (int column = gridRect.left; column < gridRect.right; ++column) {
            coveringCells.At(row, column) = &cell;
        }
    }
    return cell;
}

ITextTableCell* CTextTable::FindCell(int row, int column) const
{
    return coveringCells.At(row, column);
}

const CTableBorder& CTextTable::GetVerticalBorder(int row, int columnBoundary) const
{
    return verticalBorders.At(row, columnBoundary);
}

void CTextTable::SetVerticalBorder(int row, int columnBoundary, const CTableBorder& border)
{
    verticalBorders.At(row, columnBoundary) = border;
}

const CTableBorder& CTextTable::GetHorizontalBorder(int rowBoundary, int column) const
{
    return horizontalBorders.At(rowBoundary, column);
}

void CTextTable::SetHorizontalBorder(int rowBoundary, int column, const CTableBorder& border)
{
    horizontalBorders.At(rowBoundary, column) = border;
}

bool CTextTable::IsFree(const Tsl::CRect& gridRect) const
{
    for (int row = gridRect.top; row < gridRect.bottom; ++row) {
        for (int column = gridRect.left; column < gridRect.right; ++column) {
            if (FindCell(row, column) != nullptr) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Host
