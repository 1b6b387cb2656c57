#pragma once

#include "util/ValueDistribution.h"

namespace Tsl {
class CUnicodeSet;
} // namespace Tsl

namespace Lumora {

class CFSTextRanges;
struct CFSSymbol;

/// The distance between the centres of two symbols, in whole units of their rectangles (1/7200 inch).
int CenterDistance(const CFSSymbol& first, const CFSSymbol& second);

/// A plainly recognised letter that is not a digit: in a fixed-pitch face its neighbours of the same kind stand one
/// cell away. Digits are left out because most proportional faces give them equal widths too.
bool IsStepLetter(const CFSSymbol& symbol);

/// The centre distances of neighbouring step letters within each range of a font-style cluster, sorted and merged.
/// Where a set is given, it receives the presentation forms of the letters of every pair.
CValueDistribution CollectLetterSteps(const CFSTextRanges& ranges, Tsl::CUnicodeSet* characters = nullptr);

} // namespace Lumora
