#pragma once

namespace Lumora {

class CCommonTabsLinesGroup;

/// How strongly the alignment points of two groups of one block say that their lines share tab stops.
/// 0 when the lines of one run across a column of the other, or run the other way.
int CalcMergeScore(const CCommonTabsLinesGroup& first, const CCommonTabsLinesGroup& second);

} // namespace Lumora
