#pragma once

#include <string>
#include <string_view>

namespace Typeset {

enum class Numerals {
    Decimal,
    SmallLetters,
    Capitals,
    SmallRoman,
    CapitalRoman,
    Cyrillic,
    Hebrew,
    Chinese,
    Circled,
    FullWidth,
    /// The asterisk, the dagger and their like.
    NoteSigns
};

/// A way to write the numbers of items, such as "(iv)".
struct CNumbering {
    Numerals numerals = Numerals::Decimal;
    std::string_view prefix;
    std::string_view suffix;

    /// In UTF-8. Numbers begin at 1; a series of signs starts again when it runs out.
    std::string Label(int number) const;
};

} // namespace Typeset
