/*
 * Repairs column divisions by borrowing column widths and positions from regular layouts nearby,
 * on the same page or up to four pages away. Correct runs three passes: each page built from a
 * loaded page is compared with its neighbours, then adjoining sections of such pages are matched,
 * and finally surplus narrow columns are deleted from all layouts. The neighbour pass widens
 * columns in place and may add whole new layouts to a section, so a section can end with several
 * rivals. A CPlace ties a layout to its section and page, and the layout it names must stay alive
 * while it is in use.
 */
#include "layout/sections/MultipleColumnsHypothesesCorrector.h"

#include "layout/sections/StructureHypotheses.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/ElementLayout.h"
#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Lumora {

namespace {

// Pages that far before and after a page are its neighbours.
constexpr int NeighbourPages = 4;
// Text heights of neighbours differ by less than this, in image pixels.
constexpr int TextHeightTolerance = 20;
// Widths are equal when they differ by less than a sixth of the narrowest.
constexpr int EqualWidthShare = 6;
// A regular layout: gaps that differ by less than an eighth of the narrowest column, and are below a quarter of it,
// over more than half of the page.
constexpr int GapSpreadShare = 8;
constexpr int GapShare = 4;
// Frames cover a missing column with more than eight tenths of its area.
constexpr int CoveredTenths = 8;
// A mean width close to another within a ninth of itself.
constexpr int WidthShare = 9;
// Columns match when each covers nine tenths of the other, and are nested when 95 hundredths of the inner lie in
// the outer.
constexpr int MatchTenths = 9;
constexpr int NestedHundredths = 95;

int Width(const CColumnHypothesis& column)
{
    return column.right - column.left;
}

int MaxWidth(const CColumnLayoutHypothesis& layout)
{
    int width = 0;
    for (const CColumnHypothesis* column : layout.columns) {
        width = std::max(width, Width(*column));
    }
    return width;
}

// An empty layout would give the largest int, so callers make sure that there is a column first.
int MinWidth(const CColumnLayoutHypothesis& layout)
{
    int width = std::numeric_limits<int>::max();
    for (const CColumnHypothesis* column : layout.columns) {
        width = std::min(width, Width(*column));
    }
    return width;
}

// Spans of 100 to 300 and 250 to 500 share 50. Disjoint spans give 0 and not a negative length,
// which the share tests rely on.
int Overlap(int firstLeft, int firstRight, int secondLeft, int secondRight)
{
    return std::max(0, std::min(firstRight, secondRight) - std::max(firstLeft, secondLeft));
}

const CBriefPage& PageOf(const CMultipleColumnsHypothesesCorrector::CPlace& place)
{
    TSL_ASSERT(place.page != nullptr && place.page->page != nullptr);
    return *place.page->page;
}

int SectionHeight(const CMultipleColumnsHypothesesCorrector::CPlace& place)
{
    return place.section->bottom - place.section->top;
}

long long Area(const Tsl::CRect& rect)
{
    return rect.Area();
}

} // namespace

// Pages are corrected in place and in order, so a later page is compared with neighbours that have
// already been corrected. Thinning comes last because the earlier passes may still even out a
// layout, which then keeps its columns.
void CMultipleColumnsHypothesesCorrector::Correct(const Tsl::CPointerArray<CPageStructureHypotheses>& pages)
{
    for (int i = 0; i < pages.Size(); ++i) {
        if (pages[i]->page != nullptr && pages[i]->page->IsBuiltFromLoadedPage()) {
            CorrectPageByNeighbours(pages, i);
        }
    }
    for (CPageStructureHypotheses* page : pages) {
        if (page->page != nullptr && page->page->IsBuiltFromLoadedPage()) {
            HarmonizePageSections(*page);
        }
    }
    for (CPageStructureHypotheses* page : pages) {
        for (CSectionHypothesis* section : page->sections) {
            for (int l = section->layouts.Size() - 1; l >= 0; --l) {
                ThinOut(*section->layouts[l]);
            }
        }
    }
}

