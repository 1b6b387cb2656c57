/*
 * Searches, edits and trims UTF-16 strings, and trims and splits views. The members edit `units`
 * in place, which can invalidate views taken earlier. `Trimmed` and `Split` copy no characters:
 * their results last only as long as the text they were given.
 */
#include "tessil/UnicodeString.h"

#include <algorithm>

namespace Tsl {

std::u16string_view CUnicodeString::View(int position, int count) const
{
    // Comparing with `Length() - count` avoids the overflow that `position + count` could cause.
    TSL_ASSERT(position >= 0 && count >= 0 && position <= Length() - count);
    return View().substr(position, count);
}

CUnicodeString CUnicodeString::Mid(int position, int count) const
{
    TSL_ASSERT(position >= 0 && count >= 0);
    // `substr` throws for a start beyond the end, so the position is clamped and such a request
    // gives an empty string. `substr` itself cuts a count that is too large.
    return View().substr(std::min(position, Length()), count);
}

int CUnicodeString::FindNoCase(std::u16string_view text, int from) const
{
    const int length = static_cast<int>(text.size());
    // A text longer than the string makes the bound negative, and the loop never runs.
    for (int position = from; position <= Length() - length; ++position) {
        if (EqualsNoCase(View(position, length), text)) {
            return position;
        }
    }
    return NotFound;
}

void CUnicodeString::ReplaceAt(std::u16string_view text, int position, int count)
{
    TSL_ASSERT(position >= 0 && count >= 0 && position <= Length() - count);
    units.replace(position, count, text);
}

void CUnicodeString::ReplaceAll(std::u16string_view from, std::u16string_view to)
{
    TSL_ASSERT(!from.empty());
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again: "aba" with "a" turned into "aa" becomes "aabaa".
    for (std::size_t at = units.find(from); at != units.npos; at = units.find(from, at + to.size())) {
        units.replace(at, from.size(), to);
    }
}

void CUnicodeString::Trim()
{
    // Cutting the end first leaves fewer units for `TrimLeft` to shift.
    TrimRight();
    TrimLeft();
}

void CUnicodeString::TrimLeft()
{
    units.erase(units.begin(), std::ranges::find_if_not(units, IsSpace));
}

void CUnicodeString::TrimRight()
{
    while (!units.empty() && IsSpace(units.back())) {
        units.pop_back();
    }
}

void CUnicodeString::MakeUpper()
{
    for (char16_t& unit : units) {
        unit = ToUpper(unit);
    }
}

void CUnicodeString::MakeLower()
{
    for (char16_t& unit : units) {
        unit = ToLower(unit);
    }
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

CArray<std::u16string_view> Split(std::u16string_view text, char16_t separator)
{
    CArray<std::u16string_view> parts;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.Add(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is always a part, so "a,,b" gives three parts and an empty
    // text gives one empty part.
    parts.Add(text);
    return parts;
}

} // namespace Tsl
