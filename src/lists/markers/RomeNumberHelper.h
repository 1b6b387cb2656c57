#pragma once

#include "tessil/UnicodeString.h"

#include <optional>
#include <string_view>

namespace Lumora {

enum class RomeMode {
    Additive,    ///< 4 is written IIII.
    Subtractive, ///< 4 is written IV.
};

/// The letters that a numeral may be read from. Numerals are written in capitals for Capital, else in small letters.
enum class RomeCase { Capital, Small, Consistent, Mixed };

enum class RomeLetter { I, V, X, L, C, D, M };

struct CRomeNumber {
    int value = 0;
    /// The first letter is a capital.
    bool isCapital = true;
    /// No subtractive pair, such as IV, occurs.
    bool isAdditive = true;
};

/// Converts between integers and roman numerals. The default settings suit page numbers.
struct CRomeNumberHelper {
    /// For writing only: both forms are always read.
    RomeMode mode = RomeMode::Subtractive;
    RomeCase letterCase = RomeCase::Consistent;
    RomeLetter maxLetter = RomeLetter::X;

    /// Nothing unless the whole text is one numeral.
    std::optional<CRomeNumber> ToNumber(std::u16string_view text) const;

    /// Empty for a value below 1, or one that needs a letter above maxLetter.
    Tsl::CUnicodeString ToRoman(int value) const;
};

} // namespace Lumora
