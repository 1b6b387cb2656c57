#pragma once

#include "tools/typeset/text/Sorts.h"

namespace Typeset {

/// Takes the sorts of a line with their positions in reading order, from the start side of the column, and moves them
/// to where they are seen, from its left side. Brackets in right-to-left text get their mirrored glyphs.
void ArrangeVisually(std::span<CSort> line, const CParagraphFormat& format, CTypeCase& typeCase);

} // namespace Typeset
