#pragma once

#include "tools/typeset/text/Sorts.h"

namespace Typeset {

/// The stretch of a line that a tab takes, in pixels from the start side of the column.
struct CTabGap {
    CTabStop stop;
    double start = 0;
    double end = 0;
};

/// Takes the sorts from the tab on, for what follows it decides how far an end or a centre stop lets it go.
CTabGap MeasureTab(std::span<const CSort> sorts, double pen, const CParagraphFormat& format, const CTypeCase& typeCase);

/// Adds the characters that fill the gap to the line, with their positions.
void AddLeader(const CTabGap& gap, const CTextStyle& style, CTypeCase& typeCase, std::vector<CSort>& line);

} // namespace Typeset
