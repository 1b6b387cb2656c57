/*
 * Chooses a vertical alignment for each cell of a row from the gaps above and below its text. The
 * extents of all texts are first clustered into common levels, and each cell is then judged by the
 * levels nearest to it. Since the tolerance and the cell rectangle are also the same for the whole
 * row, texts on the same levels get the same alignment.
 */
#include "tabs/alignment/RowAlignment.h"

#include "hostapi/textlayout/TextTable.h"
#include "util/ValueSeriesClusters.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using TextLayout::VerticalAlignment;

namespace {

struct CVerticalExtent {
    int top = 0;
    int middle = 0;
    int bottom = 0;
};

// Lines without words at either end do not count towards the extent.
CVerticalExtent GetVerticalExtent(const IPreOutText& cell)
{
    const int top = GetFirstLineWithLetters(cell).TextRect().top;
    const int bottom = GetLastLineWithLetters(cell).TextRect().bottom;
    return {top, (top + bottom) / 2, bottom};
}

// The heights at which the texts of a row stand. Texts that differ only by an ascender or a descender get the same.
class CRowLevels {
public:
    // Tops, middles and bottoms are clustered separately, so a snapped middle need not lie halfway
    // between the snapped top and bottom.
    CRowLevels(const CCellGroup& row, int tolerance)
        : tops(tolerance, tolerance), middles(tolerance, tolerance), bottoms(tolerance, tolerance)
    {
        for (const IPreOutText* cell : row) {
            const CVerticalExtent extent = GetVerticalExtent(*cell);
            tops.AddValue(extent.top);
            middles.AddValue(extent.middle);
            bottoms.AddValue(extent.bottom);
        }
    }

    CVerticalExtent Snap(const CVerticalExtent& extent) const
    {
        return {Snap(extent.top, tops), Snap(extent.middle, middles), Snap(extent.bottom, bottoms)};
    }

private:
    CValueSeriesClusters tops;
    CValueSeriesClusters middles;
    CValueSeriesClusters bottoms;

    static int Snap(int y, const CValueSeriesClusters& levels)
    {
        // Each height looked up was added by the constructor, so there is a level to find.
        return levels[levels.FindNearest(y)].GetRoundedMean();
    }
};

int CalcMeanXHeight(const CCellGroup& row)
{
    CSeriesStatisticsAccumulator xHeights;
    for (const IPreOutText* cell : row) {
        for (const IPreOutLine& line : cell->Lines()) {
            xHeights.Add(line.GetXHeight());
        }
    }
    return xHeights.FindRoundedMean().value_or(0);
}

VerticalAlignment ChooseAlignment(const CVerticalExtent& text, const Tsl::CRect& cell, int tolerance)
{
    const int gapAbove = text.top - cell.top;
    const int gapBelow = cell.bottom - text.bottom;
    const auto [smallerGap, largerGap] = std::minmax(gapAbove, gapBelow);
    // Either test will do: the middles nearly coincide, or the larger gap is at most twice the
    // smaller. With tolerance 10 and a cell from 0 to 100, text from 30 to 50 has gaps of 30 and
    // 50 and is centred; text from 12 to 30 has 12 and 70 and stands at the top.
    const bool isBalanced = std::abs(cell.CenterPoint().y - text.middle) < tolerance || largerGap <= 2 * smallerGap;
    // Text that nearly touches the top or bottom of the cell is not called centred, however even
    // its gaps; equal gaps then count as top.
    if (smallerGap >= tolerance && isBalanced) {
        return VerticalAlignment::Center;
    }
    return gapBelow >= gapAbove ? VerticalAlignment::Top : VerticalAlignment::Bottom;
}

} // namespace

void AlignRowVertically(const CCellGroup& row)
{
    if (!row.First()->GetImageToTextConverter().IsIdentity()) {
        return;
    }
    const int tolerance = CalcMeanXHeight(row);
    // The levels need the whole row before the first cell can be judged, hence two passes over the
    // cells.
    const CRowLevels levels(row, tolerance);
    const Tsl::CRect cellRect = GetCellRect(*row.First());
    for (const IPreOutText* cell : row) {
        const CVerticalExtent extent = levels.Snap(GetVerticalExtent(*cell));
        cell->GetHostTableCell()->SetVerticalAlignment(ChooseAlignment(extent, cellRect, tolerance));
    }
}

} // namespace Lumora
