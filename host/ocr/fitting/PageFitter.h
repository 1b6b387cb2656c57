#pragma once

#include "host/ocr/OcrPage.h"
#include "host/ocr/hocr/HocrPage.h"

namespace Host {

class CScan;

/// Gives every letter of a page its box, measures and colour, and every word its baseline: from the scan, which has
/// the page's size, or by estimate when it is null.
COcrPage FitPage(const CHocrPage& page, const CScan* scan);

} // namespace Host
