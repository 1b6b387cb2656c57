/*
 * Groups page sections, taken in document order, into series that run over the same or consecutive
 * pages. FindSeries walks the sections once and hands each to the earliest open series whose last
 * member passes CanContinueSeries, or else starts a new one. That test goes from plain flags
 * through page sizes to column positions, and for sized images ends with facing pages. A section
 * is compared with the last member alone, so a long series may drift away from its first page.
 * CloseSeries sums up a series when it can take no more members.
 */
#include "layout/pagesizes/PageSectionSeriesFinder.h"

#include "tessil/Errors.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Lumora {

namespace {

constexpr int Percent = 100;

struct CExtent {
    int start = 0;
    int end = 0;
};

// Columns are stored in reading order, so in a right-to-left section the left edge belongs to the
// last column: {31000, 55000} and {5000, 29000} give the extent 5000 to 55000. There must be at
// least one column; CanContinueSeries turns away sections without any before it gets here.
CExtent HorizontalExtent(const CPageSectionInfo& info, bool isRightToLeft)
{
    const CColumnEntries& columns = info.columnBounds;
    return isRightToLeft ? CExtent{columns.Last().left, columns.First().right}
                         : CExtent{columns.First().left, columns.Last().right};
}

} // namespace

void CPageSectionSeriesFinder::FindSeries(std::span<CPageSectionInfo* const> infos,
                                          Tsl::CPointerArray<CPageSeries>& series)
{
    series.DeleteAll();
    for (CPageSectionInfo* info : infos) {
        // A link from an earlier run would otherwise survive on a member that now ends its series.
        info->next = nullptr;
    }
    for (CPageSectionInfo* info : infos) {
        // A series that skipped a page is over before it can take a later one.
        for (CPageSeries* open : series) {
            // With the last member on page 3, a section on page 4 leaves the series open (3 < 3 is
            // false) and one on page 5 closes it (3 < 4). Closing is final, so the sections must
            // come in page order.
            if (!open->isClosed && open->items.Last()->Page().index < info->Page().index - 1) {
                CloseSeries(*open);
            }
        }
        CPageSeries* taker = nullptr;
        for (CPageSeries* candidate : series) {
            if (!candidate->isClosed && CanContinueSeries(*candidate->items.Last(), *info)) {
                taker = candidate;
                break;
            }
        }
        if (taker == nullptr) {
            taker = &series.AddNew();
        } else {
            // The link is set before the new member is added, while Last() is still its
            // predecessor.
            taker->items.Last()->next = info;
        }
        taker->items.Add(info);
        info->series = taker;
    }
    for (CPageSeries* open : series) {
        if (!open->isClosed) {
            CloseSeries(*open);
        }
    }
}

bool CPageSectionSeriesFinder::CanContinueSeries(const CPageSectionInfo& last, const CPageSectionInfo& next)
{
    if (last.ColumnCount() > 1 && next.isHeadingSection) {
        return false;
    }
    const bool isLastSized = last.Page().imageKind == SizedImageKind;
    const bool isNextSized = next.Page().imageKind == SizedImageKind;
    if (last.ColumnCount() == 0 || next.ColumnCount() == 0 || last.isRightToLeft != next.isRightToLeft ||
        isLastSized != isNextSized) {
        return false;
    }
    // Without column elements on either side there is too little to compare across pages, so such
    // sections join only within one page.
    if (!last.hasColumnElements && !next.hasColumnElements && last.geometry != next.geometry) {
        return false;
    }
    const Tsl::CSize lastSize = last.geometry->PageSize();
    const Tsl::CSize nextSize = next.geometry->PageSize();
    if (isNextSized && !AreSizesClose(lastSize, nextSize)) {
        return false;
    }
    if (next.ColumnSpan() > lastSize.width) {
        return false;
    }
    return HaveSameColumns(last, next, lastSize, nextSize, isLastSized);
}

