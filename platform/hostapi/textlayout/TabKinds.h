#pragma once

#include <cstdint>

namespace TextLayout {

/// Which part of the text after a tab stands at the tab stop. Start and end follow the paragraph's direction.
enum class TabAlignment : std::uint8_t { Start, End, Center };

/// What fills the width of a tab.
enum class TabLeader : std::uint8_t { None, Dots, MiddleDots, Hyphens, Underline };

} // namespace TextLayout
