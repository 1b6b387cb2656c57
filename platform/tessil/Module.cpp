#include "tessil/Module.h"

#include "tessil/Map.h"

#include <dlfcn.h>
#include <filesystem>
#include <link.h>
#include <mutex>

namespace Tsl {

namespace {

constexpr int TessilworkVersion = 12014;

std::mutex modulesMutex;
CMap<const void*, ModuleCallback> finishCallbacks;

thread_local int staticPartDepth = 0;
thread_local bool hasStaticPartError = false;

} // namespace

int GetTessilworkVersion()
{
    return TessilworkVersion;
}

CModuleHandle GetModuleHandle(const void* address)
{
    Dl_info symbol{};
    void* loaderRecord = nullptr;
    const bool isFound = dladdr1(address, &symbol, &loaderRecord, RTLD_DL_LINKMAP) != 0;
    TSL_ASSERT(isFound);
    return {loaderRecord};
}

CUnicodeString GetModuleFileName(CModuleHandle module)
{
    TSL_ASSERT(module.loaderRecord != nullptr);
    const std::string_view loadedAs = static_cast<const link_map*>(module.loaderRecord)->l_name;
    // The loader records no name for the program itself.
    const std::string_view path = loadedAs.empty() ? "/proc/self/exe" : loadedAs;
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(path, error);
    if (error) {
        throw CFileException(FromUtf8(path), error.message());
    }
    return FromUtf8(resolved.native());
}

void RegisterModule(CModuleHandle module, ModuleCallback start, ModuleCallback finish)
{
    {
        const std::scoped_lock lock(modulesMutex);
        TSL_ASSERT(!finishCallbacks.Has(module.loaderRecord));
        finishCallbacks.Add(module.loaderRecord, finish);
    }
    if (start != nullptr) {
        start();
    }
}

void UnregisterModule(CModuleHandle module)
{
    std::unique_lock lock(modulesMutex);
    const ModuleCallback finish = finishCallbacks.GetOr(module.loaderRecord, nullptr);
    finishCallbacks.Delete(module.loaderRecord);
    lock.unlock();
    if (finish != nullptr) {
        finish();
    }
}

bool IsModuleRegistered(CModuleHandle module)
{
    const std::scoped_lock lock(modulesMutex);
    return finishCallbacks.Has(module.loaderRecord);
}

void BeginStaticPart()
{
    if (staticPartDepth++ == 0) {
        hasStaticPartError = false;
    }
}

void EndStaticPart()
{
    TSL_ASSERT(staticPartDepth > 0);
    --staticPartDepth;
}

void ReportStaticPartError(const std::exception& error) noexcept
{
    hasStaticPartError = true;
    Warning(error);
}

bool HasStaticPartError()
{
    return hasStaticPartError;
}

} // namespace Tsl
