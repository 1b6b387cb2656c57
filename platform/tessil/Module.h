#pragma once

#include "tessil/UnicodeString.h"

namespace Tsl {

/// The version of the library that is loaded, for a module to compare with the one it was written for.
int GetTessilworkVersion();

/// Identifies a loaded shared library or the program itself.
struct CModuleHandle {
    const void* loaderRecord = nullptr;

    bool operator==(const CModuleHandle&) const = default;
};

/// The module that holds this code or static data.
CModuleHandle GetModuleHandle(const void* address);
/// The absolute path of the module's file, with symbolic links resolved.
CUnicodeString GetModuleFileName(CModuleHandle module);

using ModuleCallback = void (*)();

/// `start` runs at once and `finish` when the module is unregistered; either may be null.
void RegisterModule(CModuleHandle module, ModuleCallback start, ModuleCallback finish);
/// Does nothing for a module that is not registered.
void UnregisterModule(CModuleHandle module);
bool IsModuleRegistered(CModuleHandle module);

// A module's static part is the time during which the loader builds or destroys its statics. An exception cannot pass
// through the loader, so the module reports it here and afterwards asks whether it may stay. The state is per thread.

void BeginStaticPart();
void EndStaticPart();
/// Shows the error as a warning and remembers it until the next static part begins.
void ReportStaticPartError(const std::exception& error) noexcept;
bool HasStaticPartError();

} // namespace Tsl
