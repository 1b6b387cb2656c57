#pragma once

#include <cstdint>

namespace Lumora {

class CFSClustersStorage;

/// Merges the clusters of a storage with ever looser trained models until no more than a target count of them is
/// left, not counting those of earlier batches, and then, if it must, by the mandatory rules alone. It borrows the
/// storage.
class CFSClustersCreator {
public:
    CFSClustersCreator(CFSClustersStorage& storage, int targetCount) : storage(storage), targetCount(targetCount) {}

    void MergeToTarget();

private:
    /// The strictest level that the creator tries; stricter ones ran before it.
    static constexpr std::uint32_t FirstLevel = 5;

    CFSClustersStorage& storage;
    int targetCount;

    int CountNewClusters() const;
};

} // namespace Lumora
