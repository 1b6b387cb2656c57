#pragma once

#include "tessil/Array.h"
#include "tessil/UnicodeString.h"

namespace Lumora {

class CBriefLine;
class CBriefLineAllocator;

/// The bookmarks on heading paragraphs begin with this.
constexpr std::u16string_view HeadingBookmarkPrefix = u"Heading:";

/// A found heading, or the numbering line above one, with the lines it covers and the level of its kind. A heading
/// of an earlier batch has no lines and writes nothing. It borrows its lines.
struct CHeadingResult {
    Tsl::CArray<CBriefLine*> lines;
    /// From 1 for the most prominent kind.
    int level = 0;
    bool isNumerator = false;
    /// "Heading:" and a new identifier, for this result alone.
    Tsl::CUnicodeString label;

    /// Gives every paragraph that the lines cover whole the heading style of the level and a bookmark of the label.
    void WriteToText(const CBriefLineAllocator& document) const;
};

} // namespace Lumora
