#pragma once

#include "tools/typeset/text/Sorts.h"

namespace Typeset {

enum class LineEnding { Wrapped, Hyphenated, Forced };

/// The sorts of one line, without the spaces at which it was cut.
struct CLineRange {
    int start = 0;
    int end = 0;
    LineEnding ending = LineEnding::Forced;
};

/// Fills each line as far as it goes. There is always at least one line, and the last one's ending is forced.
std::vector<CLineRange> BreakLines(std::span<const CSort> sorts, const CParagraphFormat& format, CTypeCase& typeCase);

} // namespace Typeset
