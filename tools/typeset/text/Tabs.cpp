#include "tools/typeset/text/Tabs.h"

#include <algorithm>
#include <cmath>

namespace Typeset {

namespace {

constexpr double DefaultStopPoints = 36;
// The least that a tab to an end or a centre stop leaves free, and what stays free on both sides of a leader.
constexpr double MinGapEms = 0.3;

CTabStop NextStop(const CParagraphFormat& format, double pen, const CTypeCase& typeCase)
{
    for (const CTabStop& stop : format.tabs) {
        if (stop.position > pen) {
            return stop;
        }
    }
    const double interval = typeCase.Pixels(DefaultStopPoints);
    return {(std::floor(pen / interval) + 1) * interval};
}

double FieldWidth(std::span<const CSort> sorts)
{
    double width = 0;
    for (size_t i = 0; i < sorts.size() && !sorts[i].IsTab() && sorts[i].code != U'\n'; i++) {
        width += sorts[i].advance;
    }
    return width;
}

} // namespace

CTabGap MeasureTab(std::span<const CSort> sorts, double pen, const CParagraphFormat& format, const CTypeCase& typeCase)
{
    // Text that ends at a stop has reached it, whichever way the sum of its widths was rounded.
    const CTabStop stop = NextStop(format, pen + 0.5, typeCase);
    if (stop.alignment == TabAlignment::Start) {
        return {stop, pen, stop.position};
    }
    const double before = FieldWidth(sorts.subspan(1)) / (stop.alignment == TabAlignment::Center ? 2 : 1);
    return {stop, pen, std::max(stop.position - before, pen + typeCase.Pixels(sorts.front().style.size * MinGapEms))};
}

// The leaders of all lines stand on one grid.
void AddLeader(const CTabGap& gap, const CTextStyle& style, CTypeCase& typeCase, std::vector<CSort>& line)
{
    CSort leader = MakeSort({gap.stop.leader, style}, typeCase);
    const double margin = typeCase.Pixels(style.size * MinGapEms);
    const double pitch = std::max(leader.advance * gap.stop.leaderPitch, 1.);
    leader.position = std::ceil((gap.start + margin) / pitch) * pitch;
    for (; leader.position + leader.advance <= gap.end - margin; leader.position += pitch) {
        line.push_back(leader);
    }
}

} // namespace Typeset
