#pragma once

#include "tessil/Ptr.h"

namespace Lumora {

/// What one run of the document pass keeps from one batch for the next, so that an analysis may take up again where
/// the batch before it left off instead of doing the same work once more. Each analysis keeps its own part and checks
/// it against its batch before taking it up, so that what it finds is what it would find without it.
class CBatchCarryOver {
public:
    /// A part that one analysis keeps; only that analysis knows what it holds.
    class CPart {
    public:
        virtual ~CPart() = default;
    };

    /// The list search's readings of the lists that earlier batches saved; null until a batch keeps them.
    Tsl::CPtrOwner<CPart> savedListsSearch;
    /// What the write-out wrote into each section of the host; null until it writes one.
    Tsl::CPtrOwner<CPart> writtenSections;
};

} // namespace Lumora
