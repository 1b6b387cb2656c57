/*
 * Refines result.contentRects in place, step by step, until the pages of a section agree in size.
 * The first rectangles come from the measured page geometry. Their bottoms are then stretched, and
 * with several pages the tops, bottoms and heights are matched before the widths. Position i in
 * result.contentRects belongs to the page at position i in section.pages, and the steps rely on
 * that pairing. The margins are read from the finished rectangles, so Find must run before
 * AccumulateMarginsByParity.
 */
#include "layout/pagesizes/ContentSizeFinder.h"

#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

CContentSizeFinder::CContentSizeFinder(const CDocumentPrimarySection& section, CPageSizeClusterSection& result,
                                       std::span<const CPageSectionsGeometry* const> pages)
    : section(section), result(result), pages(pages)
{
}

// A single page has nothing to be matched with, so it skips alignment and heights but still takes
// part in the width step. The heights are compared after the tops and bottoms have settled,
// because those steps change them.
void CContentSizeFinder::Find()
{
    BuildInitialRects();
    ExtendBottoms();
    if (PageCount() > 1) {
        AlignTops();
        AlignBottoms();
        CalcSectionContentRect();
        EqualizeHeights();
    }
    EqualizeWidths();
}

// The margins only grow here, so repeated calls keep the largest room found. Content that sticks
// out of the page extent gives a negative difference, which cannot lower a margin.
void CContentSizeFinder::AccumulateMarginsByParity()
{
    CParityMargins& margins = result.margins;
    for (int i = 0; i < result.contentRects.Size(); ++i) {
        const Tsl::CRect& content = result.contentRects[i];
        const CPageSectionsGeometry& page = PageRecord(i);
        const Tsl::CRect& extent = page.wholeRect;
        margins.top = std::max(margins.top, content.top - extent.top);
        margins.bottom = std::max(margins.bottom, extent.bottom - content.bottom);
        // Page indexes count from 0, so the second page of the document, index 1, is the first odd
        // one.
        const bool isOdd = page.page.index % 2 != 0;
        int& left = isOdd ? margins.oddLeft : margins.evenLeft;
        int& right = isOdd ? margins.oddRight : margins.evenRight;
        left = std::max(left, content.left - extent.left);
        right = std::max(right, extent.right - content.right);
    }
}

void CContentSizeFinder::BuildInitialRects()
{
    TSL_ASSERT(PageCount() > 0);
    TSL_ASSERT(result.contentRects.IsEmpty());
    // With no columns to go by, a lone page starts from everything measured on it and is cut back
    // from the running titles. With a header ending at 900, a top of 600 moves down to 1400. The
    // limits of one unit keep the rectangle from turning inside out when a title reaches past the
    // content.
    if (PageCount() == 1 && GetPageSection(0).ColumnCount() == 0) {
        const CPageSectionsGeometry& page = PageRecord(0);
        Tsl::CRect rect = page.wholeRect | page.ElementsRect();
        if (!page.headerRect.IsEmpty()) {
            rect.top = std::min(rect.bottom - 1, std::max(rect.top, page.headerRect.bottom + RunningTitleClearance));
        }
        if (!page.footerRect.IsEmpty()) {
            rect.bottom = std::max(rect.top + 1, std::min(rect.bottom, page.footerRect.top - RunningTitleClearance));
        }
        result.contentRects.Add(rect);
        return;
    }
    for (int i = 0; i < PageCount(); ++i) {
        const CPageSectionsGeometry& page = PageRecord(i);
        const CPageSectionInfo& pageSection = GetPageSection(i);
        Tsl::CRect rect;
        if (PageCount() == 1) {
            const Tsl::CRect& area = page.sectionsRect;
            rect = area;
            if (!page.headerRect.IsEmpty()) {
                rect.top = std::min(area.bottom - 1, std::max(rect.top, page.headerRect.bottom));
            }
            if (!page.footerRect.IsEmpty()) {
                rect.bottom = std::max(rect.top + 1, std::min(area.bottom, page.footerRect.top));
            }
            // Columns win over running titles: where the cuts above went into a column, the
            // rectangle grows back to cover it.
            if (!page.columnsRect.IsEmpty()) {
                rect.top = std::min(rect.top, page.columnsRect.top);
                rect.bottom = std::max(rect.bottom, page.columnsRect.bottom);
            }
            if (!pageSection.contentRect.IsEmpty()) {
                rect.left = pageSection.contentRect.left;
                rect.right = pageSection.contentRect.right;
            }
        } else {
            // The vertical range spans the columns of the whole page, while left and right come
            // from this section alone.
            rect = page.columnsRect.IsEmpty() ? page.sectionsRect : page.columnsRect;
            rect.left = pageSection.contentRect.left;
            rect.right = pageSection.contentRect.right;
        }
        result.contentRects.Add(rect);
    }
}

