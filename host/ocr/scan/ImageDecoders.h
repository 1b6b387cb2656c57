#pragma once

#include "host/ocr/scan/Scan.h"

#include <string_view>

// The two ways behind CScan::Decode.

namespace Host {

/// Whether the bytes begin a PNG file that is not interlaced.
bool IsPlainPng(std::string_view bytes);

/// Streams the rows through libpng, in a third of the time that it takes to build a whole colour image first.
CScan DecodePlainPng(std::string_view bytes, Tsl::CSize expectedSize);

/// Any format that Leptonica reads.
CScan DecodeAnyImage(std::string_view bytes, int index, Tsl::CSize expectedSize);

} // namespace Host
