#pragma once

namespace Lumora {

class CCommonTabsLinesGroup;
class IPreOutLine;

/// Makes a tab of every blank of a line that is too wide for a space, whether or not other lines have a stop there.
/// The points of the line's group tell how the text behind it is aligned. True when there was such a blank.
bool FindTabGaps(IPreOutLine& line, const CCommonTabsLinesGroup& group);

} // namespace Lumora
