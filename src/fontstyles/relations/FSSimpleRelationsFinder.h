#pragma once

#include "fontstyles/clusters/FSClustersPlacement.h"
#include "tessil/Array.h"

#include <cstddef>

namespace Lumora {

class CFSClustersStorage;
class CFSFoundRelations;

/// Relates the clusters of a storage by how their text meets: runs that touch in a line, runs that follow each
/// other in a text, and text in one line, paragraph or block text. Each weight is the share of the first cluster's
/// symbols that stands in the contact. It borrows the storage, whose runs it collects in text order once.
class CFSSimpleRelationsFinder {
public:
    /// The clusters that share a line, a paragraph or a block text are related pair by pair, so a scope of n
    /// clusters adds n(n - 1) relations, and each merge in it moves those of its members. The densest pages of
    /// ordinary documents, scans included, hold under 200 clusters in one scope when it is related; a scope of
    /// thousands is the debris of a damaged page, whose pairs would take gigabytes and minutes while telling little
    /// of style. Such a scope relates none of its clusters in its kind.
    static constexpr std::size_t MaxPairwiseScopeClusters = 500;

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
