#pragma once

#include "fontstyles/relations/FSRelationTable.h"
#include "tessil/Array.h"

#include <functional>

namespace Lumora {

class CFSClustersStorage;

/// The relations that one computation of a relation finder finds, held apart until it has finished. A computation
/// that fails on a failed check or on exhausted memory then has no result, and the storage keeps what it held.
class CFSFoundRelations {
public:
    /// A weight outside [0, 1] is an internal error here already, where the finder that made it is still known.
    void Add(FSRelationKind kind, const CFSRelation& relation);
    bool IsEmpty() const { return found.IsEmpty(); }

    /// Enables the kinds that the computation fills, runs it, and adds what it found to the storage's tables in the
    /// order found. False when the computation failed and nothing was added.
    static bool Compute(CFSClustersStorage& storage, std::span<const FSRelationKind> enabledKinds,
                        const std::function<void(CFSFoundRelations&)>& computation);

private:
    struct CFound {
        FSRelationKind kind = FSRelationKind::None;
        CFSRelation relation;
    };

    Tsl::CArray<CFound> found;
};

} // namespace Lumora
