/*
 * Decides whether a pair of clusters is one formatting at a chosen level of strictness. Get builds
 * the one manager, and LoadModels fills a classifier for each level and finds out whether they all
 * share their trees. Classify then takes one of two paths: it asks the level's classifier
 * outright, or it takes the group sums of the shared trees from the caller's cache and lets the
 * level's model decide from them. The manager itself stays unchanged after loading; what a
 * comparison adds goes into that cache.
 */
#include "fontstyles/merge/FSClustersPairPatternsManager.h"

#include "entry/patterns/ClassifierInterceptor.h"
#include "entry/patterns/PatternsFolder.h"
#include "kelpa/GradientBoostModel.h"
#include "lumora/PatternsCollection.h"
#include "tessil/Errors.h"
#include "tessil/MemoryManager.h"

#include <algorithm>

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
    // The names go in by feature index, so position i here is position i of the features that
    // Classify receives.
    Tsl::CArray<Tsl::CUnicodeString> names;
    names.Grow(FSPairFeatureCount);
    for (int index = 0; index < FSPairFeatureCount; ++index) {
        names.Add(Tsl::CUnicodeString(GetPairFeatureInfo(index).name));
    }
    Tsl::CPtr<IPatternsCollection> collection;
    std::u16string_view loadedFile;
    for (int level = 0; level < LevelCount; ++level) {
        const auto& [file, name] = LevelModels[level];
        // Levels of one file stand together in the table, so ten levels need two loads, at level 0
        // and at level 3.
        if (file != loadedFile) {
            collection = LoadPatternsCollection(file);
            loadedFile = file;
        }
        TSL_ASSERT(collection->FindModelPatterns(name) != nullptr);
        models[level].Load(*collection, name, names);
    }
    // A single model of another kind, or with other trees, turns the shared sums off for every
    // level.
    const auto* first = dynamic_cast<const Kelpa::CGradientBoostModel*>(models[0].Model());
    haveSameTrees = first != nullptr && std::all_of(models.begin(), models.end(), [first](const auto& model) {
                        const auto* trees = dynamic_cast<const Kelpa::CGradientBoostModel*>(model.Model());
                        return trees != nullptr && trees->HasSameTrees(*first);
                    });
}

bool CFSClustersPairPatternsManager::Classify(std::uint32_t level, const CFSPairFeatures& features,
                                              const IClassifiedParts& parts, CFSTreeSumsCache& treeSums) const
{
    TSL_ASSERT(level < LevelCount);
    const CPatternsClassifier& classifier = models[level];
    // The path through the sums does not pass the parts on, so an interceptor can only be served
    // by the classifier itself.
    if (!haveSameTrees || CClassifierInterceptor::Current() != nullptr) {
        return classifier.PreferredClass(features, parts) == PositiveClass;
    }
    const auto& trees = dynamic_cast<const Kelpa::CGradientBoostModel&>(*classifier.Model());
    const Kelpa::CFloatVector inputs = classifier.ModelInputs(features);
    const Tsl::CArray<float>* sums = treeSums.Find(inputs.Span());
    if (sums == nullptr) {
        // The sums depend on the inputs and the shared trees, not on the level, so another level
        // with equal inputs can reuse them.
        Tsl::CArray<float> groupSums(trees.TreeGroupCount());
        trees.SumTreeGroups(inputs.Span(), groupSums.Span());
        sums = &treeSums.Put(inputs.Span(), std::move(groupSums));
    }
    return trees.PreferredClassOfSums(sums->Span()) == PositiveClass;
}

} // namespace Lumora
