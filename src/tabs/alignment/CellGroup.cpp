/*
 * Gathers the cells of a table into columns or rows by the grid lines they share, and gives the
 * measurements that the aligners take from a cell. Cells without words are dropped while grouping,
 * which is what lets the aligners ask any cell of a group for its first or last line with words.
 */
#include "tabs/alignment/CellGroup.h"

#include "hostapi/blocks/TableBlock.h"
#include "tessil/Map.h"

#include <algorithm>
#include <utility>

namespace Lumora {

namespace {

bool HasWords(const IPreOutLine& line)
{
    return !line.HasNoWords();
}

template<class Lines>
const IPreOutLine& FindLineWithWords(const Lines& lines)
{
    const auto found = std::ranges::find_if(lines, HasWords);
    TSL_ASSERT(found != lines.end());
    return *found;
}

// A single line is given twice so that every case yields the same kind of key. Cells spanning 2 to
// 5 and 2 to 3 share the key {2, 2} under Left but are kept apart under LeftAndRight.
std::pair<int, int> GetGridLines(const Tsl::CRect& gridRect, SharedGridLines shared)
{
    switch (shared) {
    case SharedGridLines::Left:
        return {gridRect.left, gridRect.left};
    case SharedGridLines::Right:
        return {gridRect.right, gridRect.right};
    case SharedGridLines::LeftAndRight:
        return {gridRect.left, gridRect.right};
    case SharedGridLines::TopAndBottom:
        return {gridRect.top, gridRect.bottom};
    }
    TSL_FAIL();
}

} // namespace

Tsl::CArray<CCellGroup> GroupCells(CCellTexts cells, SharedGridLines shared)
{
    Tsl::CMap<std::pair<int, int>, CCellGroup> groupsByLines;
    for (IPreOutText* cell : cells) {
        TSL_ASSERT(cell->IsTableCell());
        if (std::ranges::any_of(cell->Lines(), HasWords)) {
            groupsByLines.GetOrAdd(GetGridLines(cell->GetHostCell()->gridRect, shared)).Add(cell);
        }
    }

    Tsl::CArray<CCellGroup> groups;
    for (auto& [gridLines, group] : groupsByLines) {
        groups.Add(std::move(group));
    }
    return groups;
}

// The host keeps the rectangle in image coordinates; it has to be converted before it can be
// compared with the text's own rectangles.
Tsl::CRect GetCellRect(const IPreOutText& cell)
{
    return cell.GetImageToTextConverter().ConvertRect(cell.GetHostCell()->imageRect);
}

const IPreOutLine& GetFirstLineWithLetters(const IPreOutText& text)
{
    return FindLineWithWords(text.Lines());
}

const IPreOutLine& GetLastLineWithLetters(const IPreOutText& text)
{
    return FindLineWithWords(text.Lines().Reversed());
}

} // namespace Lumora
