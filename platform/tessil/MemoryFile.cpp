#include "tessil/MemoryFile.h"

#include "tessil/Guid.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace Tsl {

namespace {

std::string LastSystemError()
{
    return std::generic_category().message(errno);
}

} // namespace

CMemoryFile ReadFile(std::u16string_view path)
{
    const std::string nativePath = ToUtf8(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(nativePath, error);
    if (error || size > INT_MAX) {
        throw CFileException(path, error ? error.message() : "the file is too large");
    }
    // Sizing the array would set its bytes one at a time before the read sets them again; the stored pages that are
    // read back for every batch make that count, so the bytes come into a buffer and are copied at once.
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    std::ifstream stream(nativePath, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(buffer.get()), static_cast<std::streamsize>(size))) {
        throw CFileException(path, LastSystemError());
    }
    CMemoryFile file{{}, path};
    file.bytes.AddArray({buffer.get(), static_cast<std::size_t>(size)});
    return file;
}

void WriteFile(std::u16string_view path, std::span<const std::uint8_t> bytes)
{
    WriteFile(path, [&](std::ostream& stream) {
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    });
}

void WriteFile(std::u16string_view path, const std::function<void(std::ostream&)>& write)
{
    const std::string nativePath = ToUtf8(path);
    const std::string temporaryPath = nativePath + '.' + ToUtf8(CGuid::Create().ToString());
    std::ofstream stream(temporaryPath, std::ios::binary);
    if (!stream) {
        throw CFileException(path, LastSystemError());
    }
    try {
        write(stream);
    } catch (...) {
        stream.close();
        std::remove(temporaryPath.c_str());
        throw;
    }
    stream.close();
    if (!stream || std::rename(temporaryPath.c_str(), nativePath.c_str()) != 0) {
        const std::string reason = LastSystemError();
        std::remove(temporaryPath.c_str());
        throw CFileException(path, reason);
    }
}

} // namespace Tsl