void CMultipleColumnsHypothesesCorrector::CorrectPageByNeighbours(
    const Tsl::CPointerArray<CPageStructureHypotheses>& pages, int index)
{
    CPageStructureHypotheses& page = *pages[index];
    // The window includes the page itself. For page 10 it runs from 6 to 14, cut off at the ends
    // of the array.
    const int first = std::max(index - NeighbourPages, 0);
    const int last = std::min(index + NeighbourPages, pages.Size() - 1);
    for (int s = 0; s < page.sections.Size(); ++s) {
        CSectionHypothesis& section = *page.sections[s];
        // Layouts added meanwhile are visited too; a pattern may take the place of an earlier one.
        for (int l = 0; l < section.layouts.Size(); ++l) {
            // The pointer is kept because the layout's index may change during the inner loop,
            // while the layout itself is not deleted there.
            CColumnLayoutHypothesis* layout = section.layouts[l];
            const CPlace place{&page, &section, layout};
            for (int j = first; j <= last; ++j) {
                // On its own page the section is skipped as a pattern for itself, but the page's
                // other sections still serve.
                CorrectByNeighbour(pages, place, j, j == index ? s : -1);
            }
            // If the layout stood at 2 and a new pattern replaced the layout at 0, it now stands
            // at 1. Without the new search the loop would go on at 3 and miss the layout that
            // moved to 2.
            l = section.layouts.Find(layout);
            TSL_ASSERT(l != Tsl::NotFound);
        }
    }
}

void CMultipleColumnsHypothesesCorrector::ThinOut(CColumnLayoutHypothesis& layout)
{
    // Widths of 500, 490 and 120 are unequal, so the column of 120 goes if it holds no main text;
    // 500 and 490 then pass. Each round deletes one column, and the loop gives up when all those
    // left hold main text.
    while (!HasEqualColumnWidths(layout)) {
        const int narrowest = FindNarrowestFreeColumn(layout);
        if (narrowest == -1) {
            return;
        }
        CStructureHypotheses::DeleteColumn(layout, narrowest);
    }
}

void CMultipleColumnsHypothesesCorrector::CorrectByNeighbour(const Tsl::CPointerArray<CPageStructureHypotheses>& pages,
                                                             const CPlace& place, int neighbour, int skippedSection)
{
    TSL_ASSERT(PageOf(place).IsBuiltFromLoadedPage());
    CPageStructureHypotheses& other = *pages[neighbour];
    if (other.page == nullptr) {
        return;
    }
    CColumnLayoutHypothesis& layout = *place.layout;
    for (int s = 0; s < other.sections.Size(); ++s) {
        if (s == skippedSection) {
            continue;
        }
        CSectionHypothesis& section = *other.sections[s];
        // The layouts walked here never belong to the section being corrected, which is skipped,
        // so adding layouts to that section does not disturb the loop.
        for (int l = 0; l < section.layouts.Size(); ++l) {
            const CPlace pattern{&other, &section, section.layouts[l]};
            if (!IsRegularMultiColumn(pattern) ||
                !CStructureHypotheses::ArePageSizesSimilar(*other.page, PageOf(place))) {
                continue;
            }
            // The difference must stay below 20, so 19 passes and 20 does not.
            if (std::abs(CStructureHypotheses::GetTextHeight(*pattern.layout) -
                         CStructureHypotheses::GetTextHeight(layout)) >= TextHeightTolerance) {
                continue;
            }
            const int count = layout.columns.Size();
            const int patternCount = pattern.layout->columns.Size();
            // Only a layout of one to three columns that has fewer than the pattern can gain
            // columns.
            if (count >= 1 && count <= 3 && count < patternCount) {
                // The widening comes before the widths are compared: a single column that was cut
                // too narrow may match the pattern's width only after it.
                if (patternCount == 2) {
                    TSL_ASSERT(count == 1);
                    WidenSingleColumn(place, pattern);
                }
                const int width = CStructureHypotheses::GetMeanColumnWidth(layout);
                const int patternWidth = CStructureHypotheses::GetMeanColumnWidth(*pattern.layout);
                // A width of 450 accepts a pattern of 500, since 50 * 9 equals 450, but not one of
                // 501.
                if (std::abs(width - patternWidth) * WidthShare <= width) {
                    // It is not known which of the pattern's columns are missing, so both
                    // alignments are tried, and each may add a layout of its own.
                    AlignToPattern(place, *pattern.layout, true);
                    AlignToPattern(place, *pattern.layout, false);
                }
            }
            WidenColumns(place, pattern);
        }
    }
}

