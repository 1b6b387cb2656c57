#pragma once

#include "tessil/Array.h"

namespace Lumora {

/// A marker read from the start of a text. Positions are indexes into that text.
struct CEnumerationMarker {
    /// The value of a bullet.
    static constexpr int NoValue = -1;

    /// The value of the last level: 1 for "2.3.1".
    int value = NoValue;
    /// Where the value of the last level begins.
    int start = -1;
    /// Just after the marker, its suffix included.
    int end = -1;
    /// The index of the marker's grammar in its parser's table; the markers of one list agree in it.
    int grammar = -1;
    /// The value has several levels.
    bool isComposite = false;
    /// The character before the value when the marker opens with a prefix character: that one, or the space
    /// after it. Otherwise 0. A chapter marker has the prefix and suffix characters of what follows its keyword.
    char16_t prefixChar = 0;
    /// The suffix character that closes the marker, or 0.
    char16_t suffixChar = 0;
    /// How many symbols were read from a look-alike, such as 1 from "l". Outer levels count more than once.
    int lookAlikeCount = 0;
    /// The values of the levels before the last one: {2, 3} for "2.3.1".
    Tsl::CArray<int> components;
};

} // namespace Lumora
