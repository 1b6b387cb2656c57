/*
 * Keeps the weighted, directed pairs of one relation kind in `weights` and mirrors them in two
 * maps of partner sets, `forward` from first id to second ids and `backward` the other way. New
 * pairs go through Insert, which fills all three; a removal has to reach all three as well, or
 * CheckConsistency fails. Queries walk a partner set and look up the weight of each pair. The
 * table has to be numbered before Add is called, and TransferOnMerge moves the pairs of merged
 * clusters in two passes.
 */
#include "fontstyles/relations/FSRelationTable.h"

#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

// A pair holds when it weighs at least this much.
constexpr Tsl::rational PresenceWeight(1, 4);

bool IsValidWeight(Tsl::rational weight)
{
    return weight >= 0 && weight <= 1;
}

} // namespace

// The first assertion lets a table be numbered once. Clear keeps the kind, so a cleared table can
// be enabled again without a new number.
void CFSRelationTable::Number(FSRelationKind tableKind)
{
    TSL_ASSERT(kind == FSRelationKindCount);
    kind = static_cast<int>(tableKind);
    TSL_ASSERT(kind >= 0 && kind < FSRelationKindCount);
}

void CFSRelationTable::Enable()
{
    TSL_ASSERT(!enabled && weights.IsEmpty());
    enabled = true;
}

void CFSRelationTable::Add(const CFSRelation& relation)
{
    TSL_ASSERT(kind < FSRelationKindCount);
    TSL_ASSERT(IsValidWeight(relation.weight));
    // A pair with a weight is in both partner sets already, so the weight changes in place and the
    // walk order stays. With 3/4 stored, adding 1/2 gives 5/4, which is capped at 1.
    if (Tsl::rational* weight = weights.Find(CPair{relation.firstId, relation.secondId})) {
        *weight = std::min(*weight + relation.weight, Tsl::rational(1));
        return;
    }
    Insert(relation.firstId, relation.secondId, relation.weight);
}

void CFSRelationTable::Set(std::uint32_t firstId, std::uint32_t secondId, Tsl::rational weight)
{
    TSL_ASSERT(IsValidWeight(weight));
    // Insert expects a pair without a weight, so the old entry goes first. The partner sets may
    // still hold the pair; adding an id they have changes nothing, so the partner keeps its place
    // in the walk.
    weights.Delete(CPair{firstId, secondId});
    Insert(firstId, secondId, weight);
}

void CFSRelationTable::Insert(std::uint32_t firstId, std::uint32_t secondId, Tsl::rational weight)
{
    weights.Add(CPair{firstId, secondId}, weight);
    AddPartner(forward, firstId, secondId);
    AddPartner(backward, secondId, firstId);
}

Tsl::rational CFSRelationTable::GetWeight(std::uint32_t firstId, std::uint32_t secondId) const
{
    return weights.GetOr(CPair{firstId, secondId}, 0);
}

bool CFSRelationTable::Has(std::uint32_t firstId, std::uint32_t secondId) const
{
    // An absent pair weighs 0 and does not hold. Neither does a stored pair of 1/5, although the
    // partner sets still list it.
    return GetWeight(firstId, secondId) >= PresenceWeight;
}

CFSRelationPartner CFSRelationTable::GetStrongestPartner(std::uint32_t firstId) const
{
    CFSRelationPartner best;
    const CPartners* partners = forward.Find(firstId);
    if (partners == nullptr) {
        return best;
    }
    for (const std::uint32_t partner : *partners) {
        const Tsl::rational weight = GetWeight(firstId, partner);
        // The first partner is taken whatever its weight, so a partner of weight 0 still exists in
        // the result. Later ones must be strictly heavier: of 1/4, 1/2 and 1/2 the second stays.
        if (!best.Exists() || weight > best.weight) {
            best = {partner, weight};
        }
    }
    return best;
}

