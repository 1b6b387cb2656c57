#pragma once

#include "tessil/MemoryFile.h"

namespace TestSupport {

/// Spells an archive out byte by byte, without the code that reads and writes archives.
/// A version, a small value below 255 and a boolean are one byte each.
class CHandMadeArchive {
public:
    const Tsl::CMemoryFile& File() const { return file; }

    CHandMadeArchive& Bytes(std::initializer_list<int> bytes)
    {
        for (const int byte : bytes) {
            file.bytes.Add(static_cast<std::uint8_t>(byte));
        }
        return *this;
    }
    CHandMadeArchive& Ints(std::initializer_list<int> values)
    {
        for (const int value : values) {
            Bytes({value, value >> 8, value >> 16, value >> 24});
        }
        return *this;
    }
    CHandMadeArchive& Narrow(std::string_view text)
    {
        Bytes({static_cast<int>(text.size())});
        for (const char character : text) {
            Bytes({character});
        }
        return *this;
    }
    CHandMadeArchive& Wide(std::u16string_view text)
    {
        Bytes({static_cast<int>(text.size())});
        for (const char16_t unit : text) {
            Bytes({unit, unit >> 8});
        }
        return *this;
    }
    CHandMadeArchive& Append(const Tsl::CMemoryFile& other)
    {
        file.bytes.AddArray(other.bytes);
        return *this;
    }

private:
    Tsl::CMemoryFile file;
};

} // namespace TestSupport
