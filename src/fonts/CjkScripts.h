#pragma once

#include "glotta/LanguageId.h"
#include "tessil/Flags.h"

#include <cstdint>

namespace Lumora {

/// The values are the bits that these scripts have in the writing-system mask of a font.
enum class CjkScript : std::uint32_t {
    SimplifiedChinese = 0x100,
    TraditionalChinese = 0x200,
    Japanese = 0x800,
    Korean = 0x1000
};
using CjkScripts = Tsl::CFlags<CjkScript>;

inline constexpr CjkScripts AllCjkScripts{CjkScript::SimplifiedChinese, CjkScript::TraditionalChinese,
                                          CjkScript::Japanese, CjkScript::Korean};

/// Empty for any other language, and for an id that is not valid.
CjkScripts GetCjkScriptFlagOfLanguage(Glotta::LanguageId language);

} // namespace Lumora
