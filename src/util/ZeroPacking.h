#pragma once

#include "tessil/Array.h"

#include <cstdint>
#include <span>

namespace Lumora {

/// Bytes without most of their zeros, for stored records that are kept long and read seldom: the stored form of
/// texts in UTF-16 and of small numbers is about half zeros. A first byte gives the length of the last group of eight
/// bytes, 0 for a whole one; then each group becomes a byte whose bits mark its bytes that are not zero, followed by
/// those bytes. No bytes pack to none.
Tsl::CArray<std::uint8_t> PackZeroBytes(std::span<const std::uint8_t> bytes);
/// Only what `PackZeroBytes` made unpacks; anything else is an internal error.
Tsl::CArray<std::uint8_t> UnpackZeroBytes(std::span<const std::uint8_t> packed);

} // namespace Lumora
