#pragma once

#include "host/ocr/scan/Scan.h"

#include <optional>
#include <string_view>

// The ways behind CScan::Decode. The two commonest formats are streamed row by row, which takes a third of the time
// that Leptonica needs for a whole colour image, and lets their errors be caught instead of printed.

namespace Host {

/// Only a sound file of the expected size with 8-bit grey or RGB pixels, opaque and not interlaced. That is what most
/// pages are, and libpng takes several times as long over their blank paper.
std::optional<CScan> DecodePlainPng(std::string_view bytes, Tsl::CSize expectedSize);
CScan DecodePng(std::string_view bytes, Tsl::CSize expectedSize);
CScan DecodeJpeg(std::string_view bytes, Tsl::CSize expectedSize);
/// Any other format that Leptonica reads.
CScan DecodeOtherImage(std::string_view bytes, int index, Tsl::CSize expectedSize);

} // namespace Host
