#pragma once

#include "host/ocr/OcrPage.h"

namespace Host {

/// A recogniser reads the specks of a scan that stand before a line as signs such as "-", "_", "~" or ".", and the
/// line then looks as if it opened a list item. This leaves out such signs at the start of a line whose letters were
/// fitted to the scan, as words of their own or glued to the first word, when they are thinner than the strokes of the
/// line's letters. Only the signs of a single small stroke or dot are judged so, and the line's last letter stays.
void DropLeadingSpecks(COcrLine& line);

} // namespace Host
