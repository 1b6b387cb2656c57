#pragma once

#include "host/ocr/OcrPage.h"
#include "host/ocr/hocr/HocrPage.h"

namespace Host {

class CScan;

/// Tesseract often takes a bullet or a dash that stands apart for dirt. This puts such signs back, as
/// the first words of their lines: solid dots, squares and bars just left of a line of upright text, that are no part
/// of anything it has reported.
void RestoreLostBullets(CHocrPage& page, const CScan& scan);

/// It also reads a bullet as a letter such as "e" or "«", often as a part of the word behind it. This gives the first
/// letter of a fitted line its character back when its ink is a solid dot, and a word of its own when it stands apart.
void MendMisreadBullets(COcrLine& line);

} // namespace Host
