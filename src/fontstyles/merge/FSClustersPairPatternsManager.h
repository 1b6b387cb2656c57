#pragma once

#include "entry/patterns/PatternsClassifier.h"
#include "fontstyles/merge/FSPairFeatureInfo.h"
#include "fontstyles/merge/FSTreeSumsCache.h"

#include <array>
#include <cstdint>

namespace Lumora {

/// The ten trained models that decide whether two font-style clusters are one formatting, from the loosest, level
/// 0, to the strictest, level 9. They are loaded together, once per process, at the first comparison, and then only
/// read, by any thread.
class CFSClustersPairPatternsManager {
public:
    static constexpr int LevelCount = 10;

    /// Loads the models on the first call.
    static const CFSClustersPairPatternsManager& Get();

    /// The model of the level takes the pair for one formatting. The parts are the two clusters, which only a
    /// classifier interceptor reads. The sums of trees that the models share are kept in and taken from the cache.
    bool Classify(std::uint32_t level, const CFSPairFeatures& features, const IClassifiedParts& parts,
                  CFSTreeSumsCache& treeSums) const;

private:
    std::array<CPatternsClassifier, LevelCount> models;
    /// Every model has the trees of the first, so their group sums serve them all.
    bool haveSameTrees = false;

    CFSClustersPairPatternsManager();
    void LoadModels();
};

} // namespace Lumora
