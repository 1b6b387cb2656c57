#pragma once

#include "tessil/Flags.h"

#include <cstdint>
#include <string_view>

namespace Lumora {

enum class KnownFontFlag : std::uint32_t { Serif = 0x2, SansSerif = 0x4, FixedPitch = 0x8 };
TSL_DECLARE_FLAGS(KnownFontFlag);

/// What is known of a well-known family by its name alone.
struct CFSKnownFont {
    std::u16string_view name;
    Tsl::CFlags<KnownFontFlag> flags;
    /// Per mille of the em; 0 when it is not known.
    int xHeight = 0;
};

/// The row of a family whose name, normalised, is that of `name` normalised; null when the family is not known.
/// Where two rows share a normalised name, the later one holds.
const CFSKnownFont* FindKnownFont(std::u16string_view name);

} // namespace Lumora
