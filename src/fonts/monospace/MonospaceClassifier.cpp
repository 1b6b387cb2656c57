#include "fonts/monospace/MonospaceClassifier.h"

#include "entry/patterns/ClassifiedParts.h"
#include "entry/patterns/PatternsFolder.h"
#include "fonts/monospace/MonospaceFeaturesCalculator.h"
#include "fontstyles/merge/FSClusterPairParts.h"
#include "lumora/PatternsCollection.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"
#include "tessil/MemoryManager.h"

#include <algorithm>

namespace Lumora {

namespace {

// The one cluster of a question, as a watching trainer sees it: its letters on their pages.
class CMonospaceClusterParts final : public IClassifiedParts {
public:
    explicit CMonospaceClusterParts(const CFSCluster& cluster) : cluster(cluster) {}

    int Count() const override { return 1; }
    void ForEachBox(int part, const CBoxVisitor& visit) const override
    {
        TSL_ASSERT(part == 0);
        ForEachLetterBox(cluster, visit);
    }
    std::optional<CStoredLetters> StoredLetters(int part) const override
    {
        TSL_ASSERT(part == 0);
        return StoredLettersOf(cluster);
    }

private:
    const CFSCluster& cluster;
};

CMonospaceModels ReadModels()
{
    const Tsl::CPtr<IPatternsCollection> collection = LoadPatternsCollection(CMonospaceModels::FileName);
    TSL_ASSERT(collection != nullptr);
    CMonospaceModels models;
    for (const auto& [model, name] : {std::pair{&models.bigModel, CMonospaceModels::BigModelName},
                                      std::pair{&models.smallModel, CMonospaceModels::SmallModelName}}) {
        TSL_ASSERT(collection->FindModelPatterns(name) != nullptr);
        model->Load(*collection, name, CMonospaceFeaturesCalculator::FeatureNameList());
    }
    return models;
}

} // namespace

const CMonospaceModels& LoadMonospaceModels()
{
    // The models outlive the batch whose heap may be current on this thread.
    const Tsl::CMemoryManagerSwitcher defaultMemory;
    static const CMonospaceModels models = ReadModels();
    return models;
}

Tsl::rational CMonospaceClassifier::Classify(std::span<const float> features, const CPatternsClassifier& model,
                                             const CFSCluster& cluster)
{
    const double probability = model.Classify(features, CMonospaceClusterParts(cluster)).Probability(PositiveClass);
    return Tsl::rational::FromDouble(std::clamp(probability, 0.0, 1.0), Precision);
}

const CPatternsClassifier& CMonospaceClassifier::ChooseModel(const CMonospaceModels& models, const CFSCluster& cluster)
{
    // A cluster always has a line and a text; the divisors of at least one only keep an odd one from failing.
    const int symbols = cluster.symbolCount;
    const int perBlock = symbols / std::max(static_cast<int>(cluster.textCount), 1);
    const int perLine = symbols / std::max(static_cast<int>(cluster.lineCount), 1);
    return perBlock > MinBigSymbolsPerBlock && perLine > MinBigSymbolsPerLine ? models.bigModel : models.smallModel;
}

} // namespace Lumora
