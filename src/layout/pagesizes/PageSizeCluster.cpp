#include "layout/pagesizes/PageSizeCluster.h"

#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

Tsl::CSize StandardPaperSize(PaperSizeId id)
{
    switch (id) {
    case PaperSizeId::A3:
        return {84200, 119000};
    case PaperSizeId::A4:
        return {59500, 84200};
    case PaperSizeId::A5:
        return {42000, 59500};
    case PaperSizeId::Letter:
        return {61200, 79200};
    case PaperSizeId::Legal:
        return {61200, 100800};
    case PaperSizeId::FromContent:
        break;
    }
    TSL_FAIL();
}

Tsl::CSize ChoiceSize(CPaperSizeChoice choice)
{
    const Tsl::CSize size = StandardPaperSize(choice.id);
    return choice.isLandscape ? size.Transposed() : size;
}

// The margins are those of the even pages; on facing pages an odd page puts its left margin on the right, so the
// room an odd page needs on its left is the right margin's to keep, and its room on the right the left margin's.
CSectionMargins CPageSizeClusterSection::MinimalMargins(bool isMirrored) const
{
    const int left = std::max(margins.evenLeft, isMirrored ? margins.oddRight : margins.oddLeft);
    const int right = std::max(margins.evenRight, isMirrored ? margins.oddLeft : margins.oddRight);
    return {left, margins.top, right, margins.bottom};
}

bool CPageSizeClusterSection::Fits(Tsl::CSize paper, bool isMirrored) const
{
    const CSectionMargins minimal = MinimalMargins(isMirrored);
    return paper.width >= contentSize.width + minimal.left + minimal.right &&
           paper.height >= contentSize.height + minimal.top + minimal.bottom;
}

CPageSizeCluster::CPageSizeCluster(const Tsl::CDynamicBitSet& members,
                                   std::span<CDocumentPrimarySection* const> primarySections)
{
    for (const int index : members) {
        TSL_ASSERT(index < static_cast<int>(primarySections.size()));
        CPageSizeClusterSection& entry = sections.AddNew();
        entry.section = primarySections[index];
        entry.index = index;
    }
}

} // namespace Lumora