// With a narrowest column of 400, the gaps must differ by less than 50, the widest gap must be
// below 100, and the section must be higher than half of the page.
bool CMultipleColumnsHypothesesCorrector::IsRegularMultiColumn(const CPlace& place)
{
    const CColumnLayoutHypothesis& layout = *place.layout;
    if (layout.columns.Size() < 2 || !HasEqualColumnWidths(layout)) {
        return false;
    }
    int maxGap = std::numeric_limits<int>::min();
    int minGap = std::numeric_limits<int>::max();
    for (int i = 1; i < layout.columns.Size(); ++i) {
        const int gap = layout.columns[i]->left - layout.columns[i - 1]->right;
        maxGap = std::max(maxGap, gap);
        minGap = std::min(minGap, gap);
    }
    const long long minWidth = MinWidth(layout);
    if (static_cast<long long>(maxGap - minGap) * GapSpreadShare >= minWidth ||
        static_cast<long long>(maxGap) * GapShare >= minWidth) {
        return false;
    }
    return static_cast<long long>(SectionHeight(place)) * 10 >
           static_cast<long long>(PageOf(place).GetImageSize().height) * 5;
}

// Widths of 420 and 361 are equal, as 59 * 6 is below 361; 420 and 360 are not, as 60 * 6 is not
// below 360. A lone column passes unless its width is 0, and so does an empty layout, which ends
// the loop in ThinOut.
bool CMultipleColumnsHypothesesCorrector::HasEqualColumnWidths(const CColumnLayoutHypothesis& layout)
{
    if (layout.columns.IsEmpty()) {
        return true;
    }
    const long long minWidth = MinWidth(layout);
    return (MaxWidth(layout) - minWidth) * EqualWidthShare < minWidth;
}

void CMultipleColumnsHypothesesCorrector::WidenSingleColumn(const CPlace& place, const CPlace& pattern)
{
    CColumnLayoutHypothesis& layout = *place.layout;
    const CColumnLayoutHypothesis& other = *pattern.layout;
    TSL_ASSERT(layout.columns.Size() == 1 && other.columns.Size() == 2);
    const int distance = std::abs(PageOf(place).GetPageIndex() - PageOf(pattern).GetPageIndex());
    CColumnHypothesis& column = *layout.columns.First();
    // The pattern must be on the same page or the next one on either side, and the column must be
    // narrower than both of its columns. That also makes it narrower than their mean, so the
    // extent chosen below contains it.
    if (distance >= 2 || Width(column) >= Width(*other.columns[0]) || Width(column) >= Width(*other.columns[1])) {
        return;
    }
    // On an adjoining page the section must take up at least half of the page's height; on the
    // same page the two sections must be close instead.
    if (distance == 1 && static_cast<long long>(SectionHeight(place)) * 10 <
                             static_cast<long long>(PageOf(place).GetImageSize().height) * 5) {
        return;
    }
    if (distance == 0 && !CStructureHypotheses::AreSectionsClose(*place.section, layout, *pattern.section, other)) {
        return;
    }
    const int a = column.left;
    const int b = column.right;
    const int c = other.columns.First()->left;
    const int e = other.columns.Last()->right;
    const int width = CStructureHypotheses::GetMeanColumnWidth(other);
    const int gap = CStructureHypotheses::GetMeanGap(other);
    Tsl::CRect missing;
    CInterval extent;
    // The column is taken to be missing on the side where the edge is further from the pattern's.
    // With a pattern of 100 to 580 and 620 to 1100 and a column of 630 to 1090, the left edges
    // differ by 530 and the right ones by 10. So the missing column is sought from 110 to 630, and
    // the present one grows leftwards to 610.
    if (std::abs(a - c) >= std::abs(b - e)) {
        missing = Tsl::CRect(a - gap - width, place.section->top, a, place.section->bottom);
        extent = {b - width, b};
    } else {
        missing = Tsl::CRect(b, place.section->top, b + gap + width, place.section->bottom);
        extent = {a, a + width};
    }
    // The frames must show that there is material where the missing column would be. The column is
    // merely widened here; the missing one can be added afterwards by AlignToPattern.
    if (AreFramesCovering(missing, layout)) {
        TSL_ASSERT(extent.left <= column.left && extent.right >= column.right);
        column.left = extent.left;
        column.right = extent.right;
    }
}

