#include "fontstyles/merge/FSClustersPairPatternsManager.h"

#include "entry/patterns/PatternsFolder.h"
#include "lumora/PatternsCollection.h"
#include "tessil/Errors.h"
#include "tessil/MemoryManager.h"

namespace Lumora {

namespace {

struct CLevelModel {
    std::u16string_view file;
    std::u16string_view name;
};

// From the loosest level, which only the creator asks when too many clusters are left, to the strictest.
constexpr CLevelModel LevelModels[CFSClustersPairPatternsManager::LevelCount] = {
    {u"Lumora.FSEmergency.pat", u"Emergency1"}, {u"Lumora.FSEmergency.pat", u"Emergency2"},
    {u"Lumora.FSEmergency.pat", u"Emergency3"}, {u"Lumora.FSMerge.pat", u"Merge01"},
    {u"Lumora.FSMerge.pat", u"Merge03"},        {u"Lumora.FSMerge.pat", u"Merge1"},
    {u"Lumora.FSMerge.pat", u"Merge3"},         {u"Lumora.FSMerge.pat", u"Merge10"},
    {u"Lumora.FSMerge.pat", u"Merge30"},        {u"Lumora.FSMerge.pat", u"Merge100"},
};

} // namespace

const CFSClustersPairPatternsManager& CFSClustersPairPatternsManager::Get()
{
    // The models outlive the batch whose heap may be current on this thread.
    const Tsl::CMemoryManagerSwitcher defaultMemory;
    static const CFSClustersPairPatternsManager manager;
    return manager;
}

CFSClustersPairPatternsManager::CFSClustersPairPatternsManager()
{
    LoadModels();
}

void CFSClustersPairPatternsManager::LoadModels()
{
    Tsl::CArray<Tsl::CUnicodeString> names;
    names.Grow(FSPairFeatureCount);
    for (int index = 0; index < FSPairFeatureCount; ++index) {
        names.Add(Tsl::CUnicodeString(GetPairFeatureInfo(index).name));
    }
    Tsl::CPtr<IPatternsCollection> collection;
    std::u16string_view loadedFile;
    for (int level = 0; level < LevelCount; ++level) {
        const auto& [file, name] = LevelModels[level];
        if (file != loadedFile) {
            collection = LoadPatternsCollection(file);
            loadedFile = file;
        }
        TSL_ASSERT(collection->FindModelPatterns(name) != nullptr);
        models[level].Load(*collection, name, names);
    }
}

bool CFSClustersPairPatternsManager::Classify(std::uint32_t level, const CFSPairFeatures& features,
                                              const IClassifiedParts& parts) const
{
    TSL_ASSERT(level < LevelCount);
    return models[level].PreferredClass(features, parts) == PositiveClass;
}

} // namespace Lumora
