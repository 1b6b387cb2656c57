#pragma once

#include <cstdint>

namespace TextLayout {

/// Which part of the text after a tab stands at the stop. Start and end follow the paragraph's direction.
enum class TabAlignment : std::uint8_t { Start, End, Center };

/// What fills the width of a tab.
enum class TabLeader : std::uint8_t { None, Dots, MiddleDots, Hyphens, Underscores };

struct CTabStop {
    TabAlignment alignment = TabAlignment::Start;
    TabLeader leader = TabLeader::None;
    /// In 1/7200 inch from the paragraph's start-side indent.
    int position = 0;

    friend constexpr bool operator==(const CTabStop&, const CTabStop&) = default;
};

/// The offset of a tab character whose place on its line is not known. It refers to no stop.
constexpr int NoTabOffset = -1;

} // namespace TextLayout