Tsl::rational CFSRelationTable::GetCommonWeight(std::uint32_t firstId, std::uint32_t secondId) const
{
    const CPartners* firstPartners = forward.Find(firstId);
    const CPartners* secondPartners = forward.Find(secondId);
    if (firstPartners == nullptr || secondPartners == nullptr) {
        return 0;
    }
    // Weights 1/2 and 1/4 against 1/3 and 1/2 for the same two partners give 1/3 + 1/4 = 7/12. The
    // sum is not capped: two partners shared at full weight give 2.
    Tsl::rational common = 0;
    for (const std::uint32_t partner : *firstPartners) {
        if (secondPartners->Has(partner)) {
            common = common + std::min(GetWeight(firstId, partner), GetWeight(secondId, partner));
        }
    }
    return common;
}

void CFSRelationTable::CollectPartners(std::uint32_t firstId, Tsl::CArray<CFSRelation>& relations) const
{
    const CPartners* partners = forward.Find(firstId);
    if (partners == nullptr) {
        return;
    }
    for (const std::uint32_t partner : *partners) {
        const Tsl::rational weight = GetWeight(firstId, partner);
        TSL_ASSERT(IsValidWeight(weight));
        relations.Add({firstId, partner, weight});
    }
}

void CFSRelationTable::Remove(std::uint32_t firstId, std::uint32_t secondId, bool keepForward, bool keepBackward)
{
    if (weights.Delete(CPair{firstId, secondId}) == 0) {
        return;
    }
    // RemovePartner drops an emptied set from its map, which would take it from under a caller
    // that walks it. A caller that keeps a side has to clear the leftover partner itself, since
    // CheckConsistency expects a weight for it.
    if (!keepForward) {
        RemovePartner(forward, firstId, secondId);
    }
    if (!keepBackward) {
        RemovePartner(backward, secondId, firstId);
    }
}

void CFSRelationTable::TransferOnMerge(std::span<const CFSCluster* const> merged, const CFSCluster* newCluster)
{
    const bool touchesMerged = std::any_of(merged.begin(), merged.end(), [this](const CFSCluster* cluster) {
        return forward.Has(cluster->id) || backward.Has(cluster->id);
    });
    if (weights.IsEmpty() || merged.empty() || !touchesMerged) {
        return;
    }
    TSL_ASSERT(newCluster != nullptr && newCluster->symbolCount > 0);
    // Relations towards the merged clusters come first, so that one between two of them ends as a relation from a
    // merged cluster to the new one, and then as the new cluster's self relation.
    Tsl::CArray<CFSRelation> incoming;
    // The walk is over a backward set while RemoveOnMerge edits forward sets, so the walked set
    // stays intact. Each weight is read before its pair is deleted, and the new relations wait in
    // `incoming` because Add changes both maps.
    for (const CFSCluster* cluster : merged) {
        if (const CPartners* sources = backward.Find(cluster->id)) {
            for (const std::uint32_t source : *sources) {
                incoming.Add({source, newCluster->id, GetWeight(source, cluster->id)});
                RemoveOnMerge(source, cluster->id, true);
            }
            backward.Delete(cluster->id);
        }
    }
    // Add sums what one source had towards several merged clusters: 2/3 and 1/2 end as 1 after the
    // cap.
    for (const CFSRelation& relation : incoming) {
        Add(relation);
    }
    const int newCount = newCluster->symbolCount < 2 ? 1 : newCluster->symbolCount;
    Tsl::CArray<CFSRelation> outgoing;
    // The sides are swapped here: forward sets are walked and backward sets edited. Clusters of 30
    // and 10 symbols with weights 1/2 and 1 towards one target give a new cluster of 40 symbols
    // the weight 3/8 + 1/4 = 5/8.
    for (const CFSCluster* cluster : merged) {
        if (const CPartners* targets = forward.Find(cluster->id)) {
            for (const std::uint32_t target : *targets) {
                const Tsl::rational share(cluster->symbolCount, newCount);
                outgoing.Add({newCluster->id, target, GetWeight(cluster->id, target) * share});
                RemoveOnMerge(cluster->id, target, false);
            }
            forward.Delete(cluster->id);
        }
    }
    for (const CFSRelation& relation : outgoing) {
        Add(relation);
    }
}

