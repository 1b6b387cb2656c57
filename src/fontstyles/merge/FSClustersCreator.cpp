/*
 * Lowers the number of new clusters to a target by running one merge pass per model level, each
 * looser than the last, and recounting before each pass.
 */
#include "fontstyles/merge/FSClustersCreator.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/merge/FSClustersMerger.h"
#include "pagemodel/results/FSCluster.h"

#include <algorithm>

namespace Lumora {

void CFSClustersCreator::MergeToTarget()
{
    // The total includes stored clusters, so a total within the target proves that the new ones
    // are within it too.
    if (std::ssize(storage.Clusters()) <= targetCount) {
        return;
    }
    // The test comes before the decrement, so the unsigned level runs 5, 4, 3, 2, 1, 0 and stops
    // without wrapping.
    for (std::uint32_t level = FirstLevel + 1; level-- > 0;) {
        if (CountNewClusters() <= targetCount) {
            return;
        }
        CFSClustersMerger merger(storage, FSMergeSortMode::ByLength);
        merger.AddComparator(Tsl::MakeOwner<CFSClustersComparatorByClassifier>(storage, level));
        merger.Merge();
    }
    if (CountNewClusters() > targetCount) {
        // No model would merge further: what the mandatory rules allow is merged.
        CFSClustersMerger(storage, FSMergeSortMode::ByLength).Merge();
    }
}

int CFSClustersCreator::CountNewClusters() const
{
    const auto clusters = storage.Clusters();
    return static_cast<int>(
        std::ranges::count_if(clusters, [](const CFSCluster* cluster) { return cluster->storedRecord == nullptr; }));
}

} // namespace Lumora
