/*
 * Locates the folder of model files and loads collections from it by file name. Every load creates
 * a new collection through the registry, and nothing is cached between calls.
 */
#include "entry/patterns/PatternsFolder.h"

#include "entry/Module.h"
#include "entry/patterns/ClassifierInterceptor.h"
#include "tessil/FileSystem.h"
#include "tessil/Registry.h"

#include <filesystem>

namespace Lumora {

Tsl::CUnicodeString GetPatternsFolder()
{
    return Tsl::GetSharedFilesFolder(GetOwnModuleFolder(), PatternsFolderName);
}

Tsl::CPtr<IPatternsCollection> LoadPatternsCollection(std::u16string_view fileName)
{
    auto collection = Tsl::CreateObject<IPatternsCollection>(IPatternsCollection::ClassName);
    collection->Load(Tsl::FileSystem::Merge(GetPatternsFolder(), fileName));
    return collection;
}

Tsl::CPtr<IPatternsCollection> LoadPatternsCollectionUnlessTraining(std::u16string_view fileName)
{
    const Tsl::CUnicodeString path = Tsl::FileSystem::Merge(GetPatternsFolder(), fileName);
    // Both conditions are needed: without an interceptor a missing file still goes to the ordinary
    // loader, and with one a file that exists is still read.
    if (CClassifierInterceptor::Current() != nullptr &&
        !std::filesystem::exists(std::filesystem::path(Tsl::ToUtf8(path)))) {
        return Tsl::CreateObject<IPatternsCollection>(IPatternsCollection::ClassName);
    }
    return LoadPatternsCollection(fileName);
}

} // namespace Lumora
