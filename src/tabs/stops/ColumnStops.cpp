/*
 * Turns the gaps of a line group into tab stops, one for each gap and in the same order.
 * ChooseAlignment picks the kind from the points that the lines share and falls back on the
 * steepness of the column's two edges; GetStopInUnits then takes the matching place in the column.
 * The group's unit converts it to pixels, where two last steps make room after a narrow first gap
 * and restore the ascending order.
 */
#include "tabs/stops/ColumnStops.h"

#include "tabs/stops/CommonTabsLinesGroup.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using TextLayout::TabAlignment;

namespace {

// 1 for an edge at which all lines start or end together, less for a ragged one.
Tsl::rational CalcSteepness(const CColumnEdge& edge, int lineCount)
{
    // With 4 lines and a drop of 4, a shoulder one unit from the bottom gives 8 / (2 * 4) = 1, and
    // one five units away gives 8 / (6 * 4) = 1/3, which just reaches MinSteepness. The 1 added
    // keeps the divisor above zero.
    return {2 * edge.drop, (std::abs(edge.shoulder - edge.bottom) + 1) * lineCount};
}

// The points that the lines agree on decide. Where they allow everything or nothing, the steeper edge does.
TabAlignment ChooseAlignment(const CCommonTabsLinesGroup& group, const CTabGap& gap, bool isLastColumn)
{
    if (group.GetLineCount() < MinLinesOfColumn) {
        return TabAlignment::Start;
    }

    constexpr Tsl::rational MinSteepness(1, 3);
    const Tsl::rational startSteepness = CalcSteepness(gap.end, group.GetLineCount());
    const Tsl::rational endSteepness = CalcSteepness(gap.columnEnd, group.GetLineCount());
    // Equal edges that reach the minimum are both steep; the order of the tests below then
    // decides.
    const bool isStartSteep = startSteepness >= std::max(endSteepness, MinSteepness);
    const bool isEndSteep = endSteepness >= std::max(startSteepness, MinSteepness);

    // A column starts where the gap in front of it ends.
    const CExtent column{gap.end.position, gap.columnEnd.position};
    const bool hasStart = group.HasPointNear(column.start, TabAlignment::Start);
    const bool hasCenter = group.HasPointNear(column.Center(), TabAlignment::Center);
    const bool hasEnd = group.HasPointNear(column.end, TabAlignment::End);

    if (hasStart && hasCenter && hasEnd) {
        // Only the last column prefers its end when all three kinds fit; elsewhere a steep edge on
        // either side means Start.
        if (isLastColumn && isEndSteep) {
            return TabAlignment::End;
        }
        return isStartSteep || isEndSteep ? TabAlignment::Start : TabAlignment::Center;
    }
    if (hasStart) {
        return TabAlignment::Start;
    }
    if (hasEnd) {
        return TabAlignment::End;
    }
    if (hasCenter) {
        return TabAlignment::Center;
    }
    if (isStartSteep) {
        return TabAlignment::Start;
    }
    return isEndSteep ? TabAlignment::End : TabAlignment::Center;
}

Tsl::rational GetStopInUnits(const CTabGap& gap, TabAlignment kind)
{
    switch (kind) {
    case TabAlignment::Start:
        return gap.end.position;
    case TabAlignment::End:
        return gap.columnEnd.position;
    case TabAlignment::Center:
        // The fraction keeps a half unit until the conversion to pixels: 10 and 15 give 25/2.
        return {gap.end.position + gap.columnEnd.position, 2};
    }
    TSL_FAIL();
}

} // namespace

Tsl::CArray<CTabStop> BuildTabStops(const CCommonTabsLinesGroup& group, std::span<const CTabGap> gaps)
{
    const CTabUnit& unit = group.Unit();
    Tsl::CArray<CTabStop> stops;
    for (const CTabGap& gap : gaps) {
        // Comparing addresses finds the last gap even if another has equal values. With no gaps
        // the loop is not entered, so back() is not called on an empty span.
        const TabAlignment kind = ChooseAlignment(group, gap, &gap == &gaps.back());
        stops.Add({kind, unit.ToPixels(GetStopInUnits(gap, kind)), gap});
    }

    // A first column that is set a little wider than it was printed must still end in front of its stop.
    constexpr int MinRoomyGapUnits = 3;
    constexpr int ExtraRoomUnits = 2;
    // This must precede the loop below, which moves the second stop on if the first has now
    // reached it.
    if (stops.Size() >= 2 && stops.First().gap.Width() < MinRoomyGapUnits) {
        stops.First().position += unit.ToPixels(ExtraRoomUnits);
    }
    for (int index = 1; index < stops.Size(); ++index) {
        // Each stop is compared with its already moved predecessor, so one pass is enough: 100,
        // 90, 95 with a unit of 8 pixels become 100, 108, 116.
        if (stops[index].position <= stops[index - 1].position) {
            stops[index].position = stops[index - 1].position + unit.InPixels().Ceil();
        }
    }
    return stops;
}

} // namespace Lumora
