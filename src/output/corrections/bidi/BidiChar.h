#pragma once

#include "glotta/Unicode.h"

namespace Lumora {

class IPreOutLetter;

using BidiCategory = Glotta::TBidirectionalCategory;

/// The embedding levels that occur without explicit embeddings. A paragraph has one of the first two.
enum class BidiLevel {
    LeftToRight = 0,
    RightToLeft = 1,
    /// Numbers and left-to-right words inside right-to-left writing.
    NestedLeftToRight = 2
};

/// A letter on its way from visual to reading order.
struct CBidiChar {
    const IPreOutLetter* letter = nullptr;
    /// In its line as recognised.
    int letterIndex = 0;
    /// That of the character at first, and then resolved in place.
    BidiCategory category = BidiCategory::ON;
    BidiLevel level = BidiLevel::LeftToRight;
};

} // namespace Lumora
