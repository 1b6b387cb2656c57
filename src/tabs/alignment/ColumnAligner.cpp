/*
 * Finds the edge or centre that the lines of a table column have in common and turns it into
 * paragraph alignments and indents. Each test collects the edges of the column, asks the table's
 * histogram for a common one, and on success applies it paragraph by paragraph, with a left
 * alignment of its own for a paragraph that does not fit. The right and centre tests pass over a
 * column that has no undecided paragraph. The left test makes no such check, so calling it later
 * would overwrite what they chose.
 */
#include "tabs/alignment/ColumnAligner.h"

#include "hostapi/blocks/TableBlock.h"
#include "tabs/alignment/Indents.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

constexpr int MinCellsOfColumn = 2;

// The edges of all lines of a column that have words.
struct CColumnEdges {
    Tsl::CArray<int> lefts;
    Tsl::CArray<int> centers;
    Tsl::CArray<int> rights;
    // Without the first line of each cell, which may be indented.
    Tsl::CArray<int> laterLefts;
    // Without the last line of each cell, which may end short.
    Tsl::CArray<int> earlierRights;
};

// An alignment, and of the three places those that it holds lines to.
struct CColumnAlignment {
    PreOutAlignment kind = PreOutAlignment::Undecided;
    int left = 0;
    int center = 0;
    int right = 0;
};

CEdgeHistogram MakeHistogram(CCellTexts table)
{
    Tsl::CRect bounds;
    for (const IPreOutText* cell : table) {
        bounds |= cell->TextRect();
    }
    return {bounds.left, bounds.right};
}

// Three lines with words in one cell add three lefts, centers and rights, but two laterLefts and
// two earlierRights. First and last go by the place in the cell, whether or not that line has
// words.
CColumnEdges CollectEdges(const CCellGroup& column)
{
    CColumnEdges edges;
    for (const IPreOutText* cell : column) {
        const auto lines = cell->Lines();
        for (const IPreOutLine& line : lines) {
            if (line.HasNoWords()) {
                continue;
            }
            const Tsl::CRect& rect = line.TextRect();
            edges.lefts.Add(rect.left);
            edges.centers.Add(rect.CenterPoint().x);
            edges.rights.Add(rect.right);
            if (&line != &lines.First()) {
                edges.laterLefts.Add(rect.left);
            }
            if (&line != &lines.Last()) {
                edges.earlierRights.Add(rect.right);
            }
        }
    }
    return edges;
}

// The first cell speaks for the column; it must have a line with words, as the cells of a group
// do.
int GetXHeight(const CCellGroup& column)
{
    return GetFirstLineWithLetters(*column.First()).GetXHeight();
}

// Cells that start together may still span different numbers of columns. Their right edges can be
// held against the first cell's right side only if all end at the same grid line.
bool EndInOneColumn(const CCellGroup& column)
{
    const int end = column.First()->GetHostCell()->gridRect.right;
    return std::ranges::all_of(column,
                               [&](const IPreOutText* cell) { return cell->GetHostCell()->gridRect.right == end; });
}

bool IsDecided(const CCellGroup& column)
{
    for (const IPreOutText* cell : column) {
        for (const IPreOutParagraph& paragraph : cell->Paragraphs()) {
            if (paragraph.GetAlignment() == PreOutAlignment::Undecided) {
                return false;
            }
        }
    }
    return true;
}

// Every line with words must lie within the tolerance, the limit included: with 5 and a left edge
// of 100, a line at 105 fits and one at 106 does not.
bool Fits(const IPreOutParagraph& paragraph, const CColumnAlignment& alignment, int tolerance)
{
    const auto lines = paragraph.Lines();
    const auto allLieAt = [&](int x, CElementRange<const IPreOutLine> range, auto getEdge) {
        return std::ranges::all_of(range, [&](const IPreOutLine& line) {
            return line.HasNoWords() || std::abs(getEdge(line.TextRect()) - x) <= tolerance;
        });
    };
    const auto left = [](const Tsl::CRect& rect) { return rect.left; };
    const auto center = [](const Tsl::CRect& rect) { return rect.CenterPoint().x; };
    const auto right = [](const Tsl::CRect& rect) { return rect.right; };
    // The first line may be indented and is left out, unless it is the only one: an empty range
    // would fit any alignment.
    const auto unindentedLines = lines.Size() > 1 ? lines.From(1) : lines;

    switch (alignment.kind) {
    case PreOutAlignment::Left:
        return allLieAt(alignment.left, unindentedLines, left);
    // The last line may end short, so its right edge is not tested; a single-line paragraph is
    // thus judged by its left edge alone.
    case PreOutAlignment::Justified:
        return allLieAt(alignment.left, unindentedLines, left) &&
               allLieAt(alignment.right, lines.Slice(0, lines.Size() - 1), right);
    case PreOutAlignment::Right:
        return allLieAt(alignment.right, lines, right);
    case PreOutAlignment::Center:
        return allLieAt(alignment.center, lines, center);
    case PreOutAlignment::Undecided:
        break;
    }
    TSL_FAIL();
}

