#pragma once

#include "hostapi/textlayout/TabStops.h"
#include "tabs/stops/TabGaps.h"

#include <span>

namespace Lumora {

/// The tab stop of one column of a line group.
struct CTabStop {
    TextLayout::TabAlignment kind = TextLayout::TabAlignment::Start;
    /// In pixels along the reading axis.
    int position = 0;
    /// The gap that tabs cross to reach the stop.
    CTabGap gap;
};

/// A stop for each gap of a group, at strictly ascending positions.
Tsl::CArray<CTabStop> BuildTabStops(const CCommonTabsLinesGroup& group, std::span<const CTabGap> gaps);

} // namespace Lumora
