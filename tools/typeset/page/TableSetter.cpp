/*
 * Sets a table in two passes: first the text of each cell to its column width, as if all rows
 * began at zero, then the row edges from the heights found, after which the texts move down to
 * their rows.
 */
#include "tools/typeset/page/TableSetter.h"

#include "tools/typeset/text/ParagraphSetter.h"

#include <algorithm>
#include <numeric>

namespace Typeset {

CPrintedTable SetTable(const CTableDraft& draft, CTypeCase& typeCase)
{
    CPrintedTable table{.columnEdges = {0}};
    // Widths of 100 and 200 give the edges 0, 100 and 300.
    std::partial_sum(draft.columnWidths.begin(), draft.columnWidths.end(), std::back_inserter(table.columnEdges));

    std::vector<int> heights;
    int rowCount = 0;
    for (const auto& [span, text, cellFormat] : draft.cells) {
        CParagraphFormat format = cellFormat;
        format.width = table.columnEdges[span.right] - table.columnEdges[span.left] - 2 * draft.padding.width;
        const std::vector<CSlug> slugs = SetParagraph(text, format, typeCase);
        CPrintedCell& cell = table.cells.emplace_back(CPrintedCell{span});
        Stack(slugs, table.columnEdges[span.left] + draft.padding.width, draft.padding.height, cell.text.lines);
        heights.push_back(static_cast<int>(TotalHeight(slugs)) + 2 * draft.padding.height);
        rowCount = std::max(rowCount, span.bottom);
    }

    table.rowEdges = {0};
    // A cell counts only towards the row where it ends. If one over two rows needs 90 and the
    // first row ends at 40, the second ends at 90 or lower down. The least height of 1 keeps the
    // edges distinct.
    for (int rowEnd = 1; rowEnd <= rowCount; rowEnd++) {
        int edge = table.rowEdges.back() + std::max(draft.minRowHeight, 1);
        for (size_t i = 0; i < table.cells.size(); i++) {
            if (const Tsl::CRect& span = table.cells[i].span; span.bottom == rowEnd) {
                edge = std::max(edge, table.rowEdges[span.top] + heights[i]);
            }
        }
        table.rowEdges.push_back(edge);
    }
    for (CPrintedCell& cell : table.cells) {
        cell.text.Move(0, table.rowEdges[cell.span.top]);
    }
    return table;
}

} // namespace Typeset
