/*
 * Edits and searches a paragraph's tab stops by position. The array may be out of order, so Find
 * and AdaptOffset look at every stop instead of ending early. Add and Merge check FindAt first,
 * which keeps them from putting a second stop at a taken position.
 */
#include "host/objects/text/TabStopList.h"

#include <algorithm>

namespace Host {

using namespace TextLayout;

void CTabStopList::Add(CTabStop stop)
{
    if (CTabStop* existing = FindAt(stop.position)) {
        *existing = stop;
        return;
    }
    const auto next = std::find_if(stops.begin(), stops.end(),
                                   [&stop](const CTabStop& other) { return other.position > stop.position; });
    stops.InsertAt(stop, static_cast<int>(next - stops.begin()));
}

int CTabStopList::Find(int tabOffset) const
{
    int nearest = Tsl::NotFound;
    if (tabOffset == NoTabOffset) {
        return nearest;
    }
    for (int i = 0; i < stops.Size(); ++i) {
        const int position = stops[i].position;
        // A stop exactly at the offset does not count, so a tab always moves forward.
        if (position > tabOffset && (nearest == Tsl::NotFound || position < stops[nearest].position)) {
            nearest = i;
        }
    }
    return nearest;
}

void CTabStopList::Merge(const CTabStopList& other)
{
    for (const CTabStop& stop : other.stops) {
        if (FindAt(stop.position) == nullptr) {
            Add(stop);
        }
    }
}

int CTabStopList::AdaptOffset(int tabOffset, const CTabStopList& original) const
{
    const int index = original.Find(tabOffset);
    if (index == Tsl::NotFound) {
        return tabOffset;
    }
    // Say the original has stops at 100 and 300, so offset 120 leads to 300. If this list has 100,
    // 200 and 300, the result is 200, from which Find goes on to 300.
    for (const CTabStop& stop : stops) {
        if (stop.position < original.stops[index].position) {
            tabOffset = std::max(tabOffset, stop.position);
        }
    }
    return tabOffset;
}

CTabStop* CTabStopList::FindAt(int position)
{
    const auto found = std::find_if(stops.begin(), stops.end(),
                                    [position](const CTabStop& stop) { return stop.position == position; });
    return found == stops.end() ? nullptr : found;
}

} // namespace Host
