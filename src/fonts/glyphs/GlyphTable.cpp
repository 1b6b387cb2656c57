/*
 * Looks up glyph proportions by character code with a binary search and picks the column of the
 * page's font class.
 */
#include "fonts/glyphs/GlyphTable.h"

#include "tessil/Errors.h"

#include <algorithm>
#include <functional>

namespace Lumora {

namespace {

struct CGlyphRow {
    char16_t code = 0;
    CGlyphProportions byFontClass[PageFontClassCount];
};

constexpr CGlyphRow Rows[] = {
#include "fonts/glyphs/GlyphRows.inc"
};
// Without strict order the binary search in FindRow could miss a code.
static_assert(std::ranges::adjacent_find(Rows, std::greater_equal(), &CGlyphRow::code) == std::end(Rows),
              "the codes must ascend strictly");

constexpr const CGlyphRow* FindRow(char16_t code)
{
    const CGlyphRow* row = std::ranges::lower_bound(Rows, code, {}, &CGlyphRow::code);
    return row != std::end(Rows) && row->code == code ? row : nullptr;
}

// Evaluated at compile time, so a table without a row for 'a' does not compile.
constexpr const CGlyphRow& DefaultRow = *FindRow(u'a');

} // namespace

CGlyphTable::CGlyphTable(PageFontClass fontClass) : column(static_cast<int>(fontClass))
{
    TSL_ASSERT(0 <= column && column < PageFontClassCount);
}

std::optional<CGlyphProportions> CGlyphTable::Find(char16_t code) const
{
    const CGlyphRow* row = FindRow(code);
    return row != nullptr ? std::optional(row->byFontClass[column]) : std::nullopt;
}

// An unknown code takes the height of 'a' in the same column, so callers cannot tell it from a
// known one.
int CGlyphTable::LookupSortedCodeTable(char16_t code) const
{
    return Find(code).value_or(DefaultRow.byFontClass[column]).height;
}

} // namespace Lumora
