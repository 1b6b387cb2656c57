#pragma once

#include "hostapi/image/Color.h"
#include "tessil/Archive.h"
#include "tessil/Geometry.h"
#include "tessil/UnicodeSet.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    const auto unfold = [](std::uint64_t folded) {
        return static_cast<std::int64_t>(folded >> 1) ^ -static_cast<std::int64_t>(folded & 1);
    };
    // Most values take a single byte.
    if (!bytes.empty() && bytes.front() < MoreFollows) {
        value = unfold(bytes.front());
        bytes = bytes.subspan(1);
        return true;
    }
    std::uint64_t folded = 0;
    const std::size_t available = std::min<std::size_t>(bytes.size(), MaxBytes);
    for (std::size_t count = 0; count < available; ++count) {
        const std::uint8_t byte = bytes[count];
        folded |= static_cast<std::uint64_t>(byte & ~MoreFollows) << (count * BitsPerByte);
        if ((byte & MoreFollows) == 0) {
            bytes = bytes.subspan(count + 1);
            value = unfold(folded);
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

/// The bytes of a record of many small values, put together as the archive would write them and then written at
/// once: a page stores a few such records for each of its characters, and a call to the archive for each value costs
/// more than the value.
template<std::size_t Capacity>
class CRecordWriter {
public:
    template<class T>
    requires std::is_arithmetic_v<T>
    void Write(T value)
    {
        TSL_ASSERT(sizeof(T) <= Room());
        std::memcpy(end, &value, sizeof(T));
        end += sizeof(T);
    }
    void WriteBool(bool value) { Write(static_cast<std::uint8_t>(value ? 1 : 0)); }
    void WriteSmallValue(int value)
    {
        if (value >= 0 && value < Tsl::CArchive::LongValueMark) {
            Write(static_cast<std::uint8_t>(value));
        } else {
            Write(Tsl::CArchive::LongValueMark);
            Write(value);
        }
    }
    void WriteCompact(std::int64_t value)
    {
        TSL_ASSERT(Compact::MaxBytes <= Room());
        end = Compact::Encode(value, end);
    }
    void WriteTo(Tsl::CArchive& archive) const { archive.WriteBytes({bytes.data(), end}); }

private:
    std::array<std::uint8_t, Capacity> bytes;
    std::uint8_t* end = bytes.data();

    std::size_t Room() const { return static_cast<std::size_t>(bytes.data() + Capacity - end); }
};

/// Reads such a record from the archive's bytes, refusing what the archive would refuse; `Finish` passes the archive
/// over what has been read.
class CRecordReader {
public:
    explicit CRecordReader(Tsl::CArchive& archive) : archive(archive), unread(archive.UnreadBytes()) {}

    template<class T>
    requires std::is_arithmetic_v<T> T Read()
    {
        archive.Check(sizeof(T) <= unread.size());
        T value;
        std::memcpy(&value, unread.data(), sizeof(T));
        unread = unread.subspan(sizeof(T));
        return value;
    }
    bool ReadBool()
    {
        const auto byte = Read<std::uint8_t>();
        archive.Check(byte <= 1);
        return byte != 0;
    }
    int ReadSmallValue()
    {
        const auto first = Read<std::uint8_t>();
        return first == Tsl::CArchive::LongValueMark ? Read<int>() : first;
    }
    /// An enumerator among `first` to `last`.
    template<class Enum>
    Enum ReadEnum(Enum first, Enum last)
    {
        const int code = ReadSmallValue();
        archive.Check(static_cast<int>(first) <= code && code <= static_cast<int>(last));
        return static_cast<Enum>(code);
    }
    template<class T>
    requires std::is_integral_v<T> T ReadCompact()
    {
        std::int64_t wide = 0;
        archive.Check(Compact::Decode(unread, wide) && Compact::Holds<T>(wide));
        return static_cast<T>(wide);
    }
    void Check(bool condition) const { archive.Check(condition); }
    void Finish() { archive.SkipBytes(archive.UnreadBytes().size() - unread.size()); }

private:
    Tsl::CArchive& archive;
    std::span<const std::uint8_t> unread;
};

/// A rectangle by its corner and its size, each in the compact form.
template<class Writer>
void WriteCompactRect(Writer& record, const Tsl::CRect& rect)
{
    record.WriteCompact(rect.left);
    record.WriteCompact(rect.top);
    record.WriteCompact(std::int64_t{rect.right} - rect.left);
    record.WriteCompact(std::int64_t{rect.bottom} - rect.top);
}

inline Tsl::CRect ReadCompactRect(CRecordReader& record)
{
    // No two 32-bit edges lie further apart.
    constexpr std::int64_t MaxSide = std::numeric_limits<std::uint32_t>::max();
    const auto left = record.ReadCompact<int>();
    const auto top = record.ReadCompact<int>();
    const auto width = record.ReadCompact<std::int64_t>();
    const auto height = record.ReadCompact<std::int64_t>();
    record.Check(-MaxSide <= std::min(width, height) && std::max(width, height) <= MaxSide);
    const std::int64_t right = left + width;
    const std::int64_t bottom = top + height;
    record.Check(Compact::Holds<int>(right) && Compact::Holds<int>(bottom));
    return {left, top, static_cast<int>(right), static_cast<int>(bottom)};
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
