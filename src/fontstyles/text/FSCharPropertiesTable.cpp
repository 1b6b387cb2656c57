/*
 * Looks up reference glyph proportions by character code, through a direct index for low codes and
 * a binary search for the rest, and judges from them whether a symbol is small.
 */
#include "fontstyles/text/FSCharPropertiesTable.h"

#include "tessil/Errors.h"
#include "textmodel/letters/CjkUnicodeSets.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr CFSCharProperties TableRows[] = {
#include "fontstyles/text/FSCharPropertiesRows.inc"
};

} // namespace

const CFSCharPropertiesTable& CFSCharPropertiesTable::GetInstance()
{
    static const CFSCharPropertiesTable table;
    return table;
}

CFSCharPropertiesTable::CFSCharPropertiesTable() : rows(TableRows)
{
    directIndex.fill(-1);
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        // Codes must rise strictly, since the binary search in Find depends on it.
        TSL_ASSERT(index == 0 || rows[index - 1].code < rows[index].code);
        if (rows[index].code < DirectCodes) {
            directIndex[rows[index].code] = static_cast<std::int16_t>(index);
        }
    }
}

const CFSCharProperties* CFSCharPropertiesTable::Find(char16_t code) const
{
    if (code < DirectCodes) {
        const int index = directIndex[code];
        return index < 0 ? nullptr : &rows[index];
    }
    const auto found = std::ranges::lower_bound(rows, code, {}, &CFSCharProperties::code);
    return found == rows.end() || found->code != code ? nullptr : &*found;
}

bool IsSmallSymbol(char16_t code)
{
    const CFSCharPropertiesTable& table = CFSCharPropertiesTable::GetInstance();
    const CFSCharProperties* x = table.Find(u'x');
    TSL_ASSERT(x != nullptr);
    const CFSCharProperties* glyph = table.Find(GetCjkRepresentativeChar(code));
    // With an "x" 104 high the limit is 208 / 3 = 69 in whole numbers, so a glyph of 69 by 69 is
    // small and one 70 wide is not.
    const int limit = 2 * x->height / 3;
    return glyph == nullptr || (glyph->height <= limit && glyph->width <= limit);
}

} // namespace Lumora
