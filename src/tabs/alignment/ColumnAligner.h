#pragma once

#include "tabs/alignment/CellGroup.h"
#include "tabs/alignment/EdgeHistogram.h"

namespace Lumora {

/// Tests the columns of one table for an alignment. When the lines of a column have it, all paragraphs of the column
/// get an alignment and indents: that one if they fit it, and otherwise the left. One cell is no column.
class CColumnAligner {
public:
    explicit CColumnAligner(CCellTexts table);

    /// For cells that start in one column.
    void AlignLeftOrJustify(const CCellGroup& column);
    /// For cells that end in one column. This and the next leave a column alone that has been decided.
    void AlignRight(const CCellGroup& column);
    /// For cells that span the same columns.
    void AlignCentre(const CCellGroup& column);

private:
    CEdgeHistogram histogram;

    std::optional<int> FindCommonEdge(const Tsl::CArray<int>& edges, int tolerance);
};

} // namespace Lumora
