/*
 * Builds and maintains a sorted list of owned clusters together with the index, placement,
 * relations and pair features that refer to them. Clusters come in as copies from another storage
 * or from stored records, and go out as freshly numbered records. Each of these passes gives the
 * clusters new ids, so a map from old to new ids is filled first and the relations are translated
 * through it. Insertion and deletion here leave the placement to the caller.
 */
#include "fontstyles/clusters/FSClustersStorage.h"

#include "fonts/detection/FSFontChoice.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"

namespace Lumora {

CFSClustersStorage::CFSClustersStorage(CFSTextsBatch& owner) : owner(owner)
{
    // Gives each table the kind that equals its index, which Relations() relies on to find a table
    // and OpenFromStored to pick the relations that belong to it.
    for (int kind = 0; kind < FSRelationKindCount; ++kind) {
        relations[static_cast<std::size_t>(kind)].Number(static_cast<FSRelationKind>(kind));
    }
}

// Defined here because the header only declares CFSCluster, and deleting the owned clusters needs
// the complete type.
CFSClustersStorage::~CFSClustersStorage() = default;

CFSCluster& CFSClustersStorage::GetCluster(std::uint32_t id) const
{
    CFSCluster* const* cluster = clustersById.Find(id);
    // The id must be present; FindCluster is for ids whose cluster may be gone.
    TSL_ASSERT(cluster != nullptr);
    return **cluster;
}

CFSCluster* CFSClustersStorage::FindCluster(std::uint32_t id) const
{
    CFSCluster* const* cluster = clustersById.Find(id);
    return cluster != nullptr ? *cluster : nullptr;
}

CFSCluster& CFSClustersStorage::AddCluster(Tsl::CPtrOwner<CFSCluster> cluster)
{
    TSL_ASSERT(cluster != nullptr && cluster->storage == this);
    // The id must have been taken from TakeNextId of this storage, which keeps later ids from
    // colliding with it.
    TSL_ASSERT(cluster->id < nextId && !clustersById.Has(cluster->id));
    // The first cluster with fewer symbols: equal counts keep the order in which they came.
    int low = 0;
    int high = clusters.Size();
    // With counts 9, 7, 7, 3 and a new 7, the middle 2 holds 7 and moves low to 3, then the middle
    // 3 holds 3 and moves high to 3, so the cluster goes in between the last 7 and the 3. The
    // search needs the list sorted by the current symbol counts.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (clusters[middle]->symbolCount >= cluster->symbolCount) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    CFSCluster* added = clusters.InsertAt(std::move(cluster), low);
    clustersById.Add(added->id, added);
    return *added;
}

void CFSClustersStorage::RemoveCluster(CFSCluster& cluster)
{
    TSL_ASSERT(clustersById.Has(cluster.id));
    // The entries under the id go first, since deleting from the owning list destroys the cluster
    // and its id with it.
    clustersById.Delete(cluster.id);
    pairFeatures.RemoveCluster(cluster.id);
    for (int index = 0; index < clusters.Size(); ++index) {
        if (clusters[index] == &cluster) {
            clusters.DeleteAt(index);
            return;
        }
    }
    TSL_FAIL();
}

void CFSClustersStorage::StoreFrom(CFSClustersStorage& source, bool withoutRelations)
{
    TSL_ASSERT(&source.owner == &owner && source.stored == nullptr);
    Tsl::CMap<std::uint32_t, std::uint32_t> newIds;
    for (const CFSCluster* cluster : source.clusters) {
        const CFSCluster* sources[] = {cluster};
        CFSCluster& added = AddCluster(Tsl::MakeOwner<CFSCluster>(*this, TakeNextId(), sources));
        placement.AddCluster(added);
        // Both storages count ids from zero, so equal numbers can mean different clusters. If ids
        // 0 to 4 are taken here, the first cluster of the source becomes 5.
        newIds.Add(cluster->id, added.id);
    }
    unclusteredRanges.Add(source.unclusteredRanges);
    if (!withoutRelations) {
        for (std::size_t kind = 0; kind < relations.size(); ++kind) {
            relations[kind].CopyTranslated(source.relations[kind], newIds);
        }
    }
    // The pair features are carried over even when the relations are left out.
    pairFeatures.CopyTranslated(source.pairFeatures, newIds);
    CheckConsistency();
}

void CFSClustersStorage::OpenFromStored(CFSSerializedClustersStorage& storedClusters)
{
    TSL_ASSERT(clusters.IsEmpty() && stored == nullptr);
    stored = &storedClusters;
    Tsl::CMap<std::uint32_t, std::uint32_t> newIds;
    for (const CFSSerializedCluster* record : stored->Clusters()) {
        if (record == nullptr) {
            continue;
        }
        CFSCluster& added = AddCluster(Tsl::MakeOwner<CFSCluster>(*this, TakeNextId(), *record));
        placement.AddCluster(added);
        newIds.Add(record->id, added.id);
    }
    // Each table walks all stored relations and takes those of its own kind; it is enabled even
    // when there are none.
    for (CFSRelationTable& table : relations) {
        table.Enable();
        for (const CFSSerializedRelation& relation : stored->Relations()) {
            if (relation.kind != table.Kind()) {
                continue;
            }
            const std::uint32_t* firstId = newIds.Find(relation.clusterA);
            const std::uint32_t* secondId = newIds.Find(relation.clusterB);
            TSL_ASSERT(firstId != nullptr && secondId != nullptr);
            TSL_ASSERT(relation.weight >= 0 && relation.weight <= 1);
            table.Add({*firstId, *secondId, relation.weight});
        }
        table.CheckConsistency();
    }
    CheckConsistency();
}

void CFSClustersStorage::WriteToStored(CFSSerializedClustersStorage& target) const
{
    CheckConsistency();
    CheckCoverage();
    // The records are built apart first, since the clusters that stand for stored ones read the stored records.
    Tsl::CMap<std::uint32_t, std::uint32_t> storedIds;
    // Stored ids follow the sorted order without gaps: the cluster at index 2 gets FirstStoredId +
    // 2. The map is complete before any record is saved, because every record is given the whole
    // of it.
    for (int index = 0; index < clusters.Size(); ++index) {
        storedIds.Add(clusters[index]->id,
                      CFSSerializedClustersStorage::FirstStoredId + static_cast<std::uint32_t>(index));
    }
    Tsl::CPointerArray<CFSSerializedCluster> records;
    for (const CFSCluster* cluster : clusters) {
        cluster->SaveToRecord(storedIds, records.AddNew());
    }
    target.DeleteAll();
    for (int index = 0; index < records.Size(); ++index) {
        target.Clusters().Add(records.ExtractAt(index));
    }
    for (const CFSRelationTable& table : relations) {
        table.WriteSerialized(storedIds, target);
    }
}

const CFSCluster* CFSClustersStorage::FindPeerWithLargestShare(const CFSCluster& cluster) const
{
    // A peer must share at least this much of the cluster's contacts for its size to tell the cluster's.
    constexpr Tsl::rational MinPeerShare(1, 5);
    Tsl::CArray<CFSRelation> contacts;
    Relations(FSRelationKind::InlineContact).CollectPartners(cluster.id, contacts);
    const CFSCluster* peer = nullptr;
    Tsl::rational best = 0;
    for (const CFSRelation& contact : contacts) {
        const CFSCluster& partner = GetCluster(contact.secondId);
        if (&partner == &cluster) {
            continue;
        }
        TSL_ASSERT(partner.fontChoice != nullptr);
        // The first decided partner is taken whatever its weight, and a later one must weigh more,
        // so a tie keeps the earlier.
        if (partner.fontChoice->sizeDecided && (peer == nullptr || contact.weight > best)) {
            peer = &partner;
            best = contact.weight;
        }
    }
    // Only the largest weight needs the test. With a decided partner at 3/20 and an undecided one
    // at 1/2 the result is null, as 3/20 is below 1/5 and the undecided one never counted.
    return peer != nullptr && best >= MinPeerShare ? peer : nullptr;
}

void CFSClustersStorage::CheckConsistency() const
{
    // Equal sizes, with every cluster found under its own id, leave no room for a stale index
    // entry; of two clusters with one id, one would fail the comparison below.
    TSL_ASSERT(clustersById.Size() == clusters.Size());
    for (const CFSCluster* cluster : clusters) {
        CFSCluster* const* found = clustersById.Find(cluster->id);
        TSL_ASSERT(found != nullptr && *found == cluster);
    }
}

void CFSClustersStorage::CheckCoverage() const
{
    CFSTextRanges covered;
    for (const CFSCluster* cluster : clusters) {
        // Tested before the ranges are added, as afterwards a cluster would meet its own.
        TSL_ASSERT(!covered.Intersects(cluster->ranges));
        covered.Add(cluster->ranges);
    }
    CFSTextRanges rest = CFSTextRanges::AllText(owner.Lines());
    rest.Remove(covered);
    rest.Remove(unclusteredRanges);
    TSL_ASSERT(rest.IsEmpty());
}

} // namespace Lumora