// The bottoms grow by one amount towards the bottom running titles, so that the pages that have one keep a common gap
// above it; without such titles they grow by the whole allowance.
void CContentSizeFinder::ExtendBottoms()
{
    // Smallest gaps of 700 and 1800 on two pages let both bottoms grow by 700. Without a footer
    // the gap stays INT_MAX and the minimum gives 1000.
    const int extension = std::min(FindBottomGap(), MaxBottomExtension);
    for (Tsl::CRect& rect : result.contentRects) {
        rect.bottom += extension;
    }
}

// The edge is the top of the bottom running title.
int CContentSizeFinder::FindBottomGap() const
{
    int gap = NoGap;
    for (int i = 0; i < result.contentRects.Size(); ++i) {
        const Tsl::CRect& footer = PageRecord(i).footerRect;
        if (!footer.IsEmpty()) {
            // Content that already overlaps its footer counts as gap 0, so the shared extension
            // becomes 0 rather than negative.
            gap = std::min(gap, std::max(footer.top - result.contentRects[i].bottom, 0));
        }
    }
    return gap;
}

void CContentSizeFinder::AlignTops()
{
    TSL_ASSERT(result.contentRects.Size() == PageCount());
    int gap = NoGap;
    for (int i = 0; i < PageCount(); ++i) {
        const Tsl::CRect& header = PageRecord(i).headerRect;
        if (!header.IsEmpty()) {
            // The smallest gap wins, so tops only ever move up. Headers ending at 1000 and 1200
            // with tops at 1600 and 2400 give a gap of 600, and the second top rises to 1800.
            gap = std::min(gap, std::max(result.contentRects[i].top - header.bottom, 0));
        }
    }
    TSL_ASSERT(gap >= 0);
    for (int i = 0; i < PageCount(); ++i) {
        const Tsl::CRect& header = PageRecord(i).headerRect;
        if (!header.IsEmpty()) {
            Tsl::CRect& rect = result.contentRects[i];
            rect.top = std::min(rect.top, header.bottom + gap);
        }
    }
}

void CContentSizeFinder::AlignBottoms()
{
    // The gap is measured afresh because ExtendBottoms has moved the bottoms: a smallest gap of
    // 1800 is 800 by now. Without footers it stays NoGap, and the loop then never subtracts it.
    const int gap = FindBottomGap();
    TSL_ASSERT(gap >= 0);
    for (int i = 0; i < PageCount(); ++i) {
        const Tsl::CRect& footer = PageRecord(i).footerRect;
        if (!footer.IsEmpty()) {
            TSL_ASSERT(gap < NoGap);
            Tsl::CRect& rect = result.contentRects[i];
            rect.bottom = std::max(rect.bottom, footer.top - gap);
        }
    }
}

void CContentSizeFinder::CalcSectionContentRect()
{
    // Each page may grow to its full sections area, but not past the union of the rectangles. With
    // a union of 1000 to 14000, a page at 2000 to 9000 whose sections span 800 to 12000 becomes
    // 1000 to 12000.
    const Tsl::CRect all = UnionOfRects();
    for (int i = 0; i < PageCount(); ++i) {
        Tsl::CRect& rect = result.contentRects[i];
        TSL_ASSERT(rect.top != rect.bottom);
        TSL_ASSERT(all.top <= rect.top && rect.bottom <= all.bottom);
        const Tsl::CRect& area = PageRecord(i).sectionsRect;
        int top = rect.top;
        int bottom = rect.bottom;
        if (area.top != area.bottom) {
            top = std::min(top, area.top);
            bottom = std::max(bottom, area.bottom);
        }
        top = std::max(top, all.top);
        bottom = std::min(bottom, all.bottom);
        if (top >= bottom) {
            top = 0;
            bottom = 0;
        }
        rect.top = top;
        rect.bottom = bottom;
    }
}

void CContentSizeFinder::EqualizeHeights()
{
    int height = 0;
    for (const Tsl::CRect& rect : result.contentRects) {
        height = std::max(height, rect.Height());
    }
    // The union is taken again after the previous step and stays fixed during the loop, so the
    // result for one page does not depend on pages fitted before it.
    const Tsl::CRect all = UnionOfRects();
    for (int i = 0; i < PageCount(); ++i) {
        Tsl::CRect& rect = result.contentRects[i];
        TSL_ASSERT(rect.Height() <= height);
        if (rect.Height() < height) {
            FitPageHeight(PageRecord(i), height, all, rect);
        }
    }
}