CIndents CalcIndents(const IPreOutParagraph& paragraph, const CColumnAlignment& alignment)
{
    const Tsl::CRect& text = paragraph.GetText().TextRect();
    const Tsl::CRect lines = paragraph.TextRect();
    CIndents indents{.left = lines.left - text.left, .right = text.right - lines.right};
    if (alignment.kind == PreOutAlignment::Left || alignment.kind == PreOutAlignment::Justified) {
        // Measured from the column's edge, not the paragraph's own. With the text at 100, the
        // column at 110 and the first line at 130, the left indent is 10 and the first line's 20;
        // a first line at 105 would give -5, a hanging indent. The edge comes from other cells too
        // and may lie beyond a narrow text, hence the cap at its width.
        indents.left = std::min(alignment.left - text.left, text.Width());
        indents.firstLine = paragraph.GetLine(0).TextRect().left - text.left - indents.left;
    }
    if (alignment.kind == PreOutAlignment::Justified) {
        indents.right = std::min(indents.right, text.Width());
    }
    if (alignment.kind == PreOutAlignment::Right) {
        indents.right = std::min(text.right - alignment.right, text.Width());
    }
    return paragraph.GetLineCount() == 1 ? indents.ReducedForSingleLine(alignment.kind) : indents;
}

void ApplyAlignment(const CCellGroup& column, const CColumnAlignment& ofColumn)
{
    const int tolerance = GetXHeight(column) / 2;
    for (IPreOutText* cell : column) {
        // Alignment and indents are stored in paragraphs, so a cell that has none needs one first.
        if (cell->GetParagraphCount() == 0) {
            cell->CreateSingleParagraph();
        }
        for (IPreOutParagraph& paragraph : cell->Paragraphs()) {
            // A paragraph that does not fit is aligned left at its own left edge, so it keeps its
            // place instead of being pulled to the column's.
            const CColumnAlignment ofItsOwn{.kind = PreOutAlignment::Left, .left = paragraph.TextRect().left};
            const CColumnAlignment& alignment = Fits(paragraph, ofColumn, tolerance) ? ofColumn : ofItsOwn;
            paragraph.SetAlignment(alignment.kind);
            CalcIndents(paragraph, alignment).WriteTo(paragraph);
        }
    }
}

} // namespace

CColumnAligner::CColumnAligner(CCellTexts table) : histogram(MakeHistogram(table)) {}

void CColumnAligner::AlignLeftOrJustify(const CCellGroup& column)
{
    if (column.Size() < MinCellsOfColumn) {
        return;
    }
    const CColumnEdges edges = CollectEdges(column);
    const int xHeight = GetXHeight(column);
    // Running text has at least half its lines after the first of their cells: three cells of two
    // lines give 3 of 6 and pass, three cells of one line give 0 of 3 and fail.
    const bool isRunningText = edges.laterLefts.Size() >= edges.lefts.Size() / 2;

    std::optional<int> left = FindCommonEdge(edges.lefts, xHeight);
    // Indented first lines can spoil the common edge, so running text gets a second try without
    // them.
    if (!left.has_value() && isRunningText) {
        left = FindCommonEdge(edges.laterLefts, xHeight);
    }
    if (!left.has_value()) {
        return;
    }

    if (isRunningText && EndInOneColumn(column)) {
        // All right edges are tried first, then those without the short last lines.
        for (const Tsl::CArray<int>* rights : {&edges.rights, &edges.earlierRights}) {
            const std::optional<int> right = FindCommonEdge(*rights, xHeight);
            // A common right edge counts only near the cell's side: with an x-height of 10 and the
            // side at 300, an edge at 281 justifies the column and one at 280 leaves it aligned
            // left.
            if (right.has_value() && std::abs(*right - GetCellRect(*column.First()).right) < 2 * xHeight) {
                ApplyAlignment(column, {.kind = PreOutAlignment::Justified, .left = *left, .right = *right});
                return;
            }
        }
    }
    ApplyAlignment(column, {.kind = PreOutAlignment::Left, .left = *left});
}

void CColumnAligner::AlignRight(const CCellGroup& column)
{
    if (column.Size() < MinCellsOfColumn || IsDecided(column)) {
        return;
    }
    if (const std::optional<int> right = FindCommonEdge(CollectEdges(column).rights, GetXHeight(column))) {
        ApplyAlignment(column, {.kind = PreOutAlignment::Right, .right = *right});
    }
}

void CColumnAligner::AlignCentre(const CCellGroup& column)
{
    if (column.Size() < MinCellsOfColumn || IsDecided(column)) {
        return;
    }
    const int xHeight = GetXHeight(column);
    // Half the tolerance of the edges, because a line that grows at one end moves its centre only
    // half as far.
    const std::optional<int> center = FindCommonEdge(CollectEdges(column).centers, xHeight / 2);
    // The common centre must also be the cell's: with an x-height of 10 and the cell centred at
    // 200, 209 passes and 210 does not.
    if (center.has_value() && std::abs(GetCellRect(*column.First()).CenterPoint().x - *center) < xHeight) {
        ApplyAlignment(column, {.kind = PreOutAlignment::Center, .center = *center});
    }
}

std::optional<int> CColumnAligner::FindCommonEdge(const Tsl::CArray<int>& edges, int tolerance)
{
    // The division rounds down, so fewer than five edges allow no outlier and nine allow one.
    return histogram.FindCommonEdge(edges, tolerance, edges.Size() / EdgesPerOutlier);
}

} // namespace Lumora
