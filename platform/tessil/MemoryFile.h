#pragma once

#include "tessil/Array.h"
#include "tessil/UnicodeString.h"

#include <cstdint>

namespace Tsl {

/// The whole content of a file, with the name that error messages call it by.
struct CMemoryFile {
    CArray<std::uint8_t> bytes;
    CUnicodeString name = u"memory file";
};

/// Both raise a `CFileException` that names the path.
CMemoryFile ReadFile(std::u16string_view path);
/// An existing file is replaced only by a complete new one.
void WriteFile(std::u16string_view path, std::span<const std::uint8_t> bytes);

} // namespace Tsl
