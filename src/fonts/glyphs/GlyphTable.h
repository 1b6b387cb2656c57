#pragma once

#include "fonts/PageFontClass.h"

#include <cstdint>
#include <optional>

namespace Lumora {

/// The ink box of a glyph in hundredths of the font size. Both sides are 0 for a glyph that is not described.
struct CGlyphProportions {
    std::int16_t height = 0;
    std::int16_t width = 0;

    bool IsDescribed() const { return height > 0 && width > 0; }
    bool operator==(const CGlyphProportions&) const = default;
};

/// The proportions of the glyphs of a typical face of one class. The data are constant and made by tools/glyphtable.
class CGlyphTable {
public:
    explicit CGlyphTable(PageFontClass fontClass);

    /// Nothing for a character that the table does not list.
    std::optional<CGlyphProportions> Find(char16_t code) const;
    /// The height of a glyph. A character that the table does not list is taken to be as tall as "a".
    int LookupSortedCodeTable(char16_t code) const;

private:
    int column;
};

} // namespace Lumora
