#pragma once

#include "tessil/Array.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <string_view>

namespace Lumora {

/// A rectangular table, kept row after row. Its buffer only grows, so one table can serve many computations.
template<class T>
class CTwoDimensionalArray {
public:
    CTwoDimensionalArray() = default;
    CTwoDimensionalArray(int rows, int columns) { SetSize(rows, columns); }

    int RowCount() const { return rowCount; }
    int ColumnCount() const { return columnCount; }

    /// Also sets every cell to zero.
    void SetSize(int rows, int columns)
    {
        TSL_ASSERT(rows >= 0 && columns >= 0);
        TSL_ASSERT(columns == 0 || rows <= std::numeric_limits<int>::max() / columns);
        cells.DeleteAll();
        cells.SetSize(rows * columns);
        rowCount = rows;
        columnCount = columns;
    }

    T& operator()(int row, int column) { return cells[row * columnCount + column]; }
    const T& operator()(int row, int column) const { return cells[row * columnCount + column]; }

    /// The length of the longest common subsequence of two strings, compared unit by unit.
    /// The table is the working space: its size and content are replaced.
    int MatchCost(std::u16string_view first, std::u16string_view second) requires std::same_as<T, int>
    {
        const int firstLength = static_cast<int>(first.size());
        const int secondLength = static_cast<int>(second.size());
        SetSize(firstLength + 1, secondLength + 1);
        CTwoDimensionalArray& common = *this;
        for (int i = 0; i < firstLength; ++i) {
            for (int j = 0; j < secondLength; ++j) {
                common(i + 1, j + 1) =
                    first[i] == second[j] ? common(i, j) + 1 : std::max(common(i, j + 1), common(i + 1, j));
            }
        }
        return common(firstLength, secondLength);
    }

private:
    int rowCount = 0;
    int columnCount = 0;
    Tsl::CFastArray<T, 1> cells;
};

} // namespace Lumora
