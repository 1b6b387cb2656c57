#pragma once

#include "host/ocr/OcrPage.h"

namespace Host {

/// Turns a fitted page whose lines slope, the same way on the whole page, so that they are level: the library takes
/// every page to be straight, and on a tilted one the boxes of neighbouring lines reach over each other. Sets
/// `page.turn`; a page with too few level texts to tell, or that lay straight, is left as it is.
void LevelPage(COcrPage& page);

} // namespace Host
