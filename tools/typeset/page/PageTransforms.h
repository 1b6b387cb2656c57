#pragma once

#include "tools/typeset/page/PrintedPage.h"

// Both take a page whose texts are all upright.

namespace Typeset {

/// Turns the page by quarter turns, as if it had been laid on the scanner that way.
void TurnPage(CPrintedPage& page, TextTop top);

/// Tilts the page about its centre so that lines fall by the slope, a small fraction. Words, tables and figures move
/// as wholes and stay level.
void SkewPage(CPrintedPage& page, double slope);

/// Leaves a speck just before the start of some lines of the text blocks, at the share that the page's faults give,
/// as dirt on a scanner's glass does. The specks are drawn from the faults' seed alone.
void SpeckLineStarts(CPrintedPage& page);

} // namespace Typeset
