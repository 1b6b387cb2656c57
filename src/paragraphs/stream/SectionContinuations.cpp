#include "paragraphs/stream/SectionContinuations.h"

#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"

#include <algorithm>

namespace Lumora {

// The ranges are counted in: each section adds one from the page after its first and takes it away after its last,
// so that a page is continued where the running count stays above zero.
CSectionContinuations::CSectionContinuations(const TextLayout::IDocumentStructure& structure)
{
    Tsl::CArray<int> changes;
    for (const Tsl::CPtr<TextLayout::IDocumentSection>& section : structure.GetSections()) {
        const int first = section->GetFirstPageIndex();
        const int last = section->GetLastPageIndex();
        if (first < 0 || last <= first) {
            continue;
        }
        if (changes.Size() < last + 2) {
            changes.SetSize(last + 2);
        }
        ++changes[first + 1];
        --changes[last + 1];
    }
    isContinued.SetSize(std::max(changes.Size() - 1, 0));
    int running = 0;
    for (int index = 0; index < isContinued.Size(); ++index) {
        running += changes[index];
        isContinued[index] = running > 0;
    }
}

bool CSectionContinuations::IsContinued(int pageIndex) const
{
    return pageIndex >= 0 && pageIndex < isContinued.Size() && isContinued[pageIndex];
}

} // namespace Lumora
