/*
 * Joins and splits paths, creates uniquely named private folders and finds the folders of shared
 * data. Paths pass through `std::filesystem` as UTF-8 and come back as `CUnicodeString`. A shared
 * folder is looked up first among the places set by the host, then derived from the module's
 * folder.
 */
#include "tessil/FileSystem.h"

#include "tessil/Errors.h"
#include "tessil/Map.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

namespace Tsl {

namespace {

constexpr std::u16string_view SharedFilesFromModuleFolder = u"../share/lumora";
// The template of mkdtemp ends in six of these letters, which it replaces by the unique part of the name.
constexpr int UniquePartLength = 6;
constexpr char UniquePartLetter = 'X';

// Guards `movedFolders`, which any thread may read or change through the two functions at the end.
std::mutex movedFoldersMutex;
CMap<CUnicodeString, CUnicodeString> movedFolders;

std::filesystem::path ToNative(std::u16string_view path)
{
    return ToUtf8(path);
}

// The system takes it from the environment, TMPDIR above all, which may name a folder that is gone.
std::filesystem::path SystemTemporaryFolder()
{
    std::error_code error;
    // The overload with an error code does not throw for a missing folder, so the failure can be
    // raised as a `CFileException` that names the TMPDIR value when there is one.
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        const char* const setting = std::getenv("TMPDIR");
        throw CFileException(FromUtf8(setting != nullptr ? setting : "the folder of temporary files"), error.message());
    }
    return folder;
}

} // namespace

CUnicodeString FileSystem::GetDrivePath(std::u16string_view path)
{
    return FromUtf8(ToNative(path).parent_path().native());
}

CUnicodeString FileSystem::Merge(std::u16string_view folder, std::u16string_view path)
{
    return FromUtf8((ToNative(folder) / ToNative(path)).native());
}

CUnicodeString FileSystem::MakePrivateFolder(std::u16string_view parent, std::u16string_view prefix)
{
    // `mkdtemp` overwrites the letters in place, so the template must be a writable string of its
    // own. Parent `/tmp` and prefix `job-` give `/tmp/job-XXXXXX`.
    std::string path = (ToNative(parent) / ToNative(prefix)).native() + std::string(UniquePartLength, UniquePartLetter);
    if (mkdtemp(path.data()) == nullptr) {
        // Taken before `Merge` runs, since later calls may change `errno`.
        const std::string reason = std::generic_category().message(errno);
        throw CFileException(Merge(parent, prefix), reason);
    }
    return FromUtf8(path);
}

CUnicodeString FileSystem::MakePrivateTemporaryFolder(std::u16string_view prefix)
{
    return MakePrivateFolder(FromUtf8(SystemTemporaryFolder().native()), prefix);
}

CUnicodeString GetSharedFilesFolder(std::u16string_view moduleFolder, std::u16string_view name)
{
    const std::scoped_lock lock(movedFoldersMutex);
    if (const CUnicodeString* moved = movedFolders.Find(name)) {
        // The copy is made while the lock is still held, so a concurrent change cannot invalidate
        // the string.
        return *moved;
    }
    const std::filesystem::path folder =
        ToNative(moduleFolder) / ToNative(SharedFilesFromModuleFolder) / ToNative(name);
    // Resolves the `..` by text alone, without touching the disk: `/opt/app/bin/../share` becomes
    // `/opt/app/share`.
    return FromUtf8(folder.lexically_normal().native());
}

void SetSharedFilesFolder(std::u16string_view name, std::u16string_view path)
{
    const std::scoped_lock lock(movedFoldersMutex);
    if (path.empty()) {
        movedFolders.Delete(name);
    } else {
        movedFolders.Set(name, path);
    }
}

} // namespace Tsl