// Elements that stand in columns do not count, as they cannot make up a missing one. A rectangle
// of 500 by 1000 needs more than 400000 of frame area, and an empty rectangle is never covered.
bool CMultipleColumnsHypothesesCorrector::AreFramesCovering(const Tsl::CRect& rect,
                                                            const CColumnLayoutHypothesis& layout)
{
    if (layout.frameElements.IsEmpty()) {
        return false;
    }
    long long covered = 0;
    for (const CBriefPageElement* element : layout.frameElements) {
        covered += Area(rect.Intersection(element->GetRect()));
        for (const CBriefPageElement* member : element->GetLayout().members) {
            covered += Area(rect.Intersection(member->GetRect()));
        }
    }
    return covered * 10 > Area(rect) * CoveredTenths;
}

void CMultipleColumnsHypothesesCorrector::AlignToPattern(const CPlace& place, const CColumnLayoutHypothesis& pattern,
                                                         bool byLeft)
{
    const CColumnLayoutHypothesis& layout = *place.layout;
    // The pattern is moved so that its outermost edge on one side meets the layout's. For a
    // pattern of 100 to 500 and 540 to 940 and a column of 600 to 1000, the left shift of 500 puts
    // the new column at 1040 to 1440, and the right shift of 60 puts it at 160 to 560.
    const int shift = byLeft ? layout.columns.First()->left - pattern.columns.First()->left
                             : layout.columns.Last()->right - pattern.columns.Last()->right;
    Tsl::CArray<Tsl::CRect> rects;
    for (const CColumnHypothesis* column : pattern.columns) {
        // Top and bottom come from the section being corrected, since the pattern's heights belong
        // to another section.
        rects.Add(Tsl::CRect(column->left + shift, place.section->top, column->right + shift, place.section->bottom));
    }
    AddPatternColumns(rects, place);
}

void CMultipleColumnsHypothesesCorrector::AddPatternColumns(const Tsl::CArray<Tsl::CRect>& pattern, const CPlace& place)
{
    const CColumnLayoutHypothesis& layout = *place.layout;
    // The columns are added to a copy, so giving up halfway leaves the section as it was.
    Tsl::CPtrOwner<CColumnLayoutHypothesis> copy = CStructureHypotheses::Copy(layout);
    for (const Tsl::CRect& rect : pattern) {
        // A column of 100 to 500 and a rectangle of 110 to 520 share 390, more than nine tenths of
        // both 400 and 410, so the column counts as present and keeps its own bounds.
        const bool isPresent =
            std::any_of(layout.columns.begin(), layout.columns.end(), [&](const CColumnHypothesis* column) {
                const long long overlap = Overlap(column->left, column->right, rect.left, rect.right);
                return overlap * 10 > static_cast<long long>(MatchTenths) * Width(*column) &&
                       overlap * 10 > static_cast<long long>(MatchTenths) * rect.Width();
            });
        if (isPresent) {
            continue;
        }
        // One missing column without enough frames under it rejects the whole pattern, not just
        // that column.
        if (!AreFramesCovering(rect, layout)) {
            return;
        }
        // The index keeps the columns ordered from left to right, which the gap computations need.
        // A new column that overlaps or even touches a neighbour rejects the pattern.
        int index = 0;
        while (index < copy->columns.Size() && copy->columns[index]->left < rect.left) {
            ++index;
        }
        if ((index > 0 && copy->columns[index - 1]->right >= rect.left) ||
            (index < copy->columns.Size() && copy->columns[index]->left <= rect.right)) {
            return;
        }
        // The new column holds no elements, so FindNarrowestFreeColumn counts it among those that
        // may be deleted.
        Tsl::CPtrOwner<CColumnHypothesis> column = Tsl::MakeOwner<CColumnHypothesis>();
        column->left = rect.left;
        column->right = rect.right;
        column->top = rect.top;
        column->bottom = rect.bottom;
        column->baseLeft = rect.left;
        copy->columns.InsertAt(std::move(column), index);
    }
    // A section should not collect the same division twice, so the copy is checked against all its
    // layouts. When the pattern brought nothing new, the copy matches the layout that it was made
    // from and is dropped.
    Tsl::CPointerArray<CColumnLayoutHypothesis>& layouts = place.section->layouts;
    for (int i = 0; i < layouts.Size(); ++i) {
        const CColumnLayoutHypothesis& existing = *layouts[i];
        if (existing.columns.Size() != copy->columns.Size()) {
            continue;
        }
        bool isSame = true;
        for (int c = 0; c < existing.columns.Size() && isSame; ++c) {
            const CColumnHypothesis& first = *existing.columns[c];
            const CColumnHypothesis& second = *copy->columns[c];
            const long long overlap = Overlap(first.left, first.right, second.left, second.right);
            isSame = overlap * 10 >= static_cast<long long>(MatchTenths) * Width(first) &&
                     overlap * 10 >= static_cast<long long>(MatchTenths) * Width(second);
        }
        if (!isSame) {
            continue;
        }
        // Of two like divisions the one with the larger column area stays. The layout being
        // corrected cannot be the one deleted: a copy with equally many columns gained none, so
        // its area is not larger.
        if (CStructureHypotheses::GetColumnsArea(existing) < CStructureHypotheses::GetColumnsArea(*copy)) {
            TSL_ASSERT(&existing != place.layout);
            layouts.DeleteAt(i);
            layouts.Add(std::move(copy));
        }
        return;
    }
    layouts.Add(std::move(copy));
}

