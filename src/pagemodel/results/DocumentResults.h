#pragma once

#include "pagemodel/results/BoxedTextResults.h"

namespace Lumora {

class CBriefLineAllocator;

/// What the analyses of one batch of the document pass leave for each other and for the output, beside the pages.
/// The batch owns it, and each list owns its records.
class CDocumentResults {
public:
    explicit CDocumentResults(CBriefLineAllocator& owner) : owner(owner) {}
    CDocumentResults(const CDocumentResults&) = delete;
    CDocumentResults& operator=(const CDocumentResults&) = delete;

    CBriefLineAllocator& GetOwner() const { return owner; }

    CBoxedTextResults& GetBoxedTextResults() { return boxedTextResults; }
    const CBoxedTextResults& GetBoxedTextResults() const { return boxedTextResults; }

private:
    CBriefLineAllocator& owner;
    CBoxedTextResults boxedTextResults;
};

} // namespace Lumora
