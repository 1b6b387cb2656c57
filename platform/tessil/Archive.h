#pragma once

#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/MemoryFile.h"
#include "tessil/Ptr.h"
#include "tessil/UnicodeString.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Tsl {

class rational;
struct CRect;
class CArchive;

namespace Detail {

template<class T>
concept Number = std::is_arithmetic_v<T>;

template<class T>
concept IntegerOrEnum = std::is_integral_v<T> || std::is_enum_v<T>;

template<class T>
concept SelfSerializing = requires(T& record, CArchive& archive)
{
    record.Serialize(archive);
};

} // namespace Detail

/// Stores values into a memory file, or loads them from one; a `Serialize...` operation serves both directions.
/// Storing only reads its values. Numbers are little-endian and unaligned. Data that ends early or cannot be right
/// raises "ERR_BAD_ARCHIVE" with the file's name. Reading from a storing archive, or writing to a loading one, is an
/// internal error.
class CArchive {
public:
    /// The file must outlive the archive. Storing appends to it.
    static CArchive ForStoring(CMemoryFile& file) { return {&file, {}, file.name, 0}; }
    static CArchive ForLoading(const CMemoryFile& file) { return {nullptr, file.bytes, file.name, 0}; }
    static CArchive ForLoading(CMemoryFile&&) = delete;

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return target != nullptr; }
    bool IsLoading() const { return target == nullptr; }
    std::u16string_view UnicodeName() const { return name; }
    int BytesLeft() const { return static_cast<int>(unread.size()); }

    /// Raises "ERR_BAD_ARCHIVE" unless the condition holds.
    void Check(bool condition) const { Tsl::Check(condition, ERR_BAD_ARCHIVE, name); }

    /// A number as it stands.
    template<Detail::Number T>
    void Serialize(T& value)
    {
        // Loading a number is the commonest step of all, kept small enough to stay in line.
        if (IsLoading() && sizeof(T) <= unread.size()) {
            std::memcpy(&value, unread.data(), sizeof(T));
            unread = unread.subspan(sizeof(T));
        } else {
            SerializeBytes(&value, sizeof(value));
        }
    }
    template<class Enum>
    void Serialize(CFlags<Enum>& flags)
    {
        auto bits = flags.Bits();
        Serialize(bits);
        if (IsLoading()) {
            flags = CFlags<Enum>::FromBits(bits);
        }
    }
    /// One byte; anything but 0 and 1 is refused.
    void Serialize(bool& value);
    /// The length as a small value, then the code units or the bytes.
    void Serialize(CUnicodeString& text);
    void Serialize(std::string& text);
    void Serialize(rational& value);
    void Serialize(CRect& rect);
    /// A record that has its own `Serialize(CArchive&)`.
    template<Detail::SelfSerializing T>
    void Serialize(T& record)
    {
        record.Serialize(*this);
    }
    /// A 32-bit count, then the elements, each of which takes at least a byte.
    template<class T, int InlineCapacity>
    void Serialize(CArray<T, InlineCapacity>& array)
    {
        if constexpr (Detail::Number<T> && !std::is_same_v<T, bool>) {
            array.SetSize(SerializeCount(array.Size(), sizeof(T)));
            SerializeBytes(array.data(), array.size() * sizeof(T));
        } else {
            const int count = SerializeCount(array.Size());
            if (IsLoading()) {
                array.DeleteAll();
            }
            for (int i = 0; i < count; ++i) {
                Serialize(IsLoading() ? array.AddNew() : array[i]);
            }
        }
    }

    /// The mark before a small value that does not fit in its one byte.
    static constexpr std::uint8_t LongValueMark = 255;

    /// An integer or an enumerator in the compact form: one byte for 0 to 254, else the byte 255 and 32 bits.
    template<Detail::IntegerOrEnum T>
    void SerializeSmallValue(T& value)
    {
        if (IsStoring()) {
            WriteSmallValue(static_cast<int>(value));
        } else {
            value = static_cast<T>(ReadSmallValue());
        }
    }
    /// Stores `current`, or loads the stored version; returns the version that the following data has.
    /// A version outside `oldest` to `current` raises "ERR_BAD_ARCHIVE_VERSION".
    int SerializeVersion(int current, int oldest = 0);
    /// Stores `count`, or loads one and checks that the bytes left can hold so many items; returns the count.
    int SerializeCount(int count, int minItemBytes = 1);
    /// The same with the count as a small value.
    int SerializeSmallCount(int count, int minItemBytes = 1);
    void SerializeBytes(void* bytes, std::size_t count)
    {
        // Pages store and load several numbers for each character, so the common case stays out of a call.
        if (IsStoring()) {
            WriteBytes({static_cast<const std::uint8_t*>(bytes), count});
        } else if (count <= unread.size()) {
            if (count > 0) {
                std::memcpy(bytes, unread.data(), count);
                unread = unread.subspan(count);
            }
        } else {
            Check(false);
        }
    }

    template<class T>
    T Read()
    {
        TSL_ASSERT(IsLoading());
        T value{};
        Serialize(value);
        return value;
    }
    bool ReadBool() { return Read<bool>(); }
    int ReadSmallValue()
    {
        if (!unread.empty() && unread.front() != LongValueMark) {
            return ReadByte();
        }
        return ReadLongSmallValue();
    }
    /// One byte.
    std::uint8_t ReadByte()
    {
        TSL_ASSERT(IsLoading());
        Check(!unread.empty());
        const std::uint8_t byte = unread.front();
        unread = unread.subspan(1);
        return byte;
    }
    /// The bytes stay in the file.
    std::span<const std::uint8_t> ReadBytes(int count);
    /// What is left to load, for a reader that takes the bytes of many small values at once and then passes over them.
    std::span<const std::uint8_t> UnreadBytes() const
    {
        TSL_ASSERT(IsLoading());
        return unread;
    }
    void SkipBytes(std::size_t count)
    {
        TSL_ASSERT(IsLoading() && count <= unread.size());
        unread = unread.subspan(count);
    }
    /// An archive of its own over the next bytes, which this one skips.
    CArchive ReadNested(int byteCount);

    template<class T>
    void Write(T value)
    {
        TSL_ASSERT(IsStoring());
        Serialize(value);
    }
    void WriteSmallValue(int value)
    {
        if (value >= 0 && value < LongValueMark) {
            WriteByte(static_cast<std::uint8_t>(value));
        } else {
            WriteLongSmallValue(value);
        }
    }
    void WriteBytes(std::span<const std::uint8_t> bytes)
    {
        TSL_ASSERT(IsStoring());
        // Most writes are a number of a few bytes, which a general insertion into the array costs many times over.
        if (bytes.size() <= sizeof(std::uint64_t)) {
            // The bytes may be the file's own, which growing moves, so they are copied first, as the general
            // insertion does for itself.
            std::array<std::uint8_t, sizeof(std::uint64_t)> copy;
            const auto end = std::ranges::copy(bytes, copy.begin()).out;
            for (auto byte = copy.begin(); byte != end; ++byte) {
                target->bytes.Add(*byte);
            }
        } else {
            target->bytes.AddArray(bytes);
        }
    }

