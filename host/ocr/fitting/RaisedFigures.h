#pragma once

#include "host/ocr/OcrPage.h"
#include "host/ocr/scan/Scan.h"

namespace Host {

/// Reads again, from their ink, the small raised signs that stand where the number of a note does. A recogniser that
/// does not expect a figure there reads a raised 5 as a degree sign or a raised 8 as a registered mark. Each piece of
/// ink is compared with the figures that the recogniser read with confidence on the same page, in the page's own
/// type; the signs become raised figures only where every piece resembles one figure far better than any other, and
/// keep their reading otherwise. Takes the upright texts of a fitted page, with boxes in image pixels.
void ReadRaisedFigures(COcrPage& page, const CScan& scan);

} // namespace Host
