#pragma once

#include "entry/patterns/PatternsCollection.h"
#include "entry/patterns/PatternsFolder.h"
#include "tessil/FileSystem.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>

namespace Lumora {

/// Installs the merge models of font-style clusters of every level without trees, once per process, beside the
/// other models, so that the clustering runs wherever a classifier spy answers in their place.
inline void InstallEmptyMergeModels()
{
    static const TestSupport::CTemporaryFolder folder;
    const std::filesystem::path models = std::filesystem::path(Tsl::ToUtf8(GetPatternsFolder()));
    for (const auto& entry : std::filesystem::directory_iterator(models)) {
        std::error_code ignored;
        std::filesystem::create_symlink(entry.path(), folder.PathOf(entry.path().filename().string()), ignored);
    }
    CPatternsCollection emergency;
    for (const char16_t* name : {u"Emergency1", u"Emergency2", u"Emergency3"}) {
        emergency.GetModelPatterns(name);
    }
    std::filesystem::remove(folder.PathOf("Lumora.FSEmergency.pat"));
    std::filesystem::remove(folder.PathOf("Lumora.FSMerge.pat"));
    emergency.Save(Tsl::FromUtf8(folder.PathOf("Lumora.FSEmergency.pat")));
    CPatternsCollection merge;
    for (const char16_t* name : {u"Merge01", u"Merge03", u"Merge1", u"Merge3", u"Merge10", u"Merge30", u"Merge100"}) {
        merge.GetModelPatterns(name);
    }
    merge.Save(Tsl::FromUtf8(folder.PathOf("Lumora.FSMerge.pat")));
    Tsl::SetSharedFilesFolder(PatternsFolderName, Tsl::FromUtf8(folder.PathOf("")));
}

} // namespace Lumora
