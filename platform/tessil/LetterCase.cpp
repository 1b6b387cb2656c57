#include "tessil/UnicodeString.h"

#include <algorithm>

namespace Tsl {

namespace {

// The capitals firstUpper, firstUpper + stride, ... lastUpper, whose small letters follow the same pattern.
struct CCaseRange {
    char16_t firstUpper;
    char16_t lastUpper;
    char16_t firstLower;
    int stride;

    bool Covers(int offset) const { return offset >= 0 && offset <= lastUpper - firstUpper && offset % stride == 0; }
};

// Where a capital appears twice, the first entry gives its small letter.
constexpr CCaseRange CaseRanges[] = {
    // Latin
    {0x00C0, 0x00D6, 0x00E0, 1},
    {0x00D8, 0x00DE, 0x00F8, 1},
    {0x0100, 0x012E, 0x0101, 2},
    {0x0132, 0x0136, 0x0133, 2},
    {0x0139, 0x0147, 0x013A, 2},
    {0x014A, 0x0176, 0x014B, 2},
    {0x0178, 0x0178, 0x00FF, 1},
    {0x0179, 0x017D, 0x017A, 2},
    {0x018F, 0x018F, 0x0259, 1},
    {0x01A0, 0x01A4, 0x01A1, 2},
    {0x01AF, 0x01AF, 0x01B0, 1},
    {0x01CD, 0x01DB, 0x01CE, 2},
    {0x01DE, 0x01EE, 0x01DF, 2},
    {0x01F8, 0x021E, 0x01F9, 2},
    {0x0222, 0x0232, 0x0223, 2},
    {0x1E00, 0x1E94, 0x1E01, 2},
    {0x1EA0, 0x1EFE, 0x1EA1, 2},
    // Greek
    {0x0386, 0x0386, 0x03AC, 1},
    {0x0388, 0x038A, 0x03AD, 1},
    {0x038C, 0x038C, 0x03CC, 1},
    {0x038E, 0x038F, 0x03CD, 1},
    {0x0391, 0x03A1, 0x03B1, 1},
    {0x03A3, 0x03AB, 0x03C3, 1},
    {0x03A3, 0x03A3, 0x03C2, 1},
    // Cyrillic
    {0x0400, 0x040F, 0x0450, 1},
    {0x0410, 0x042F, 0x0430, 1},
    {0x0460, 0x0480, 0x0461, 2},
    {0x048A, 0x04BE, 0x048B, 2},
    {0x04C0, 0x04C0, 0x04CF, 1},
    {0x04C1, 0x04CD, 0x04C2, 2},
    {0x04D0, 0x052E, 0x04D1, 2},
    // Armenian
    {0x0531, 0x0556, 0x0561, 1},
    // Roman numerals, circled and full-width letters
    {0x2160, 0x216F, 0x2170, 1},
    {0x24B6, 0x24CF, 0x24D0, 1},
    {0xFF21, 0xFF3A, 0xFF41, 1},
};

constexpr char16_t FirstNonAscii = 0x80;

} // namespace

char16_t ToUpper(char16_t character)
{
    if (character < FirstNonAscii) {
        return character >= u'a' && character <= u'z' ? static_cast<char16_t>(character - u'a' + u'A') : character;
    }
    for (const CCaseRange& range : CaseRanges) {
        if (const int offset = character - range.firstLower; range.Covers(offset)) {
            return static_cast<char16_t>(range.firstUpper + offset);
        }
    }
    return character;
}

char16_t ToLower(char16_t character)
{
    if (character < FirstNonAscii) {
        return character >= u'A' && character <= u'Z' ? static_cast<char16_t>(character - u'A' + u'a') : character;
    }
    for (const CCaseRange& range : CaseRanges) {
        if (const int offset = character - range.firstUpper; range.Covers(offset)) {
            return static_cast<char16_t>(range.firstLower + offset);
        }
    }
    return character;
}

CUnicodeString ToUpper(std::u16string_view text)
{
    CUnicodeString result = text;
    result.MakeUpper();
    return result;
}

CUnicodeString ToLower(std::u16string_view text)
{
    CUnicodeString result = text;
    result.MakeLower();
    return result;
}

int CompareNoCase(std::u16string_view a, std::u16string_view b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (const int difference = ToUpper(a[i]) - ToUpper(b[i])) {
            return difference;
        }
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

} // namespace Tsl
