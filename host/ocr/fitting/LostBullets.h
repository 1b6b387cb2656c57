#pragma once

#include "host/ocr/hocr/HocrPage.h"

namespace Host {

class CScan;

/// Tesseract often takes a bullet or a dash that stands apart for dirt. This puts such signs back, as
/// the first words of their lines: solid dots, squares and bars just left of a line of upright text, that are no part
/// of anything it has reported.
void RestoreLostBullets(CHocrPage& page, const CScan& scan);

} // namespace Host
