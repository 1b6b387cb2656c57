#pragma once

#include <cstdint>

namespace Glotta {

/// A language in a Windows-style numbering: the low ten bits are the primary language, the rest is the regional
/// variant. Not every value is a language: see Languages::IsValidId.
using LanguageId = std::uint16_t;

/// The two ids that stand for the lack of a language.
constexpr LanguageId UnsetLanguage = 0;
constexpr LanguageId NoLanguage = 255;

} // namespace Glotta
