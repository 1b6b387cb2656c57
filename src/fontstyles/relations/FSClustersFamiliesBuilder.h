#pragma once

#include "fontstyles/relations/FSRelationTable.h"
#include "tessil/Array.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
struct CFSClustersFamily;

/// Where a cluster stands in the families of its batch; its cluster owns it.
struct CFSFamilyMembership {
    /// Null until the cluster joins a family.
    CFSClustersFamily* family = nullptr;
    /// One of the four family kinds when the cluster joined as a variant of its leader, None otherwise.
    FSRelationKind relationKind = FSRelationKind::None;
    /// The cluster it is a variant of; null otherwise.
    const CFSCluster* leader = nullptr;
};

/// A regular style with its variants; the first member, the one with the most symbols, leads it. It borrows them.
struct CFSClustersFamily {
    /// -1 until the families are numbered.
    int index = -1;
    Tsl::CArray<CFSCluster*> members;
};

/// Groups the clusters of a batch storage into families along their strongest family relations: shifted scripts,
/// then small capitals, italics and bold variants. Every cluster ends in exactly one family.
class CFSClustersFamiliesBuilder {
public:
    /// The families are the caller's; they hold the storage's clusters until it changes them.
    CFSClustersFamiliesBuilder(CFSClustersStorage& storage, Tsl::CPointerArray<CFSClustersFamily>& families)
        : storage(storage), families(families)
    {
    }

    /// Gives every cluster a new membership, and replaces the families.
    void Build();

private:
    /// The families of these kinds are tried in this order.
    static constexpr FSRelationKind AttachKinds[] = {FSRelationKind::SubSuperScriptParent,
                                                     FSRelationKind::SmallCapsParent, FSRelationKind::ItalicParent,
                                                     FSRelationKind::BoldParent};

    CFSClustersStorage& storage;
    Tsl::CPointerArray<CFSClustersFamily>& families;
    Tsl::CArray<CFSCluster*> clusters;

    bool Attach(CFSCluster& cluster, FSRelationKind kind);
    CFSClustersFamily& CreateFamily(CFSCluster& founder);
    static void Join(CFSClustersFamily& family, CFSCluster& cluster);
    void SortFamilies();
};

} // namespace Lumora
