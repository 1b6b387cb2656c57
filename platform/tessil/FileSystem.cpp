#include "tessil/FileSystem.h"

#include "tessil/Map.h"

#include <filesystem>
#include <mutex>

namespace Tsl {

namespace {

constexpr std::u16string_view SharedFilesFromModuleFolder = u"../share/lumora";

std::mutex movedFoldersMutex;
CMap<CUnicodeString, CUnicodeString> movedFolders;

std::filesystem::path ToNative(std::u16string_view path)
{
    return ToUtf8(path);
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

CUnicodeString GetSharedFilesFolder(std::u16string_view moduleFolder, std::u16string_view name)
{
    const std::scoped_lock lock(movedFoldersMutex);
    if (const CUnicodeString* moved = movedFolders.Find(name)) {
        return *moved;
    }
    const std::filesystem::path folder =
        ToNative(moduleFolder) / ToNative(SharedFilesFromModuleFolder) / ToNative(name);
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
