#pragma once

#include "tessil/PointerArray.h"

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CRtHypothesis;

/// The two filters over all running-title candidates of a batch before series are searched: candidates without a
/// rule lose weight where the document's headers or footers nearly all have one, and where the footers are page
/// numbers, a footer that ends in a number paragraph is cut down to that paragraph. It borrows the batch and the
/// candidate list, which it edits.
class CRtHypothesesFiltrator {
public:
    CRtHypothesesFiltrator(const CBriefLineAllocator& batch, Tsl::CPointerArray<CRtHypothesis>& hypotheses)
        : batch(batch), hypotheses(hypotheses)
    {
    }

    void FilterBySeparators();
    void Filter();

    /// A one-line footer of at most three characters that reads as a number.
    static bool IsPageNumberFooter(const CRtHypothesis& hypothesis);
    /// A wide horizontal rule near the page's bottom for a header, near its top for a footer.
    static bool HasConfirmingRule(const CBriefPage& page, bool isHeader);

private:
    const CBriefLineAllocator& batch;
    Tsl::CPointerArray<CRtHypothesis>& hypotheses;

    bool IsPageNumberDocument() const;
};

/// The weight of a candidate that something speaks against, divided by this.
inline constexpr int RtWeakeningDivisor = 100;

} // namespace Lumora