private:
    static_assert(std::endian::native == std::endian::little, "numbers are copied to and from archives as they stand");

    CArchive(CMemoryFile* target, std::span<const std::uint8_t> unread, std::u16string_view name, int depth)
        : target(target), unread(unread), name(name), depth(depth)
    {
    }

    int CheckedCount(int count, int minItemBytes) const;
    int ReadLongSmallValue();
    void WriteLongSmallValue(int value);
    void WriteByte(std::uint8_t byte)
    {
        TSL_ASSERT(IsStoring());
        target->bytes.Add(byte);
    }

    CMemoryFile* target;
    std::span<const std::uint8_t> unread;
    std::u16string_view name;
    int depth;
};

/// A 32-bit count, then each object's own record; no class names are stored, and no element may be null.
template<class T>
void SerializeObjectArray(CArchive& archive, CObjectArray<T>& objects)
{
    if (archive.IsLoading()) {
        objects.DeleteAll();
    }
    const int count = archive.SerializeCount(objects.Size());
    for (int i = 0; i < count; ++i) {
        if (archive.IsLoading()) {
            objects.Add(MakeObject<T>());
        }
        objects[i]->Serialize(archive);
    }
}

/// The stored form of anything that an archive can serialise.
template<class T>
CMemoryFile StoreToMemory(const T& value)
{
    CMemoryFile file;
    // Storing changes nothing, but shares its non-const operation with loading.
    CArchive::ForStoring(file).Serialize(const_cast<T&>(value));
    return file;
}

template<class T>
void LoadFromMemory(const CMemoryFile& file, T& value)
{
    CArchive::ForLoading(file).Serialize(value);
}

} // namespace Tsl
