/*
 * Runs one greedy merge pass over a working list of the storage's clusters. The list is sorted,
 * then each accepted leader scans the clusters after it, gathers those that pass the filters and
 * comparators, and is replaced in the list by the merged cluster. Gathered members leave the list
 * at once but stay in the storage until their group is merged. Filters and comparators must be
 * added before the pass starts.
 */
#include "fontstyles/merge/FSClustersMerger.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/relations/FSRelationTable.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"

#include <algorithm>

namespace Lumora {

namespace {

// The writing of a group so far, and whether it holds a cluster of an earlier batch.
struct CGroup {
    // Candidates taken but not yet merged; the leader is put in front only at the merge.
    Tsl::CArray<CFSCluster*> members;
    bool isLinked = false;
    int writing = 0;
    // The summed length of the waiting members, back to 0 after each merge.
    int collectedLength = 0;
};

} // namespace

CFSClustersMerger::CFSClustersMerger(CFSClustersStorage& storage, FSMergeSortMode sortMode)
    : storage(storage), sortMode(sortMode)
{
    // Later comparators thus see only pairs that these rules allow, which the feature calculator
    // relies on in its assertions.
    comparators.Add(Tsl::MakeOwner<CFSClustersComparatorMandatory>());
}

CFSClustersMerger::~CFSClustersMerger() = default;

void CFSClustersMerger::AddFirstFilter(Tsl::CPtrOwner<CFSClustersFilterAbstract> filter)
{
    firstFilters.Add(std::move(filter));
}

void CFSClustersMerger::AddSecondFilter(Tsl::CPtrOwner<CFSClustersFilterAbstract> filter)
{
    secondFilters.Add(std::move(filter));
}

void CFSClustersMerger::AddComparator(Tsl::CPtrOwner<CFSClustersComparatorAbstract> comparator)
{
    comparators.Add(std::move(comparator));
}

void CFSClustersMerger::Merge()
{
    // The pass works on its own list, because merging adds clusters to the storage and removes
    // others.
    Tsl::CArray<CFSCluster*> clusters(storage.Clusters());
    if (clusters.Size() < 2) {
        return;
    }
    SortClusters(clusters);
    candidatesPerLeader = CountCandidatesPerLeader(clusters.Size());
    for (int leaderIndex = 0; leaderIndex < clusters.Size(); ++leaderIndex) {
        TSL_ASSERT(clusters[leaderIndex] != nullptr);
        if (AcceptsLeader(*clusters[leaderIndex])) {
            GrowGroup(clusters, leaderIndex);
        }
    }
}

int CFSClustersMerger::CountCandidatesPerLeader(int clusterCount)
{
    const std::int64_t count = clusterCount;
    // 1414 clusters make 998,991 pairs and are not bounded; 1415 make 1,000,405, so each leader
    // gets 1,000,000 / 1415 = 706 candidates. The count is widened to 64 bits because the product
    // can exceed an int.
    if (count * (count - 1) / 2 <= MaxPairsPerPass) {
        return clusterCount;
    }
    return static_cast<int>(std::max<std::int64_t>(1, MaxPairsPerPass / count));
}

void CFSClustersMerger::SortClusters(Tsl::CArray<CFSCluster*>& clusters) const
{
    switch (sortMode) {
    case FSMergeSortMode::ByLength:
        Tsl::QuickSort(clusters, [](const CFSCluster* a, const CFSCluster* b) { return a->length > b->length; });
        return;
    case FSMergeSortMode::BySharedCodes:
        SortBySharedCodes(clusters);
        return;
    }
    TSL_ASSERT(false);
}

void CFSClustersMerger::SortBySharedCodes(Tsl::CArray<CFSCluster*>& clusters)
{
    Tsl::CUnicodeSet seen;
    Tsl::CUnicodeSet shared;
    for (const CFSCluster* cluster : clusters) {
        TSL_ASSERT(cluster != nullptr);
        const Tsl::CUnicodeSet& chars = cluster->symbolStatistics.GetUnflaggedChars();
        // This must precede the next line: once the cluster's own characters are in the seen set,
        // all of them would count as shared. For the sets ab, bc and d, only b is shared, and the
        // counts are 1, 1 and 0.
        shared.UnionWith(seen & chars);
        seen.UnionWith(chars);
    }
    struct CCounted {
        CFSCluster* cluster;
        int sharedCount;
    };
    Tsl::CArray<CCounted> counted;
    counted.Grow(clusters.Size());
    for (CFSCluster* cluster : clusters) {
        // Counted once per cluster, so that the sort compares plain numbers instead of
        // intersecting sets.
        counted.Add({cluster, (cluster->symbolStatistics.GetUnflaggedChars() & shared).Count()});
    }
    Tsl::QuickSort(counted, [](const CCounted& a, const CCounted& b) { return a.sharedCount > b.sharedCount; });
    for (int index = 0; index < counted.Size(); ++index) {
        clusters[index] = counted[index].cluster;
    }
}

bool CFSClustersMerger::AcceptsLeader(const CFSCluster& leader) const
{
    for (const CFSClustersFilterAbstract* filter : firstFilters) {
        if (!filter->Accept(leader)) {
            return false;
        }
    }
    return true;
}

bool CFSClustersMerger::AcceptsCandidate(const CFSCluster& leader, const CFSCluster& candidate) const
{
    for (const CFSClustersFilterAbstract* filter : secondFilters) {
        if (!filter->Accept(candidate)) {
            return false;
        }
    }
    // The first refusal ends the search, so the order of adding decides which comparators are
    // spared.
    for (const CFSClustersComparatorAbstract* comparator : comparators) {
        if (!comparator->Compare(leader, candidate)) {
            return false;
        }
    }
    return true;
}

void CFSClustersMerger::GrowGroup(Tsl::CArray<CFSCluster*>& clusters, int leaderIndex)
{
    CFSCluster* leader = clusters[leaderIndex];
    CGroup group{{}, leader->storedRecord != nullptr, leader->writing, 0};
    const auto mergeGroup = [&] {
        // Merging deletes the old leader, so both the local pointer and the list entry must move
        // to the new cluster before anything reads them again.
        group.members.InsertAt(leader, 0);
        leader = &MergeGroup(storage, {group.members.begin(), group.members.end()});
        clusters[leaderIndex] = leader;
        group.members.DeleteAll();
        group.collectedLength = 0;
    };
    // Every candidate counts as looked at, but the index advances only past a refused one;
    // deleting a taken one brings the next to the same index.
    for (int index = leaderIndex + 1, looked = 0; index < clusters.Size() && looked < candidatesPerLeader; ++looked) {
        CFSCluster* candidate = clusters[index];
        TSL_ASSERT(candidate != nullptr);
        const bool isStored = candidate->storedRecord != nullptr;
        const bool writingsDiffer =
            candidate->writing != 0 && group.writing != 0 && candidate->writing != group.writing;
        // The comparators see the leader, not the members still waiting, so the group checks its
        // own state. If a leader of writing 0 has taken a candidate of writing 2, the mandatory
        // rules would still let in one of writing 3.
        if ((isStored && group.isLinked) || writingsDiffer || !AcceptsCandidate(*leader, *candidate)) {
            ++index;
            continue;
        }
        group.isLinked = group.isLinked || isStored;
        if (candidate->writing != 0) {
            group.writing = candidate->writing;
        }
        group.collectedLength += candidate->length;
        group.members.Add(candidate);
        clusters.DeleteAt(index);
        // A longer leader waits until its members together exceed it: a leader of 100 holds back
        // 60, and merges when another 50 make 110.
        if (leader->length < ShortLeaderLength || leader->length < group.collectedLength) {
            mergeGroup();
        }
    }
    // Members still waiting have already left the list, so without this merge they would stay
    // separate in the storage.
    if (!group.members.IsEmpty()) {
        mergeGroup();
    }
}

CFSCluster& CFSClustersMerger::MergeGroup(CFSClustersStorage& storage, std::span<CFSCluster* const> group)
{
    TSL_ASSERT(!group.empty());
    int writing = 0;
    Tsl::CArray<const CFSCluster*> sources;
    for (const CFSCluster* member : group) {
        TSL_ASSERT(writing == 0 || member->writing == 0 || member->writing == writing);
        if (member->writing != 0) {
            writing = member->writing;
        }
        sources.Add(member);
    }
    CFSCluster& merged = storage.AddCluster(Tsl::MakeOwner<CFSCluster>(storage, storage.TakeNextId(), sources.Span()));
    // The sources must still exist here and while the placement is updated, as both steps are
    // given the members themselves.
    for (CFSRelationTable& relations : storage.AllRelations()) {
        relations.TransferOnMerge(sources.Span(), &merged);
    }
    for (CFSCluster* member : group) {
        storage.Placement().RemoveCluster(*member);
    }
    storage.Placement().AddCluster(merged);
    // Comes last, as pointers to the members are dead afterwards.
    for (CFSCluster* member : group) {
        storage.RemoveCluster(*member);
    }
    return merged;
}

} // namespace Lumora
