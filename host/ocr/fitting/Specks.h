#pragma once

#include "host/ocr/OcrPage.h"

namespace Host {

/// A recogniser reads the specks of a scan that stand before a line as signs such as "-", "_", "~" or ".", and the
/// line then looks as if it opened a list item. This leaves out such signs at the start of a fitted line, as words of
/// their own or glued to the first word, when they are far smaller than those signs are printed in the line's type.
/// Only the signs of a single small stroke or dot are judged so, and the last letter of a line always stays.
void DropLeadingSpecks(COcrLine& line);

} // namespace Host
