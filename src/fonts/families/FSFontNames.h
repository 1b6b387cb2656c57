#pragma once

#include "tessil/UnicodeString.h"

namespace Lumora {

/// A family name as lookups by display name compare it: without blanks, hyphens and commas, in lower case, so that
/// "Times New Roman" and "TimesNewRoman" are one key.
Tsl::CUnicodeString NormalizeFontName(std::u16string_view name);

} // namespace Lumora
