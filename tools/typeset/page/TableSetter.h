#pragma once

#include "tools/typeset/page/PrintedPage.h"
#include "tools/typeset/text/ParagraphFormat.h"

namespace Typeset {

struct CCellDraft {
    /// The columns and rows that the cell covers.
    Tsl::CRect span;
    CStyledText text;
    /// The width is left to the table.
    CParagraphFormat format;
};

/// Lengths are in pixels.
struct CTableDraft {
    std::vector<int> columnWidths;
    /// Row by row.
    std::vector<CCellDraft> cells;
    /// Between the edges of a cell and its text.
    Tsl::CSize padding;
    int minRowHeight = 0;
};

/// Sets the table with its corner at the origin. Each row is as high as its cells need.
CPrintedTable SetTable(const CTableDraft& draft, CTypeCase& typeCase);

} // namespace Typeset
