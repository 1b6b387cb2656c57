/*
 * Turns the pairwise variant relations into disjoint families. Build hands out empty memberships,
 * visits the clusters from the longest range length down, and lets Attach link each to its
 * strongest partner in the first kind that yields one; a cluster still alone then founds a family.
 * Families only grow and are never merged, so the visiting order affects the result. The
 * membership pointers lead into the caller's family array and hold only as long as its families
 * do.
 */
#include "fontstyles/relations/FSClustersFamiliesBuilder.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"

namespace Lumora {

namespace {

// A family relation counts from the weight at which a relation holds at all.
constexpr Tsl::rational MinPartnerWeight(1, 4);

CFSFamilyMembership& MembershipOf(const CFSCluster& cluster)
{
    TSL_ASSERT(cluster.family != nullptr);
    return *cluster.family;
}

bool HasMoreSymbols(const CFSCluster* first, const CFSCluster* second)
{
    return first->symbolCount > second->symbolCount;
}

} // namespace

void CFSClustersFamiliesBuilder::Build()
{
    families.DeleteAll();
    clusters.DeleteAll();
    for (CFSCluster* cluster : storage.Clusters()) {
        cluster->family = CFSCluster::CFamilyOwner(new CFSFamilyMembership,
                                                   [](CFSFamilyMembership* membership) { delete membership; });
        clusters.Add(cluster);
    }
    Tsl::QuickSort(clusters, [](const CFSCluster* first, const CFSCluster* second) {
        return first->rangeLength > second->rangeLength;
    });
    for (CFSCluster* cluster : clusters) {
        // A cluster without text stands for a stored record, so no relations are tried for it.
        // Another cluster may still have drawn it into a family as its leader.
        if (cluster->ranges.IsEmpty()) {
            TSL_ASSERT(cluster->storedRecord != nullptr);
        } else {
            for (const FSRelationKind kind : AttachKinds) {
                if (Attach(*cluster, kind)) {
                    break;
                }
            }
        }
        if (MembershipOf(*cluster).family == nullptr) {
            CreateFamily(*cluster);
        }
    }
    SortFamilies();
}

bool CFSClustersFamiliesBuilder::Attach(CFSCluster& cluster, FSRelationKind kind)
{
    const CFSRelationTable& table = storage.Relations(kind);
    if (table.FindForward(cluster.id) == nullptr) {
        return false;
    }
    const CFSRelationPartner partner = table.GetStrongestPartner(cluster.id);
    if (partner.weight < MinPartnerWeight || partner.id == cluster.id) {
        return false;
    }
    CFSCluster& leader = storage.GetCluster(partner.id);
    // A shifted script needs a parent with strictly more symbols; at 100 against 100 the next kind
    // is tried.
    if (kind == FSRelationKind::SubSuperScriptParent && leader.symbolCount <= cluster.symbolCount) {
        return false;
    }
    CFSFamilyMembership& membership = MembershipOf(cluster);
    CFSFamilyMembership& leaderMembership = MembershipOf(leader);
    // If A is a variant of B and B of C, visiting A founds a family with A and B, and visiting B
    // brings C into that same family. Had C already been in another family, B would stay with A
    // and get no leader.
    if (leaderMembership.family == nullptr) {
        CFSClustersFamily& family = membership.family != nullptr ? *membership.family : CreateFamily(cluster);
        Join(family, leader);
        membership.relationKind = kind;
        membership.leader = &leader;
    } else if (membership.family == nullptr) {
        Join(*leaderMembership.family, cluster);
        membership.relationKind = kind;
        membership.leader = &leader;
    }
    // Also reached when both already have families. Nothing changes then, but the caller stops
    // trying further kinds.
    return true;
}

CFSClustersFamily& CFSClustersFamiliesBuilder::CreateFamily(CFSCluster& founder)
{
    CFSClustersFamily& family = families.AddNew();
    Join(family, founder);
    return family;
}

void CFSClustersFamiliesBuilder::Join(CFSClustersFamily& family, CFSCluster& cluster)
{
    CFSFamilyMembership& membership = MembershipOf(cluster);
    TSL_ASSERT(membership.family == nullptr);
    membership.family = &family;
    family.members.Add(&cluster);
}

void CFSClustersFamiliesBuilder::SortFamilies()
{
    Tsl::QuickSort(families, [](const CFSClustersFamily* first, const CFSClustersFamily* second) {
        return HasMoreSymbols(first->members[0], second->members[0]);
    });
    // Indexes are given after the sort, so a family's index equals its position in the array.
    for (int index = 0; index < families.Size(); ++index) {
        families[index]->index = index;
        Tsl::QuickSort(families[index]->members, HasMoreSymbols);
    }
}

} // namespace Lumora
