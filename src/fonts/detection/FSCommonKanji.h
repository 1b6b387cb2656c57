#pragma once

#include "tessil/UnicodeSet.h"

namespace Lumora {

/// The ideographs that Japanese text uses every day; a Japanese font that lacks another ideograph is not to blame.
const Tsl::CUnicodeSet& GetCommonKanji();

} // namespace Lumora
