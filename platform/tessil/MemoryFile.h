#pragma once

#include "tessil/Array.h"
#include "tessil/UnicodeString.h"

#include <cstdint>
#include <functional>
#include <iosfwd>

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
/// The same for content written a piece at a time: `write` fills the stream, and when it throws, the file stays as it
/// was and the exception goes on.
void WriteFile(std::u16string_view path, const std::function<void(std::ostream&)>& write);

} // namespace Tsl
