#pragma once

#include "pagemodel/results/HeadingHypothesis.h"
#include "pagemodel/results/OutlineResult.h"
#include "pagemodel/results/PdfOutline.h"

namespace Lumora {

class CBriefPage;

/// Makes the outline of an analysed page from the headings decided on it, each with the numbering line right above
/// it, and from the page's PDF outline items, in reading order, and leaves it in the page's structure.
void BuildOutlineResults(const CBriefPage& page, const CPdfOutlineItemList& outlineList,
                         std::span<const CHeadingKind> kinds);

/// The entry of an outline item, which must belong to a page's list.
COutlineResult OutlineResultFromItem(const CPdfOutlineItem& item);
/// The entry of a heading, the numbering line before it first where there is one; the list must not be empty.
COutlineResult OutlineResultFromHeadings(std::span<const CHeadingHypothesis* const> headings, int level);

} // namespace Lumora
