/*
 * Runs a computation against a private list and copies the list to the storage only once it has
 * succeeded.
 */
#include "fontstyles/relations/FSFoundRelations.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "tessil/Errors.h"
#include "util/AbsorbFailure.h"

namespace Lumora {

void CFSFoundRelations::Add(FSRelationKind kind, const CFSRelation& relation)
{
    TSL_ASSERT(relation.weight >= 0 && relation.weight <= 1);
    found.Add({kind, relation});
}

bool CFSFoundRelations::Compute(CFSClustersStorage& storage, std::span<const FSRelationKind> enabledKinds,
                                const std::function<void(CFSFoundRelations&)>& computation)
{
    // The kinds are enabled before the computation, so they stay enabled, with nothing added, even
    // when it fails. An enabled kind therefore does not prove success.
    for (const FSRelationKind kind : enabledKinds) {
        storage.Relations(kind).Enable();
    }
    CFSFoundRelations relations;
    if (!AbsorbFailureOrExhaustion([&] { computation(relations); })) {
        return false;
    }
    for (const CFound& entry : relations.found) {
        storage.Relations(entry.kind).Add(entry.relation);
    }
    return true;
}

} // namespace Lumora
