#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Archive.h"
#include "tessil/Geometry.h"
#include "tessil/UnicodeSet.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// Stored forms of the small values that host objects are made of. Each serves both directions and refuses, when
// loading, a value that the type cannot have.

namespace Host::Archive {

/// An enumerator among `first` to `last`.
template<class Enum>
void SerializeEnum(Tsl::CArchive& archive, Enum& value, Enum first, Enum last)
{
    int code = static_cast<int>(value);
    archive.SerializeSmallValue(code);
    archive.Check(static_cast<int>(first) <= code && code <= static_cast<int>(last));
    value = static_cast<Enum>(code);
}

/// The compact form of an integer: seven bits a byte, the low ones first, the sign folded into the lowest bit. Most
/// measures of a character take a byte or two this way rather than four.
namespace Compact {

constexpr int MaxBytes = 10;
constexpr std::uint8_t MoreFollows = 0x80;
constexpr int BitsPerByte = 7;

/// Writes the value's bytes from `out` on, which has room for MaxBytes, and returns where they end.
inline std::uint8_t* Encode(std::int64_t value, std::uint8_t* out)
{
    auto folded = (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    for (; folded >= MoreFollows; folded >>= BitsPerByte) {
        *out++ = static_cast<std::uint8_t>(folded | MoreFollows);
    }
    *out++ = static_cast<std::uint8_t>(folded);
    return out;
}

/// Reads a value from the front of the bytes and passes over it; false when the bytes end first or the value is longer
/// than any.
inline bool Decode(std::span<const std::uint8_t>& bytes, std::int64_t& value)
{
    std::uint64_t folded = 0;
    const std::size_t available = std::min<std::size_t>(bytes.size(), MaxBytes);
    for (std::size_t count = 0; count < available; ++count) {
        const std::uint8_t byte = bytes[count];
        folded |= static_cast<std::uint64_t>(byte & ~MoreFollows) << (count * BitsPerByte);
        if ((byte & MoreFollows) == 0) {
            bytes = bytes.subspan(count + 1);
            value = static_cast<std::int64_t>(folded >> 1) ^ -static_cast<std::int64_t>(folded & 1);
            return true;
        }
    }
    return false;
}

template<class T>
constexpr bool Holds(std::int64_t value)
{
    return std::numeric_limits<T>::min() <= value && value <= std::numeric_limits<T>::max();
}

} // namespace Compact

/// An integer in the compact form.
template<class T>
requires std::is_integral_v<T>
void SerializeCompact(Tsl::CArchive& archive, T& value)
{
    // Pages are stored and loaded many times over, with several such numbers for each character, so the bytes of a
    // number go to the archive at once and come from it without a copy.
    if (archive.IsStoring()) {
        std::array<std::uint8_t, Compact::MaxBytes> bytes;
        const std::uint8_t* end = Compact::Encode(static_cast<std::int64_t>(value), bytes.data());
        archive.WriteBytes({bytes.data(), end});
        return;
    }
    std::span<const std::uint8_t> unread = archive.UnreadBytes();
    std::int64_t wide = 0;
    archive.Check(Compact::Decode(unread, wide) && Compact::Holds<T>(wide));
    archive.SkipBytes(archive.UnreadBytes().size() - unread.size());
    value = static_cast<T>(wide);
}

/// A rectangle by its corner and its size, each in the compact form.
inline void SerializeCompactRect(Tsl::CArchive& archive, Tsl::CRect& rect)
{
    std::int64_t width = std::int64_t{rect.right} - rect.left;
    std::int64_t height = std::int64_t{rect.bottom} - rect.top;
    SerializeCompact(archive, rect.left);
    SerializeCompact(archive, rect.top);
    SerializeCompact(archive, width);
    SerializeCompact(archive, height);
    const std::int64_t right = rect.left + width;
    const std::int64_t bottom = rect.top + height;
    archive.Check(std::numeric_limits<int>::min() <= right && right <= std::numeric_limits<int>::max() &&
                  std::numeric_limits<int>::min() <= bottom && bottom <= std::numeric_limits<int>::max());
    rect.right = static_cast<int>(right);
    rect.bottom = static_cast<int>(bottom);
}

inline void SerializeColor(Tsl::CArchive& archive, Image::CColor& color)
{
    std::uint32_t value = color.Value();
    archive.Serialize(value);
    color = Image::CColor::FromValue(value);
}

inline void SerializePoint(Tsl::CArchive& archive, Tsl::CPoint& point)
{
    archive.Serialize(point.x);
    archive.Serialize(point.y);
}

inline void SerializeSize(Tsl::CArchive& archive, Tsl::CSize& size)
{
    archive.Serialize(size.width);
    archive.Serialize(size.height);
}

inline void SerializeString(Tsl::CArchive& archive, std::u16string& text)
{
    Tsl::CUnicodeString stored(text);
    archive.Serialize(stored);
    text = std::u16string(stored.View());
}

/// The members, in code order.
inline void SerializeSet(Tsl::CArchive& archive, Tsl::CUnicodeSet& set)
{
    Tsl::CUnicodeString members;
    for (const char16_t member : set) {
        members += member;
    }
    archive.Serialize(members);
    set = Tsl::CUnicodeSet(members.View());
}

/// A count of elements that each take at least `minItemBytes`, and then the elements.
template<class T, int InlineCapacity, class Element>
void SerializeEach(Tsl::CArchive& archive, Tsl::CArray<T, InlineCapacity>& array, Element element, int minItemBytes = 1)
{
    const int count = archive.SerializeSmallCount(array.Size(), minItemBytes);
    if (archive.IsLoading()) {
        array.DeleteAll();
        array.SetSize(count);
    }
    for (T& item : array) {
        element(item);
    }
}

template<class T, class Element>
void SerializeEach(Tsl::CArchive& archive, std::vector<T>& array, Element element, int minItemBytes = 1)
{
    const int count = archive.SerializeSmallCount(static_cast<int>(array.size()), minItemBytes);
    if (archive.IsLoading()) {
        array.clear();
        array.resize(count);
    }
    for (T& item : array) {
        element(item);
    }
}

} // namespace Host::Archive
