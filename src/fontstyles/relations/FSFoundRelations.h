#pragma once

#include "fontstyles/relations/FSRelationTable.h"
#include "tessil/Array.h"

#include <cstddef>
#include <functional>

namespace Lumora {

class CFSClustersStorage;

/// The relations that one computation of a relation finder finds, held apart until it has finished. A computation
/// that fails on a failed check or on exhausted memory then has no result, and the storage keeps what it held.
class CFSFoundRelations {
public:
    /// The clusters that share a line, a paragraph, a block text, or a row or column of a table are related pair by
    /// pair, so a scope of n clusters adds n(n - 1) relations, and each merge in it moves those of its members. The
    /// densest pages of ordinary documents, scans included, hold under 200 clusters in one scope when it is related,
    /// and a row or column of a table far fewer (a dozen in tables of every kind of generated document); a scope of
    /// thousands is the debris of a damaged page, whose pairs would take gigabytes and minutes while telling little
    /// of style. Such a scope relates none of its clusters in its kind.
    static constexpr std::size_t MaxPairwiseScopeClusters = 500;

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
