#pragma once

#include "tools/typeset/page/PrintedPage.h"

namespace Typeset {

/// Paints the page, with the faults of its scan, and writes it in the format that the file's extension names, such as
/// ".png", or ".pnm" for speed. The image is grey unless the page has colours.
void WritePageImage(const CPrintedPage& page, const std::string& path);

} // namespace Typeset