bool CPageSectionSeriesFinder::HaveSameColumns(const CPageSectionInfo& last, const CPageSectionInfo& next,
                                               Tsl::CSize lastSize, Tsl::CSize nextSize, bool mirrorTest)
{
    if (last.ColumnCount() != next.ColumnCount()) {
        return false;
    }
    for (int i = 0; i < last.ColumnCount(); ++i) {
        const CColumnEntry& lastColumn = last.columnBounds[i];
        const CColumnEntry& nextColumn = next.columnBounds[i];
        const int lastWidth = lastColumn.right - lastColumn.left;
        const int nextWidth = nextColumn.right - nextColumn.left;
        const int narrower = std::min(lastWidth, nextWidth);
        if (i > 0) {
            const int lastGap = lastColumn.left - last.columnBounds[i - 1].right;
            const int nextGap = nextColumn.left - next.columnBounds[i - 1].right;
            // With a narrower column of 12000 the gaps may differ by up to 2000, as 2000 * 6 is
            // not above 12000.
            if (std::abs(lastGap - nextGap) * GapToleranceFactor > narrower) {
                return false;
            }
        }
        const int widthDifference = std::abs(lastWidth - nextWidth);
        // Widths 4000 and 5000 pass because 1000 is under the fixed tolerance, although 1000 * 8
        // exceeds 4000. Widths 20000 and 23000 fail: 3000 * 8 = 24000 is above 20000.
        if (widthDifference >= WidthTolerance && widthDifference * WidthToleranceFactor > narrower) {
            return false;
        }
    }
    return !mirrorTest || AreFacingPages(last, next, lastSize, nextSize);
}

// Columns that lie apart on the two pages must mirror each other: the right margin of one is the left of the other.
bool CPageSectionSeriesFinder::AreFacingPages(const CPageSectionInfo& last, const CPageSectionInfo& next,
                                              Tsl::CSize lastSize, Tsl::CSize nextSize)
{
    const CExtent lastExtent = HorizontalExtent(last, last.isRightToLeft);
    const CExtent nextExtent = HorizontalExtent(next, last.isRightToLeft);
    const int overlap =
        std::max(std::min(lastExtent.end, nextExtent.end) - std::max(lastExtent.start, nextExtent.start), 0);
    const int shorter = std::min(lastExtent.end - lastExtent.start, nextExtent.end - nextExtent.start);
    if (overlap * 10 >= shorter * MirrorOverlapTenths) {
        return true;
    }
    // On pages 60000 wide, extents 2000 to 32000 and 28000 to 58000 overlap by just 4000, yet they
    // mirror exactly: |28000 - 28000| + |2000 - 2000| = 0. The tolerance applies to the sum of
    // both differences.
    return std::abs((lastSize.width - lastExtent.end) - nextExtent.start) +
               std::abs(lastExtent.start - (nextSize.width - nextExtent.end)) <=
           MirrorMarginTolerance;
}

void CPageSectionSeriesFinder::CloseSeries(CPageSeries& series)
{
    TSL_ASSERT(!series.isClosed && !series.items.IsEmpty());
    std::int64_t coverage = 0;
    Tsl::CArray<int> pages;
    for (const CPageSectionInfo* item : series.items) {
        const std::int64_t pageArea = item->geometry->PageSize().Area();
        TSL_ASSERT(pageArea >= 1);
        // Percentages are rounded down per member and then added, so ten half-filled pages give
        // 500, not 50.
        coverage += item->contentRect.Area() * Percent / pageArea;
        if (!pages.Has(item->Page().index)) {
            pages.Add(item->Page().index);
        }
    }
    series.coverage = static_cast<int>(coverage);
    series.distinctPages = pages.Size();
    series.isClosed = true;
}

bool CPageSectionSeriesFinder::AreSizesClose(Tsl::CSize a, Tsl::CSize b)
{
    // Widths 60000 and 63000 are close, since 3000 * 40 = 120000 is within 123000; 60000 and 63200
    // are not, since 128000 exceeds 123200.
    return std::abs(a.width - b.width) * SizeToleranceDivisor <= a.width + b.width &&
           std::abs(a.height - b.height) * SizeToleranceDivisor <= a.height + b.height;
}

} // namespace Lumora