void CFSRelationTable::CopyTranslated(const CFSRelationTable& source,
                                      const Tsl::CMap<std::uint32_t, std::uint32_t>& ids)
{
    TSL_ASSERT(source.kind == kind);
    // Enable would fail on a table that is enabled or filled already, so the flag is set directly.
    enabled = true;
    for (const auto& entry : source.weights) {
        const std::uint32_t* firstId = ids.Find(entry.key.firstId);
        const std::uint32_t* secondId = ids.Find(entry.key.secondId);
        TSL_ASSERT(firstId != nullptr && secondId != nullptr);
        Set(*firstId, *secondId, entry.value);
    }
    CheckConsistency();
}

// The first loop checks the weights against the sets and the other two check the sets against the
// weights, so neither side can hold a pair that the other lacks. Sets emptied by RemoveOnMerge
// must be refilled before this runs, which TransferOnMerge does by adding the new cluster.
void CFSRelationTable::CheckConsistency() const
{
    TSL_ASSERT(kind < FSRelationKindCount);
    for (const auto& entry : weights) {
        TSL_ASSERT(IsValidWeight(entry.value));
        const CPartners* partners = forward.Find(entry.key.firstId);
        const CPartners* sources = backward.Find(entry.key.secondId);
        TSL_ASSERT(partners != nullptr && partners->Has(entry.key.secondId));
        TSL_ASSERT(sources != nullptr && sources->Has(entry.key.firstId));
    }
    for (const auto& entry : forward) {
        TSL_ASSERT(!entry.value.IsEmpty());
        for (const std::uint32_t partner : entry.value) {
            TSL_ASSERT(weights.Has(CPair{entry.key, partner}));
        }
    }
    for (const auto& entry : backward) {
        TSL_ASSERT(!entry.value.IsEmpty());
        for (const std::uint32_t source : entry.value) {
            TSL_ASSERT(weights.Has(CPair{source, entry.key}));
        }
    }
}

void CFSRelationTable::WriteSerialized(const Tsl::CMap<std::uint32_t, std::uint32_t>& storedIds,
                                       CFSSerializedClustersStorage& stored) const
{
    CheckConsistency();
    for (const auto& entry : weights) {
        TSL_ASSERT(IsValidWeight(entry.value));
        const std::uint32_t* firstId = storedIds.Find(entry.key.firstId);
        const std::uint32_t* secondId = storedIds.Find(entry.key.secondId);
        TSL_ASSERT(firstId != nullptr && secondId != nullptr);
        stored.Relations().Add({*firstId, *secondId, kind, entry.value});
    }
}

void CFSRelationTable::Clear()
{
    weights.DeleteAll();
    forward.DeleteAll();
    backward.DeleteAll();
    enabled = false;
}

void CFSRelationTable::AddPartner(Tsl::CMap<std::uint32_t, CPartners>& sets, std::uint32_t key, std::uint32_t partner)
{
    sets.GetOrAdd(key).Add(partner);
}

void CFSRelationTable::RemoveOnMerge(std::uint32_t firstId, std::uint32_t secondId, bool fromForward)
{
    if (weights.Delete(CPair{firstId, secondId}) == 0) {
        return;
    }
    // One side is edited, because the caller is walking the set on the other side and deletes it
    // whole after the walk.
    CPartners* partners = fromForward ? forward.Find(firstId) : backward.Find(secondId);
    if (partners == nullptr) {
        return;
    }
    partners->Delete(fromForward ? secondId : firstId);
    if (partners->IsEmpty()) {
        // A set left as if never used walks its next members as a set made for them would.
        partners->FreeAll();
    }
}

void CFSRelationTable::RemovePartner(Tsl::CMap<std::uint32_t, CPartners>& sets, std::uint32_t key,
                                     std::uint32_t partner)
{
    CPartners* partners = sets.Find(key);
    if (partners == nullptr) {
        return;
    }
    partners->Delete(partner);
    if (partners->IsEmpty()) {
        // Dropping the key with its last partner keeps the lookups null for an id without
        // partners. `partners` must not be used after this.
        sets.Delete(key);
    }
}

} // namespace Lumora
