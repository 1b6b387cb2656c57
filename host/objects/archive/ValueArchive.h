#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Archive.h"
#include "tessil/Geometry.h"
#include "tessil/UnicodeSet.h"

#include <array>
#include <cstdint>
#include <limits>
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

/// An integer in as few bytes as its size needs: seven bits a byte, the low ones first, the sign folded into the
/// lowest bit. Most measures of a character take a byte or two this way rather than four.
template<class T>
requires std::is_integral_v<T>
void SerializeCompact(Tsl::CArchive& archive, T& value)
{
    constexpr int MaxBytes = 10;
    constexpr std::uint8_t MoreFollows = 0x80;
    constexpr int BitsPerByte = 7;
    // Pages are stored and loaded many times over, with several such numbers for each character, so the bytes of a
    // number go to the archive at once and come from it without a copy.
    if (archive.IsStoring()) {
        const auto wide = static_cast<std::int64_t>(value);
        auto folded = (static_cast<std::uint64_t>(wide) << 1) ^ static_cast<std::uint64_t>(wide >> 63);
        std::array<std::uint8_t, MaxBytes> bytes{};
        std::size_t count = 0;
        do {
            auto byte = static_cast<std::uint8_t>(folded & 0x7F);
            folded >>= BitsPerByte;
            bytes[count++] = static_cast<std::uint8_t>(folded != 0 ? byte | MoreFollows : byte);
        } while (folded != 0);
        archive.WriteBytes({bytes.data(), count});
        return;
    }
    std::uint64_t folded = 0;
    for (int shift = 0, count = 0;; shift += BitsPerByte, ++count) {
        archive.Check(count < MaxBytes);
        const std::uint8_t byte = archive.ReadByte();
        folded |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & MoreFollows) == 0) {
            break;
        }
    }
    const auto wide = static_cast<std::int64_t>(folded >> 1) ^ -static_cast<std::int64_t>(folded & 1);
    archive.Check(std::numeric_limits<T>::min() <= wide && wide <= std::numeric_limits<T>::max());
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
