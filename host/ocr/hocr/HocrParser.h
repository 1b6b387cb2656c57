#pragma once

#include "host/ocr/hocr/HocrPage.h"

#include <string_view>
#include <vector>

namespace Host {

/// The pages of an hOCR document, at least one. The recogniser's own paragraphs and heading classes are left out.
/// What has a plain meaning is repaired, such as a box that is inverted or sticks out of the page; anything else that
/// is wrong is a CInputError.
std::vector<CHocrPage> ParseHocr(std::string_view bytes);

} // namespace Host