void CContentSizeFinder::FitPageHeight(const CPageSectionsGeometry& page, int height, const Tsl::CRect& all,
                                       Tsl::CRect& rect)
{
    TSL_ASSERT(all.ContainsOnBothAxes(rect));
    const int missing = height - rect.Height();
    TSL_ASSERT(missing >= 0);
    const int topLimit = page.headerRect.IsEmpty() ? NoTopLimit : page.headerRect.bottom + RunningTitleClearance;
    const int bottomLimit = page.footerRect.IsEmpty() ? NoBottomLimit : page.footerRect.top - RunningTitleClearance;
    if (missing > 0) {
        // Growth goes first to the side with more room inside the union. In a union of 1000 to
        // 10000, a page at 3000 to 8000 that needs a height of 8000 grows down to 10000, and the
        // remaining 1000 moves its top to 2000.
        if (rect.top - all.top <= all.bottom - rect.bottom) {
            rect.bottom = std::min(bottomLimit, std::min(all.bottom, rect.bottom + missing));
            rect.top = std::max(topLimit, std::max(all.top, rect.bottom - height));
        } else {
            rect.top = std::max(topLimit, std::max(all.top, rect.top - missing));
            rect.bottom = std::min(bottomLimit, std::min(all.bottom, rect.top + height));
        }
    }
    // The title limits or the union may have stopped the growth early; this call makes up the rest
    // and may leave the union.
    FitHeightWithinLimits(height, page.PageSize().height, topLimit, bottomLimit, rect);
    TSL_ASSERT(rect.Height() == height);
}

void CContentSizeFinder::FitHeightWithinLimits(int height, int pageHeight, int topLimit, int bottomLimit,
                                               Tsl::CRect& rect)
{
    if (rect.Height() == height) {
        return;
    }
    TSL_ASSERT(rect.Height() < height);
    const int missing = height - rect.Height();
    // With one running title the content grows away from it. With none, it grows towards the page
    // edge that is farther off, the one case where pageHeight matters.
    if (topLimit == NoTopLimit) {
        if (bottomLimit == NoBottomLimit && rect.top <= pageHeight - rect.bottom) {
            rect.bottom += missing;
        } else {
            rect.top -= missing;
        }
    } else if (bottomLimit != NoBottomLimit) {
        if (rect.top - topLimit <= bottomLimit - rect.bottom) {
            rect.bottom = std::min(bottomLimit, rect.bottom + missing);
            rect.top = std::max(topLimit, rect.bottom - height);
        } else {
            rect.top = std::max(topLimit, rect.top - missing);
            rect.bottom = std::min(bottomLimit, rect.top + height);
        }
        // Squeezed between both clearances, the content reaches into them evenly.
        const int still = height - rect.Height();
        TSL_ASSERT(still >= 0);
        // An odd remainder gives its extra unit to the bottom, so the parts still add up: 301
        // becomes 150 above and 151 below.
        rect.top -= still / 2;
        rect.bottom += still - still / 2;
    } else {
        rect.bottom += missing;
    }
    TSL_ASSERT(rect.Height() == height);
}

void CContentSizeFinder::EqualizeWidths()
{
    // The target is the widest of the section's column span and its pages' contents. Rectangles
    // are only widened, about their middle: with a target of 8600, one of 8000 gains 300 on each
    // side.
    int width = std::max(ColumnBoundsSpan(), 0);
    for (int i = 0; i < PageCount(); ++i) {
        width = std::max(width, GetPageSection(i).contentRect.Width());
    }
    for (Tsl::CRect& rect : result.contentRects) {
        const int missing = width - rect.Width();
        if (missing > 0) {
            rect.left -= missing / 2;
            rect.right += missing - missing / 2;
        }
    }
}

int CContentSizeFinder::ColumnBoundsSpan() const
{
    if (!section.HasColumns() || section.Columns().IsEmpty()) {
        return 0;
    }
    const CColumnEntries& columns = section.Columns();
    // Columns are stored in reading order, so in a right-to-left section the first entry is the
    // rightmost.
    return section.isRightToLeft ? columns.First().right - columns.Last().left
                                 : columns.Last().right - columns.First().left;
}

Tsl::CRect CContentSizeFinder::UnionOfRects() const
{
    Tsl::CRect all;
    for (const Tsl::CRect& rect : result.contentRects) {
        all |= rect;
    }
    return all;
}

// Positions count within the section, while the page table covers the document: if the section
// starts on page index 4, position 0 reads pages[4].
const CPageSectionsGeometry& CContentSizeFinder::PageRecord(int position) const
{
    TSL_ASSERT(section.pages.IsValidIndex(position));
    const int pageIndex = section.pages[position].pageIndex;
    TSL_ASSERT(pageIndex >= 0 && pageIndex < static_cast<int>(pages.size()));
    return *pages[pageIndex];
}

const CPageSectionInfo& CContentSizeFinder::GetPageSection(int position) const
{
    const CPageSectionsGeometry& page = PageRecord(position);
    const int sectionIndex = section.pages[position].sectionIndex;
    TSL_ASSERT(sectionIndex >= 0 && sectionIndex < page.sections.Size());
    return *page.sections[sectionIndex];
}

} // namespace Lumora
