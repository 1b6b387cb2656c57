#include "entry/patterns/PatternsFolder.h"

#include "entry/Module.h"
#include "tessil/FileSystem.h"
#include "tessil/Registry.h"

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

} // namespace Lumora
