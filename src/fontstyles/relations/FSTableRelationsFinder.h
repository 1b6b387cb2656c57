#pragma once

#include "fontstyles/relations/FSRelationTable.h"

#include <span>

namespace Lumora {

class CFSBlock;
class CFSBlockText;
class CFSClustersPlacement;
class CFSClustersStorage;
class CFSFoundRelations;

/// Relates the clusters that share a row, the header row, a column or a column below its header in a table block,
/// each by the share of its symbols there. A row or column of too many clusters relates none of them in its kind
/// (see `CFSFoundRelations::MaxPairwiseScopeClusters`). The kinds must be enabled; it borrows the storage.
class CFSTableRelationsFinder {
public:
    explicit CFSTableRelationsFinder(CFSClustersStorage& storage);

    /// Nothing for a block that is not a table.
    void FindRelations(const CFSBlock& block);

private:
    /// The row that holds the headers of the columns.
    static constexpr int HeaderRow = 0;

    CFSClustersStorage& storage;
    const CFSClustersPlacement& placement;

    void AddCellGroupRelations(FSRelationKind kind, std::span<const CFSBlockText* const> texts,
                               CFSFoundRelations& found) const;
};

} // namespace Lumora
