/*
 * Widens single columns so that text which belongs together gets a common width, first within a
 * page and then between pages. Within a page, successive sections whose columns overlap sideways
 * form a run and take its span in pixels, short of frames beside them. Between pages, columns are
 * compared in 1/7200 inch, so that different resolutions can be measured together: pages of one
 * numbered list first, then each page with the next. The run pass must come before sections are
 * merged, as merging reads its flags.
 */
#include "layout/sections/SingleColumnHypothesesCorrector.h"

#include "hostapi/textlayout/Units.h"
#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/ColumnBaseModifier.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Arithmetic.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"

#include <algorithm>

namespace Lumora {

namespace {

// A column takes its neighbour's width only when it is narrower by at least a thirtieth of that width.
constexpr int LeastWideningShare = 30;

using CSpan = CSingleColumnHypothesesCorrector::CSpan;

// Converts by the page's own resolution: 300 pixels at 300 dpi and 600 pixels at 600 dpi both give
// 7200.
int To7200(const CBriefPage& page, int pixels)
{
    return ScaleTo7200(pixels, page.GetResolution());
}

int ToPixels(const CBriefPage& page, int units)
{
    return ScaleFrom7200(units, page.GetResolution());
}

int PageWidth7200(const CBriefPage& page)
{
    return To7200(page, page.GetImageSize().width);
}

CSpan ColumnSpan7200(const CBriefPage& page, const CColumnHypothesis& column)
{
    return {To7200(page, column.left), To7200(page, column.right)};
}

const CBriefPage& PageOf(const CPageStructureHypotheses& hypotheses)
{
    TSL_ASSERT(hypotheses.page != nullptr);
    return *hypotheses.page;
}

// The column takes the extent, which must hold the old one unless that was empty.
void SetExtent(CColumnHypothesis& column, const CBriefPage& page, CSpan units, bool mayShrink)
{
    const int left = ToPixels(page, units.left);
    const int right = ToPixels(page, units.right);
    TSL_ASSERT(mayShrink || (left <= column.left && right >= column.right));
    column.left = left;
    column.right = right;
}

bool HasOneColumn(const CSectionHypothesis& section)
{
    return CStructureHypotheses::LayoutOf(section).columns.Size() == 1;
}

// The pages of a list with one section each, with the list's edge on each; empty when one of them has a section of
// several columns or the pages are not all alike.
struct CSeriesPage {
    CPageStructureHypotheses* page = nullptr;
    // Compared directly with column spans in 1/7200 inch, so it must be in the same unit.
    int edge = 0;
};

Tsl::CArray<CSeriesPage> CollectSeriesPages(const CColumnBaseModifier& modifier,
                                            const Tsl::CPointerArray<CPageStructureHypotheses>& pages)
{
    Tsl::CArray<CSeriesPage> series;
    // A page that does not have exactly one section is only passed over, but a lone section of
    // several columns rejects the whole list. A section without columns stays in the list and is
    // left out when widths are measured.
    for (const CColumnBaseModifier::CEntry& entry : modifier.entries) {
        TSL_ASSERT(pages.IsValidIndex(entry.pageIndex));
        CPageStructureHypotheses& page = *pages[entry.pageIndex];
        if (page.sections.Size() != 1) {
            continue;
        }
        if (CStructureHypotheses::LayoutOf(*page.sections.First()).columns.Size() > 1) {
            return {};
        }
        series.Add({&page, entry.x});
    }
    // Each pair is compared, so that no page gets in by being similar to just one of the others.
    for (int i = 0; i < series.Size(); ++i) {
        for (int j = i + 1; j < series.Size(); ++j) {
            if (!CStructureHypotheses::ArePageSizesSimilar(PageOf(*series[i].page), PageOf(*series[j].page))) {
                return {};
            }
        }
    }
    return series;
}

int WidestSingleColumn(std::span<const CSeriesPage> series)
{
    int width = 0;
    for (const CSeriesPage& entry : series) {
        const CColumnLayoutHypothesis& layout = CStructureHypotheses::LayoutOf(*entry.page->sections.First());
        if (layout.columns.Size() == 1) {
            const CSpan span = ColumnSpan7200(PageOf(*entry.page), *layout.columns.First());
            width = std::max(width, span.right - span.left);
        }
    }
    return width;
}

// The new extent of the narrower column `second` beside `first`, both in 1/7200 inch, when `second` is not empty
// and not within the sides of `first`. An indent of the second column deeper than that of the first moves its left
// side out first.
CSpan ExtentBesideNeighbour(CSpan first, int firstBase, CSpan second, int secondBase, int extra, int pageWidth)
{
    // Take first 1000-5000 with base 1400 and second 2000-5200 with base 2100: the indents are 400
    // and 100, and extra is 800. The second indent is the smaller, so the left side moves out by
    // min(800, 400) to 1600, and 400 are still missing. The right sides differ by -200 and the
    // left ones by 600, so the left side takes the rest and the result is 1200-5200.
    const int width = first.right - first.left;
    const int firstIndent = firstBase - first.left;
    const int secondIndent = secondBase - second.left;
    int left = second.left;
    if (secondIndent < firstIndent && second.left > firstIndent) {
        left = std::max(second.left - std::min(extra, firstIndent), 0);
    }
    const int rest = width - (second.right - left);
    if (rest < 0 || rest * LeastWideningShare < width) {
        return {left, second.right};
    }
    // The missing width goes to the side that lies further inside the first column. If the page
    // edge stops it there, the other side takes what is left, since both spans returned from here
    // on have the full width.
    if (first.right - second.right <= left - first.left) {
        const int newLeft = std::min(std::max(left - rest, 0), left);
        return {newLeft, newLeft + width};
    }
    const int newRight = std::max(second.right, std::min(pageWidth, second.right + rest));
    return {newRight - width, newRight};
}

} // namespace

// A run is the union of the spans so far: 100-500, 200-600 and 700-900 give one run of 100-600
// over two sections and another that starts at the third. Sections without columns neither break
// nor widen a run, and those of several columns widen it although WidenRun leaves them as they
// are.
void CSingleColumnHypothesesCorrector::CorrectPageRuns(const Tsl::CPointerArray<CPageStructureHypotheses>& pages)
{
    for (CPageStructureHypotheses* page : pages) {
        if (!PageOf(*page).IsBuiltFromLoadedPage()) {
            continue;
        }
        CSpan run;
        int runStart = 0;
        for (int i = 0; i < page->sections.Size(); ++i) {
            const CColumnLayoutHypothesis& layout = CStructureHypotheses::LayoutOf(*page->sections[i]);
            if (layout.columns.IsEmpty()) {
                continue;
            }
            const CSpan span{layout.columns.First()->left, layout.columns.Last()->right};
            if (!run.IsEmpty() && (run.left >= span.right || run.right <= span.left)) {
                WidenRun(*page, runStart, i - 1, run);
                run = span;
                runStart = i;
            } else if (run.IsEmpty()) {
                run = span;
            } else if (!span.IsEmpty()) {
                run = {std::min(run.left, span.left), std::max(run.right, span.right)};
            }
        }
        // No later section closes the last run, so it is widened here. On a page without sections
        // the range is 0 to -1 and nothing happens.
        WidenRun(*page, runStart, page->sections.Size() - 1, run);
    }
}

// The run width records the full span, while the column stops at the nearest frame on either side
// that shares height with it. For a span of 100-900, a column at 300-600 and frames ending at 200
// and starting at 700, the column becomes 200-700 and runWidth is 800.
void CSingleColumnHypothesesCorrector::WidenRun(CPageStructureHypotheses& page, int first, int last, CSpan span)
{
    for (int i = first; i <= last; ++i) {
        CColumnLayoutHypothesis& layout = CStructureHypotheses::LayoutOf(*page.sections[i]);
        if (layout.columns.Size() != 1) {
            continue;
        }
        CColumnHypothesis& column = *layout.columns.First();
        column.isInRun = true;
        column.isFirstOfRun = i == first;
        column.runWidth = span.right - span.left;
        int left = span.left;
        int right = span.right;
        for (const CBriefPageElement* element : layout.frameElements) {
            const Tsl::CRect& frame = element->GetRect();
            if (frame.top >= column.bottom || frame.bottom <= column.top) {
                continue;
            }
            if (frame.right <= column.left) {
                left = std::max(left, frame.right);
            } else if (frame.left >= column.right) {
                right = std::min(right, frame.left);
            }
        }
        TSL_ASSERT(left <= right && left <= column.left && right >= column.right);
        column.left = left;
        column.right = right;
    }
}

void CSingleColumnHypothesesCorrector::CorrectBetweenPages(std::span<const CColumnBaseModifier* const> modifiers,
                                                           const Tsl::CPointerArray<CPageStructureHypotheses>& pages)
{
    CorrectSeries(modifiers, pages);
    for (int i = 0; i + 1 < pages.Size(); ++i) {
        CPageStructureHypotheses& upper = *pages[i];
        CPageStructureHypotheses& lower = *pages[i + 1];
        // The upper page may be one that is not analysed, since its stored column can still give a
        // width; the lower must be analysed.
        if (upper.sections.IsEmpty() || !PageOf(lower).IsBuiltFromLoadedPage() ||
            !CStructureHypotheses::ArePageSizesSimilar(PageOf(upper), PageOf(lower))) {
            continue;
        }
        CColumnLayoutHypothesis& above = CStructureHypotheses::LayoutOf(*upper.sections.Last());
        int lineCount = 0;
        for (const CColumnHypothesis* column : above.columns) {
            lineCount = std::max(lineCount, column->lineCount);
        }
        if (lineCount > 0 && above.columns.Size() == 1 && !lower.sections.IsEmpty() &&
            HasOneColumn(*lower.sections.First())) {
            CColumnLayoutHypothesis& below = CStructureHypotheses::LayoutOf(*lower.sections.First());
            // Each call widens only towards a wider neighbour, so the two together let the
            // narrower column take the width of the wider, whichever page it is on.
            WidenFromNeighbour(PageOf(upper), above, PageOf(lower), below);
            WidenFromNeighbour(PageOf(lower), below, PageOf(upper), above);
        }
    }
}

void CSingleColumnHypothesesCorrector::CorrectSeries(std::span<const CColumnBaseModifier* const> modifiers,
                                                     const Tsl::CPointerArray<CPageStructureHypotheses>& pages)
{
    for (const CColumnBaseModifier* modifier : modifiers) {
        const Tsl::CArray<CSeriesPage> series = CollectSeriesPages(*modifier, pages);
        // Measured once, before any column grows, and used as the goal for every pair. One pair
        // may not offer room enough, so each page is set against all the others.
        const int width = WidestSingleColumn(series.Span());
        for (const CSeriesPage& first : series) {
            for (const CSeriesPage& second : series) {
                if (first.page != second.page) {
                    WidenInSeries(*first.page, first.edge, *second.page, second.edge, width);
                }
            }
        }
    }
}

void CSingleColumnHypothesesCorrector::WidenInSeries(const CPageStructureHypotheses& first, int firstEdge,
                                                     CPageStructureHypotheses& second, int secondEdge, int width)
{
    TSL_ASSERT(first.sections.Size() == 1 && second.sections.Size() == 1);
    if (!HasOneColumn(*first.sections.First()) || !HasOneColumn(*second.sections.First())) {
        return;
    }
    const CBriefPage& secondPage = PageOf(second);
    const CSpan a = ColumnSpan7200(PageOf(first), *CStructureHypotheses::LayoutOf(*first.sections.First()).columns[0]);
    CColumnHypothesis& column = *CStructureHypotheses::LayoutOf(*second.sections.First()).columns[0];
    const CSpan b = ColumnSpan7200(secondPage, column);
    const int need = width - (b.right - b.left);
    if (need <= 0) {
        return;
    }
    // Room is measured from the list's edge on each page, so that a sideways shift of the text
    // between pages does not count as a difference in width.
    const int roomRight = std::max(0, (a.right - firstEdge) - (b.right - secondEdge));
    const int roomLeft = std::max(0, (firstEdge - a.left) - (secondEdge - b.left));
    int growRight = 0;
    int growLeft = 0;
    // The side that reaches less far from the edge grows first. With both edges at 1500, first
    // 1000-5000, second 1400-4400 and a width of 4000, the need is 1000 and the room 600 on the
    // right and 400 on the left. The left side grows by 400, then the right by 600, which gives
    // 1000-5000.
    if (secondEdge - b.left >= b.right - secondEdge) {
        growRight = std::min(need, roomRight);
        growLeft = std::min(need - growRight, roomLeft);
    } else {
        growLeft = std::min(need, roomLeft);
        growRight = std::min(need - growLeft, roomRight);
    }
    TSL_ASSERT(growRight + growLeft <= need);
    SetExtent(column, secondPage,
              {std::max(b.left - growLeft, 0), std::min(PageWidth7200(secondPage), b.right + growRight)}, false);
}

void CSingleColumnHypothesesCorrector::WidenFromNeighbour(const CBriefPage& firstPage,
                                                          const CColumnLayoutHypothesis& first,
                                                          const CBriefPage& secondPage, CColumnLayoutHypothesis& second)
{
    TSL_ASSERT(first.columns.Size() == 1 && second.columns.Size() == 1);
    const CColumnHypothesis& firstColumn = *first.columns.First();
    CColumnHypothesis& secondColumn = *second.columns.First();
    const CSpan a = ColumnSpan7200(firstPage, firstColumn);
    const CSpan b = ColumnSpan7200(secondPage, secondColumn);
    const int width = a.right - a.left;
    const int extra = width - (b.right - b.left);
    // For a width of 3000 an extra of 100 widens and 99 does not. A negative extra means that the
    // second column is already the wider.
    if (extra < 0 || extra * LeastWideningShare < width) {
        return;
    }
    const bool wasEmpty = b.IsEmpty();
    // An empty second column, or one within the sides of the first, takes the first one's extent
    // as it is. Only the empty one may lose its old place, so it alone turns off the growth check.
    CSpan extent = a;
    if (!wasEmpty && (b.left < a.left || b.right > a.right)) {
        extent = ExtentBesideNeighbour(a, To7200(firstPage, firstColumn.baseLeft), b,
                                       To7200(secondPage, secondColumn.baseLeft), extra, PageWidth7200(secondPage));
    }
    SetExtent(secondColumn, secondPage, extent, wasEmpty);
}

} // namespace Lumora
