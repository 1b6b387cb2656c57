#pragma once

#include "fontstyles/clusters/FSClustersPlacement.h"
#include "fontstyles/merge/FSPairFeaturesCache.h"
#include "fontstyles/merge/FSTreeSumsCache.h"
#include "fontstyles/relations/FSRelationTable.h"
#include "pagemodel/results/FSTextRanges.h"
#include "tessil/Map.h"
#include "tessil/PointerArray.h"
#include "tessil/Ptr.h"

#include <array>
#include <cstdint>
#include <span>

namespace Lumora {

class CFSCluster;
class CFSSerializedClustersStorage;
class CFSTextsBatch;

/// The font-style clusters of a batch, or of a line, paragraph, text, block or page of it, while they are built and
/// merged: sorted by their symbols from the most down, with an index by id, where they stand, and the text that no
/// cluster holds. A batch storage is opened from the clusters that the document stored of earlier batches and
/// written back there. It owns its clusters.
class CFSClustersStorage {
public:
    explicit CFSClustersStorage(CFSTextsBatch& owner);
    CFSClustersStorage(const CFSClustersStorage&) = delete;
    CFSClustersStorage& operator=(const CFSClustersStorage&) = delete;
    ~CFSClustersStorage();

    CFSTextsBatch& GetOwner() const { return owner; }
    std::span<CFSCluster* const> Clusters() const { return clusters.Span(); }
    CFSCluster& GetCluster(std::uint32_t id) const;
    /// Null when no cluster of the storage has the id, as when it has been merged away.
    CFSCluster* FindCluster(std::uint32_t id) const;
    /// An id that no cluster of the storage had.
    std::uint32_t TakeNextId() { return nextId++; }
    CFSTextRanges& UnclusteredRanges() { return unclusteredRanges; }
    const CFSTextRanges& UnclusteredRanges() const { return unclusteredRanges; }
    CFSClustersPlacement& Placement() { return placement; }
    const CFSClustersPlacement& Placement() const { return placement; }
    /// The table of one kind of relations between the clusters.
    CFSRelationTable& Relations(FSRelationKind kind) { return relations[static_cast<std::size_t>(kind)]; }
    const CFSRelationTable& Relations(FSRelationKind kind) const { return relations[static_cast<std::size_t>(kind)]; }
    /// Every table, in the order of their kinds.
    std::span<CFSRelationTable> AllRelations() { return relations; }
    std::span<const CFSRelationTable> AllRelations() const { return relations; }
    /// The features of the pairs of clusters that have been compared.
    CFSPairFeaturesCache& PairFeatures() { return pairFeatures; }
    const CFSPairFeaturesCache& PairFeatures() const { return pairFeatures; }
    CFSTreeSumsCache& TreeSums() { return treeSums; }

    /// Inserts a cluster after every cluster of at least as many symbols. The caller enters it in the placement.
    CFSCluster& AddCluster(Tsl::CPtrOwner<CFSCluster> cluster);
    /// Deletes a cluster of the storage with the features of its pairs; the caller has taken it out of the placement
    /// and moved its relations.
    void RemoveCluster(CFSCluster& cluster);
    /// Takes over every cluster of a storage of the same owner, as a new cluster of its own, and unless told not to,
    /// the relations between them, enabling every kind of relation that the source has a table of.
    void StoreFrom(CFSClustersStorage& source, bool withoutRelations);

    /// Opens an empty batch storage from the document's stored clusters, which it holds until it is destroyed.
    void OpenFromStored(CFSSerializedClustersStorage& stored);
    /// Replaces what the document stored with the clusters of this storage, each of which has its formatting.
    void WriteToStored(CFSSerializedClustersStorage& stored) const;

    /// Among the clusters whose runs touch the cluster's in lines and whose size is decided, the one that touches it
    /// the most, when it touches it by a fifth at least; null otherwise. Every partner must have its font choice.
    const CFSCluster* FindPeerWithLargestShare(const CFSCluster& cluster) const;

    /// No two clusters share an id, and the index holds every cluster.
    void CheckConsistency() const;
    /// No two clusters share a symbol, and every symbol of the owner's text is in a cluster or unclustered.
    void CheckCoverage() const;

private:
    CFSTextsBatch& owner;
    Tsl::CPtr<CFSSerializedClustersStorage> stored;
    Tsl::CPointerArray<CFSCluster> clusters;
    Tsl::CMap<std::uint32_t, CFSCluster*> clustersById;
    CFSTextRanges unclusteredRanges;
    std::uint32_t nextId = 0;
    std::array<CFSRelationTable, FSRelationKindCount> relations;
    CFSClustersPlacement placement;
    CFSPairFeaturesCache pairFeatures;
    CFSTreeSumsCache treeSums;
};

} // namespace Lumora
