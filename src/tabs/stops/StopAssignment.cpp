#include "tabs/stops/StopAssignment.h"

#include "tabs/stops/CommonTabsLinesGroup.h"
#include "tabs/stops/TabWords.h"
#include "textmodel/IPreOutLine.h"

#include <algorithm>
#include <optional>

namespace Lumora {

using TextLayout::TabAlignment;

namespace {

// A blank that is wider than this is a tab wherever it starts.
constexpr int WideBlankUnits = 9;
constexpr int MaxStopDistanceUnits = 3;

// The width below which a blank is a space even though it reaches a stop.
Tsl::rational GetMinTabUnits(const CCommonTabsLinesGroup& group, int stopCount, LineSpaces spaces)
{
    constexpr int MinTrustedTabCount = 9;
    if (group.GetLineCount() >= MinLinesOfColumn || group.GetLineCount() * stopCount >= MinTrustedTabCount) {
        return 0;
    }
    constexpr Tsl::rational ShareIfStretched(9, 10);
    constexpr Tsl::rational ShareIfNatural(2, 3);
    return WideBlankUnits * (spaces == LineSpaces::Stretched ? ShareIfStretched : ShareIfNatural);
}

// The blank is measured in units.
bool Reaches(CExtent blank, const CTabStop& stop, const CTabUnit& unit)
{
    const int width = blank.end - blank.start;
    const bool crossesGap = blank.end >= stop.gap.end.bottom && blank.end <= stop.gap.columnEnd.position &&
                            (blank.start <= stop.gap.start.bottom || width > WideBlankUnits);
    if (width <= 0 || !crossesGap) {
        return false;
    }
    return stop.kind != TabAlignment::Start || (unit.Floor(stop.position) >= blank.end - MaxStopDistanceUnits &&
                                                unit.Ceil(stop.position) <= blank.end + MaxStopDistanceUnits);
}

// Tabs of one line must not overlap, and each should keep about a unit of width.
CExtent KeepAfterPreviousTab(CExtent tab, int previousEnd, const CTabUnit& unit)
{
    const int earliestStart = previousEnd + 1;
    tab.start = std::max(earliestStart, std::min(tab.start, tab.end + unit.ToPixels(-1)));
    if (tab.end <= previousEnd) {
        tab.end = previousEnd + unit.ToPixels(1);
    }
    if (tab.end <= tab.start) {
        tab.end = tab.start + unit.ToPixels(1);
    }
    return tab;
}

CExtent PlaceTab(const IPreOutWord& blank, const CTabStop& stop, std::optional<int> previousEnd,
                 const CCommonTabsLinesGroup& group)
{
    CExtent tab{group.Axis().GetExtent(blank.TextRect()).start,
                LimitStopToLine(stop.position, blank.GetLine(), group.Axis())};
    if (previousEnd.has_value()) {
        tab = KeepAfterPreviousTab(tab, *previousEnd, group.Unit());
    }
    if (tab.start > tab.end) {
        tab.end = tab.start + 1;
    }
    return tab;
}

} // namespace

bool AssignTabStops(IPreOutLine& line, LineSpaces spaces, const CCommonTabsLinesGroup& group,
                    std::span<const CTabStop> stops)
{
    const CTabUnit& unit = group.Unit();
    const Tsl::rational minTabUnits = GetMinTabUnits(group, static_cast<int>(stops.size()), spaces);
    auto firstFreeStop = stops.begin();
    std::optional<int> previousEnd;
    TabAlignment previousAlignment = TabAlignment::Start;

    // A line does not open with such a tab, and the blank behind a marker says nothing about stops.
    const int firstIndex = line.Has(LineFlag::StartsWithMarker) ? 2 : 1;
    for (int index = firstIndex; index < line.GetWordCount(); ++index) {
        IPreOutWord& word = line.GetWord(index);
        if (!IsTabCandidate(word)) {
            continue;
        }
        const CExtent pixels = group.Axis().GetExtent(word.TextRect());
        const CExtent blank{unit.Round(pixels.start), unit.Round(pixels.end)};
        // A leader is drawn only where the text wants a tab, however narrow the blank that it fills.
        const bool hasLeader = word.IsTab() && word.GetLeaderKind() != TextLayout::TabLeader::None;
        const bool mayBeSpace = previousAlignment == TabAlignment::Start && !hasLeader;
        if (blank.end - blank.start < (mayBeSpace ? minTabUnits : 0)) {
            MakeSpaceWord(word);
            continue;
        }

        const auto stop = std::find_if(firstFreeStop, stops.end(),
                                       [&](const CTabStop& candidate) { return Reaches(blank, candidate, unit); });
        if (stop != stops.end()) {
            const CExtent tab = PlaceTab(word, *stop, previousEnd, group);
            MakeTabWord(word, group.Axis(), tab, stop->kind);
            previousEnd = tab.end;
            firstFreeStop = stop + 1;
        }
        if (word.IsTab()) {
            previousAlignment = word.GetTabAlignment();
        }
        index = FindNextOrdinaryWord(line, index);
    }
    return previousEnd.has_value();
}

} // namespace Lumora