void CMultipleColumnsHypothesesCorrector::WidenColumns(const CPlace& place, const CPlace& pattern)
{
    CColumnLayoutHypothesis& layout = *place.layout;
    const CColumnLayoutHypothesis& other = *pattern.layout;
    // This is for layouts that have the right number of columns but uneven widths, such as a
    // column whose lines are mostly short.
    if (layout.columns.Size() != other.columns.Size() || layout.columns.IsEmpty() || HasEqualColumnWidths(layout)) {
        return;
    }
    TSL_ASSERT(layout.columns.Size() >= 2);
    const int width = CStructureHypotheses::GetMeanColumnWidth(other);
    const int distance = std::abs(PageOf(place).GetPageIndex() - PageOf(pattern).GetPageIndex());
    // Beyond the adjoining pages the widest column must come near the pattern's mean width: for a
    // mean of 450 it must lie between 400 and 500.
    if (distance > 1 && std::abs(MaxWidth(layout) - width) * WidthShare > width) {
        return;
    }
    const int gap = CStructureHypotheses::GetMeanGap(other);
    // The widening is tried on copies of the bounds, because WidenIntervals may fail after it has
    // already changed some of them.
    Tsl::CArray<CInterval> intervals;
    for (const CColumnHypothesis* column : layout.columns) {
        intervals.Add({column->left, column->right});
    }
    if (!WidenIntervals(width, gap, PageOf(place).GetImageSize().width, intervals)) {
        return;
    }
    for (int i = 0; i < intervals.Size(); ++i) {
        CColumnHypothesis& column = *layout.columns[i];
        TSL_ASSERT(intervals[i].left <= column.left && intervals[i].right >= column.right);
        column.left = intervals[i].left;
        column.right = intervals[i].right;
    }
}

// Brings each interval to the given width from left to right, or fails if one is too wide already
// or lacks room. With width 400, gap 40 and a page of 1000, the intervals 100 to 300 and 540 to
// 940 become 100 to 500 and 540 to 940. On failure the intervals may be partly changed.
bool CMultipleColumnsHypothesesCorrector::WidenIntervals(int width, int gap, int pageWidth,
                                                         Tsl::CArray<CInterval>& intervals)
{
    const int count = intervals.Size();
    for (int i = 0; i < count; ++i) {
        CInterval& interval = intervals[i];
        const bool isLast = i + 1 == count;
        // The need is computed afresh at each use, so the second side gets only what the first
        // left over.
        const auto need = [&] { return width - (interval.right - interval.left); };
        if (need() < 0) {
            return false;
        }
        // The left neighbour already has its final bounds and the right one still has its old
        // ones. A space is negative where a neighbour is nearer than the gap; it then lowers the
        // sum below, and the clamps to 0 keep the interval from shrinking.
        const int rightSpace = (isLast ? pageWidth : intervals[i + 1].left) - interval.right - gap;
        const int leftSpace = interval.left - (i == 0 ? 0 : intervals[i - 1].right) - gap;
        if (leftSpace + rightSpace < need()) {
            return false;
        }
        // Inner intervals grow to the right first. The last one grows to the left first, towards
        // its neighbour, and takes room at the page's edge only for the rest.
        if (!isLast) {
            interval.right += std::max(std::min(need(), rightSpace), 0);
        }
        interval.left -= std::max(std::min(need(), leftSpace), 0);
        if (isLast) {
            interval.right += std::max(std::min(need(), rightSpace), 0);
        }
    }
    return true;
}

