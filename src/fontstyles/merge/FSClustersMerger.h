#pragma once

#include "fontstyles/merge/FSClustersComparator.h"
#include "fontstyles/merge/FSClustersFilter.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"

#include <cstdint>
#include <span>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;

/// The order in which a merge pass offers the clusters as leaders and candidates.
enum class FSMergeSortMode : std::uint32_t {
    /// The longest first.
    ByLength = 0,
    /// The cluster with the most sure characters that other clusters also have first.
    BySharedCodes = 1
};

/// One greedy pass that merges the clusters of a storage: each cluster in turn leads a group and takes every later
/// cluster that the filters let in and all comparators accept; the group then becomes one new cluster, which
/// takes over the members' relations and places. The caller fills the filters and comparators, which the merger
/// owns, runs it once and destroys it. A mandatory comparator always comes first. It borrows the storage.
class CFSClustersMerger {
public:
    /// A pass looks at this many pairs at most. A sweep looks at up to n(n - 1) / 2 pairs; the passes of ordinary
    /// pages and batches, of at most a few hundred clusters, look at a fifth of this at most, and they are never
    /// bounded. A pass of thousands of clusters that refuse each other, the debris of a damaged page, would take
    /// hours, as a model takes microseconds for a pair: each of its leaders then looks at an equal share of the
    /// pairs, the candidates nearest to it in the order of the pass.
    static constexpr std::int64_t MaxPairsPerPass = 1'000'000;

    CFSClustersMerger(CFSClustersStorage& storage, FSMergeSortMode sortMode);
    CFSClustersMerger(const CFSClustersMerger&) = delete;
    CFSClustersMerger& operator=(const CFSClustersMerger&) = delete;
    ~CFSClustersMerger();

    /// A leader of a group must pass every first filter.
    void AddFirstFilter(Tsl::CPtrOwner<CFSClustersFilterAbstract> filter);
    /// Every candidate must pass every second filter.
    void AddSecondFilter(Tsl::CPtrOwner<CFSClustersFilterAbstract> filter);
    /// Asked after those added before, with the leader first.
    void AddComparator(Tsl::CPtrOwner<CFSClustersComparatorAbstract> comparator);

    void Merge();

    /// The new cluster that replaces a group, in the storage and its placement; the members are deleted.
    static CFSCluster& MergeGroup(CFSClustersStorage& storage, std::span<CFSCluster* const> group);

private:
    /// A leader shorter than this merges each candidate at once, so that the next one meets the grown cluster.
    static constexpr int ShortLeaderLength = 10;

    CFSClustersStorage& storage;
    FSMergeSortMode sortMode;
    Tsl::CPointerArray<CFSClustersFilterAbstract> firstFilters;
    Tsl::CPointerArray<CFSClustersFilterAbstract> secondFilters;
    Tsl::CPointerArray<CFSClustersComparatorAbstract> comparators;
    /// How many candidates a leader of the current pass looks at.
    int candidatesPerLeader = 0;

    static int CountCandidatesPerLeader(int clusterCount);
    void SortClusters(Tsl::CArray<CFSCluster*>& clusters) const;
    static void SortBySharedCodes(Tsl::CArray<CFSCluster*>& clusters);
    bool AcceptsLeader(const CFSCluster& leader) const;
    bool AcceptsCandidate(const CFSCluster& leader, const CFSCluster& candidate) const;
    void GrowGroup(Tsl::CArray<CFSCluster*>& clusters, int leaderIndex);
};

} // namespace Lumora
