#pragma once

#include "tools/typeset/page/PrintedPage.h"

#include <optional>

namespace Typeset {

/// A line, a table or a figure that is set but not yet on a page. Its coordinates are from the left of its column and
/// its own top, in pixels.
struct CRow {
    /// It has no words when the row is blank or holds a block.
    CPrintedLine line;
    std::optional<CPrintedBlock> block;
    double height = 0;
    /// Dropped at the top of a column.
    double spaceBefore = 0;
    bool keepsWithNext = false;
    bool startsPage = false;
    /// Only rows at the top of a page can.
    bool spansColumns = false;
    std::optional<Image::CColor> shade;
    /// The lines of the footnotes that are anchored in it.
    std::vector<CRow> notes;
};

/// A text as one endless column.
using CGalley = std::vector<CRow>;

} // namespace Typeset
