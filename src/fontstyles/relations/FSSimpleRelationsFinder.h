#pragma once

#include "fontstyles/clusters/FSClustersPlacement.h"
#include "tessil/Array.h"

namespace Lumora {

class CFSClustersStorage;
class CFSFoundRelations;

/// Relates the clusters of a storage by how their text meets: runs that touch in a line, runs that follow each
/// other in a text, and text in one line, paragraph or block text. Each weight is the share of the first cluster's
/// symbols that stands in the contact. A line, paragraph or block text of too many clusters relates none of them in
/// its kind (see `CFSFoundRelations::MaxPairwiseScopeClusters`). It borrows the storage, whose runs it collects in text
/// order once.
class CFSSimpleRelationsFinder {
public:
    explicit CFSSimpleRelationsFinder(CFSClustersStorage& storage);

    /// Inline contacts, on the left and on the right.
    void FindNeighbours();
    /// Interline contacts.
    void FindTextNeighbours();
    /// Common lines, paragraphs and block texts.
    void FindCommonScopes();

private:
    CFSClustersStorage& storage;
    const CFSClustersPlacement& placement;
    Tsl::CArray<CFSPlacedRange> runs;

    void AddNeighbours(const CFSPlacedRange& previous, const CFSPlacedRange& next, CFSFoundRelations& found) const;
    int SumRunsBack(int last) const;
    int SumRunsForward(int first) const;
    void AddCommonScopes(const CFSCluster& cluster, CFSFoundRelations& found) const;
};

} // namespace Lumora
