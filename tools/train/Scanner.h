#pragma once

#include "host/ocr/OcrPage.h"

#include <filesystem>

namespace Typeset {
struct CPrintedPage;
}

namespace Train {

/// Whether the hOCR reader gets the page's image. Without it there are no stroke measures, and letter boxes are rough.
enum class PageImage { Given, Withheld };

/// Paints a page and reads it with Tesseract and the hOCR reader, as a user's scan is read. Tesseract's answer is kept
/// in the folder under a hash of the image, so no page is recognised twice. Any number of threads may scan at once.
Host::COcrPage Scan(const Typeset::CPrintedPage& page, PageImage imageUse, const std::filesystem::path& cacheFolder);

} // namespace Train
