#include "tessil/MemoryFile.h"

#include "tessil/Guid.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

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
    CMemoryFile file{CArray<std::uint8_t>(static_cast<int>(size)), path};
    std::ifstream stream(nativePath, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(file.bytes.data()), file.bytes.Size())) {
        throw CFileException(path, LastSystemError());
    }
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
