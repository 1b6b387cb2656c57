/*
 * Builds the range, text and operator forms of a character set on its bit set, in which a
 * character's code is its bit number. The binary operators change a copy of the left operand, so
 * both operands stay as they were.
 */
#include "tessil/UnicodeSet.h"

#include <algorithm>

namespace Tsl {

CUnicodeSet CUnicodeSet::FromRange(char16_t first, char16_t last)
{
    TSL_ASSERT(first <= last);
    CUnicodeSet set;
    // The count includes both ends: "a" to "c" is 99 - 97 + 1 = 3.
    set.AddRange(first, last - first + 1);
    return set;
}

bool CUnicodeSet::HasAnyOf(std::u16string_view text) const
{
    return std::ranges::any_of(text, [this](char16_t character) { return Has(character); });
}

// True for an empty text, for which `HasAnyOf` is false.
bool CUnicodeSet::HasAllOf(std::u16string_view text) const
{
    return std::ranges::all_of(text, [this](char16_t character) { return Has(character); });
}

void CUnicodeSet::Add(std::u16string_view characters)
{
    for (const char16_t character : characters) {
        Add(character);
    }
}

void CUnicodeSet::AddRange(char16_t first, int count)
{
    constexpr int CodeUnitCount = 0x10000;
    // The range must end by 0xFFFF, so a `first` of 0xFFFF leaves room for one character.
    TSL_ASSERT(count <= CodeUnitCount - first);
    codes.AddRange(first, count);
}

CUnicodeSet CUnicodeSet::operator|(const CUnicodeSet& other) const
{
    CUnicodeSet result = *this;
    result.UnionWith(other);
    return result;
}

CUnicodeSet CUnicodeSet::operator&(const CUnicodeSet& other) const
{
    CUnicodeSet result = *this;
    result.IntersectWith(other);
    return result;
}

CUnicodeSet CUnicodeSet::operator-(const CUnicodeSet& other) const
{
    CUnicodeSet result = *this;
    result.Subtract(other);
    return result;
}

} // namespace Tsl
