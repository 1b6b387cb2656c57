#pragma once

#include "tabs/stops/ColumnStops.h"

namespace Lumora {

class IPreOutLine;

/// Whether the spaces of a line may have been stretched to justify its paragraph.
enum class LineSpaces { Natural, Stretched };

/// Makes a tab of every blank of a line that crosses the gap in front of one of its group's stops. Where the group is
/// too small to be trusted, narrow tabs become spaces instead. True when a blank reached a stop.
bool AssignTabStops(IPreOutLine& line, LineSpaces spaces, const CCommonTabsLinesGroup& group,
                    std::span<const CTabStop> stops);

} // namespace Lumora