void CMultipleColumnsHypothesesCorrector::HarmonizePageSections(CPageStructureHypotheses& page)
{
    // The pairs are visited downwards, so bounds given to a lower section can be handed on to the
    // one below it in the next round.
    for (int s = 1; s < page.sections.Size(); ++s) {
        const CSectionHypothesis& upper = *page.sections[s - 1];
        const CSectionHypothesis& lower = *page.sections[s];
        for (CColumnLayoutHypothesis* first : upper.layouts) {
            for (CColumnLayoutHypothesis* second : lower.layouts) {
                if (!CStructureHypotheses::AreSectionsClose(upper, *first, lower, *second) ||
                    first->columns.Size() < 2 || second->columns.Size() < 2) {
                    continue;
                }
                const bool isFirstEqual = HasEqualColumnWidths(*first);
                const bool isSecondEqual = HasEqualColumnWidths(*second);
                // If both layouts have equal widths, the lower one gives its bounds to the upper.
                if (isSecondEqual) {
                    CopyColumnBounds(*second, *first);
                } else if (isFirstEqual) {
                    CopyColumnBounds(*first, *second);
                }
            }
        }
    }
}

void CMultipleColumnsHypothesesCorrector::CopyColumnBounds(const CColumnLayoutHypothesis& source,
                                                           CColumnLayoutHypothesis& target)
{
    if (!AreColumnsNested(source, target)) {
        return;
    }
    for (int i = 0; i < target.columns.Size(); ++i) {
        CColumnHypothesis& column = *target.columns[i];
        const CColumnHypothesis& bound = *source.columns[i];
        // AreColumnsNested has made sure that bounds can only grow here. Columns of width 0 are
        // exempt and may move to wherever the source has its column.
        TSL_ASSERT(column.left == column.right || (bound.left <= column.left && bound.right >= column.right));
        column.left = bound.left;
        column.right = bound.right;
    }
}

// Bounds of 100 to 500 admit an inner column of 120 to 490, but not one of 90 to 490. The source
// must have equal widths and at least two columns, which HarmonizePageSections checks beforehand.
bool CMultipleColumnsHypothesesCorrector::AreColumnsNested(const CColumnLayoutHypothesis& source,
                                                           const CColumnLayoutHypothesis& target)
{
    if (source.columns.Size() != target.columns.Size()) {
        return false;
    }
    TSL_ASSERT(HasEqualColumnWidths(source) && source.columns.Size() >= 2);
    for (int i = 0; i < target.columns.Size(); ++i) {
        const CColumnHypothesis& inner = *target.columns[i];
        const CColumnHypothesis& outer = *source.columns[i];
        // A column of width 0 has no extent that could contradict the source, so it passes
        // wherever it lies.
        if (inner.left == inner.right) {
            continue;
        }
        if (inner.left < outer.left || inner.right > outer.right) {
            return false;
        }
        if (static_cast<long long>(Overlap(inner.left, inner.right, outer.left, outer.right)) * 100 <
            static_cast<long long>(Width(inner)) * NestedHundredths) {
            return false;
        }
    }
    return true;
}

// A column without elements counts as free. Of equally narrow columns the leftmost is chosen, and
// -1 means that each column holds main text or that there is none.
int CMultipleColumnsHypothesesCorrector::FindNarrowestFreeColumn(const CColumnLayoutHypothesis& layout)
{
    int found = -1;
    for (int i = 0; i < layout.columns.Size(); ++i) {
        const CColumnHypothesis& column = *layout.columns[i];
        const bool hasMainText =
            std::any_of(column.elements.begin(), column.elements.end(),
                        [](const CBriefPageElement* element) { return CStructureHypotheses::IsMainText(*element); });
        if (!hasMainText && (found == -1 || Width(column) < Width(*layout.columns[found]))) {
            found = i;
        }
    }
    return found;
}

} // namespace Lumora
