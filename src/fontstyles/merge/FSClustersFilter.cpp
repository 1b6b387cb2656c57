/*
 * Selects clusters for a merge pass by one property each: length, dominance or PDF data.
 */
#include "fontstyles/merge/FSClustersFilter.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/relations/FSRelationTable.h"
#include "pagemodel/results/FSCluster.h"

namespace Lumora {

bool CFSClustersFilterByLength::Accept(const CFSCluster& cluster) const
{
    return cluster.length >= minimumLength;
}

bool CFSClustersFilterDominantsOnly::Accept(const CFSCluster& cluster) const
{
    // Dominance is read from the entry that relates a cluster to itself, hence the same id twice.
    return cluster.storage->Relations(FSRelationKind::ParagraphDominant).Has(cluster.id, cluster.id);
}

bool CFSClustersFilterByPdf::Accept(const CFSCluster& cluster) const
{
    return !cluster.pdfStyleCounts.IsEmpty();
}

} // namespace Lumora
