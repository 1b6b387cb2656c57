/*
 * Owns a private folder for the length of a scope and gives short ways to write and read files in
 * it.
 */
#pragma once

#include "tessil/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace TestSupport {

/// A new, empty folder that is removed with everything in it.
class CTemporaryFolder {
public:
    CTemporaryFolder() : path(Tsl::ToUtf8(Tsl::FileSystem::MakePrivateTemporaryFolder(u"lumora-test-"))) {}
    // A copy would remove the same folder a second time, while the other object still uses it.
    CTemporaryFolder(const CTemporaryFolder&) = delete;
    CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;
    ~CTemporaryFolder()
    {
        // The error code keeps a failed removal from throwing out of the destructor. Links in the
        // folder are removed without touching their targets.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string PathOf(const std::string& name) const { return path + '/' + name; }

    /// Returns the file's path.
    std::string Write(const std::string& name, std::string_view bytes) const
    {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before its path is returned.
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream stream(PathOf(name), std::ios::binary);
        // The empty braces stand for the end of the stream. A file that cannot be opened reads as
        // an empty string.
        return {std::istreambuf_iterator<char>(stream), {}};
    }

private:
    std::string path;
};

} // namespace TestSupport
