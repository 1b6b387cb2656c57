#include "paragraphs/stream/SectionContinuations.h"

#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"

#include <algorithm>

namespace Lumora {

// The ranges are counted in: each section adds one from the page after its first and takes it away after its last,
// so that a page is continued where the count of the changes up to it stays above zero.
CSectionContinuations::CSectionContinuations(const TextLayout::IDocumentStructure& structure)
{
    Tsl::CArray<std::pair<std::int64_t, int>> changes;
    for (const Tsl::CPtr<TextLayout::IDocumentSection>& section : structure.GetSections()) {
        const int first = section->GetFirstPageIndex();
        const int last = section->GetLastPageIndex();
        if (first < 0 || last <= first) {
            continue;
        }
        changes.Add({std::int64_t{first} + 1, 1});
        changes.Add({std::int64_t{last} + 1, -1});
    }
    std::ranges::sort(changes);
    int count = 0;
    for (const auto& [page, change] : changes) {
        count += change;
        if (!changePages.IsEmpty() && changePages.Last() == page) {
            counts.Last() = count;
        } else {
            changePages.Add(page);
            counts.Add(count);
        }
    }
}

bool CSectionContinuations::IsContinued(int pageIndex) const
{
    const auto after = std::ranges::upper_bound(changePages, std::int64_t{pageIndex});
    return after != changePages.begin() && counts[static_cast<int>(after - changePages.begin()) - 1] > 0;
}

} // namespace Lumora
