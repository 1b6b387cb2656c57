#pragma once

#include "host/ocr/OcrPage.h"

namespace Host {

/// Marks the letters of upright text blocks that have one of the page's separators just below them, and lets their
/// blocks reach down over it, as those of a recogniser do. Whether it underlines them is for the library to decide.
void MarkStrokesBelow(COcrPage& page);

} // namespace Host
