#pragma once

#include "tessil/UnicodeString.h"

namespace Tsl {

namespace FileSystem {

/// The folder part of a path: everything before its last separator.
CUnicodeString GetDrivePath(std::u16string_view path);
/// `path` taken relative to `folder`; an absolute `path` is left as it is.
CUnicodeString Merge(std::u16string_view folder, std::u16string_view path);
/// Makes a new folder in `parent` that only its owner may enter, named `prefix` and a part that no other folder
/// there has, and returns its path. Raises a `CFileException` with the reason when it cannot be made.
CUnicodeString MakePrivateFolder(std::u16string_view parent, std::u16string_view prefix);
/// The same in the system's folder of temporary files. Raises a `CFileException` also when the system names no such
/// folder that exists.
CUnicodeString MakePrivateTemporaryFolder(std::u16string_view prefix);

} // namespace FileSystem

/// The data folder of this name that is installed with the programs and libraries in `moduleFolder`.
CUnicodeString GetSharedFilesFolder(std::u16string_view moduleFolder, std::u16string_view name);
/// Lets a host keep the folder of this name elsewhere. An empty path restores the installed place.
void SetSharedFilesFolder(std::u16string_view name, std::u16string_view path);

} // namespace Tsl
