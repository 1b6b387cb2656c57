/*
 * Sorts items into reading order from a pairwise precedence that may hold gaps and cycles.
 * FindOrder first counts the predecessors of each item, and Sort then takes items one at a time,
 * lowering those counts as it goes. SelectNext prefers to go on from the item just taken; when
 * nothing follows it, Sort starts again from an item without predecessors, or from the topmost one
 * left when a cycle blocks them all. The bit set of taken items, the counts and the result are
 * shared by these steps and are not reset, so an object serves one call of FindOrder.
 */
#include "layout/order/OrderFinderAbstract.h"

#include "layout/hypotheses/PageStructureFinderTools.h"
#include "tessil/Errors.h"

#include <climits>
#include <cstdlib>

namespace Lumora {

namespace {

// An item on the right comes first only when its bottom reaches at most this share of the smaller height below the
// other's top: lines of two columns never sit that high.
constexpr int RightFirstHeightDivisor = 20;
// Items that share more than half of the width of either are one above the other, not side by side.
constexpr int SideBySideOverlapTenths = 5;
constexpr int Tenths = 10;
// An overlap below a quarter of the candidate's area is chance, not a sign of belonging together.
constexpr int MeaningfulOverlapDivisor = 4;
constexpr int NoDistance = INT_MAX;

} // namespace

Tsl::CRect Mirrored(const Tsl::CRect& rect)
{
    // The negated edges change places so that left stays the smaller one: 10 to 30 becomes -30 to
    // -10.
    return {-rect.right, rect.top, -rect.left, rect.bottom};
}

bool RectPrecedes(const Tsl::CRect& first, const Tsl::CRect& second, bool isRightToLeft)
{
    if (first.IsEmpty() || second.IsEmpty()) {
        return false;
    }
    const Tsl::CRect a = isRightToLeft ? Mirrored(first) : first;
    const Tsl::CRect b = isRightToLeft ? Mirrored(second) : second;
    if (a.bottom <= b.top) {
        return true;
    }
    if (b.bottom <= a.top) {
        return false;
    }
    if (a.right <= b.left) {
        return true;
    }
    if (b.right <= a.left) {
        return false;
    }
    // From here on the rectangles overlap in both directions. The one that starts higher goes
    // first; if `a` starts lower it loses when it also ends no higher than `b`, and otherwise lies
    // within b's height, where the sides decide.
    if (a.top <= b.top) {
        return true;
    }
    if (b.bottom <= a.bottom) {
        return false;
    }
    if (a.left <= b.left) {
        return true;
    }
    if (b.right <= a.right) {
        return false;
    }
    // `a` lies inside `b`: it is read first when it starts in b's upper half.
    return a.top <= (b.top + b.bottom) / 2;
}

COrderFinderAbstract::COrderFinderAbstract(CSeparatorTest isSeparated, bool isRightToLeft, const Tsl::CRect& area,
                                           Tsl::CArray<COrderElement>& elements)
    : isSeparated(std::move(isSeparated)), isRightToLeft(isRightToLeft), area(area), elements(elements)
{
}

COrderFinderAbstract::COrderFinderAbstract(const CBriefPage& page, bool isRightToLeft, const Tsl::CRect& area,
                                           Tsl::CArray<COrderElement>& elements)
    : COrderFinderAbstract([&page](const Tsl::CRect& a, const Tsl::CRect& b) { return IsSeparatedOnPage(page, a, b); },
                           isRightToLeft, area, elements)
{
}

void COrderFinderAbstract::FindOrder()
{
    const int count = elements.Size();
    if (count < 2) {
        return;
    }
    // All counts have to be complete before the first item is taken, since Take only lowers them.
    // With fewer than two items the list is left as it is.
    predecessorsLeft.SetSize(count);
    for (int j = 0; j < count; ++j) {
        predecessorsLeft[j] = 0;
        for (int i = 0; i < count; ++i) {
            predecessorsLeft[j] += Precedes(i, j) ? 1 : 0;
        }
    }
    Sort();
    elements = std::move(result);
}

bool COrderFinderAbstract::Precedes(const COrderElement& first, const COrderElement& second) const
{
    // Equal numbers leave the pair unordered. Numbers mixed with geometry can make a cycle: with B
    // on top, C without a number below it and A at the bottom, A numbered 1 precedes B numbered 2,
    // while geometry puts B before C and C before A.
    if (first.HasOrderNumber() && second.HasOrderNumber()) {
        return first.orderNumber < second.orderNumber;
    }
    const Tsl::CRect a = Oriented(first.rect);
    const Tsl::CRect b = Oriented(second.rect);
    if (b.left > a.right) {
        // With a.top at 100 and a smaller height of 40, the margin is 2, so `a` precedes an item
        // on its right only if that item's bottom lies below 102.
        const int height = std::min(a.Height(), b.Height());
        return b.bottom - height / RightFirstHeightDivisor > a.top;
    }
    if (a.left > b.right) {
        // Here `a` stands to the right of `b`. With an empty area it never precedes, so a pair
        // refused by the margin above may stay unordered both ways; in a column that both items
        // touch, the higher top decides.
        return !area.IsEmpty() && a.Intersects(Oriented(area)) && b.Intersects(Oriented(area)) && a.top < b.top;
    }
    if (a.top > b.bottom) {
        return false;
    }
    if (a.bottom < b.top) {
        return true;
    }
    // For widths of 100 and 80, a shared width of 40 still counts as side by side and the left
    // edges decide; at 41 the items count as stacked and the tops decide.
    const int shared = std::max(a.HorizontalOverlap(b), 0);
    if (Tenths * shared <= SideBySideOverlapTenths * a.Width() &&
        Tenths * shared <= SideBySideOverlapTenths * b.Width()) {
        return a.left < b.left;
    }
    return a.top < b.top;
}

Tsl::CRect COrderFinderAbstract::Oriented(const Tsl::CRect& rect) const
{
    return isRightToLeft ? Mirrored(rect) : rect;
}

bool COrderFinderAbstract::Precedes(int i, int j) const
{
    return i != j && Precedes(elements[i], elements[j]);
}

void COrderFinderAbstract::Sort()
{
    Tsl::CRect united;
    for (;;) {
        // The inner loop follows a chain of direct successors. When the chain ends, this call
        // looks for any item without untaken predecessors, and only if there is none does the
        // topmost item break the cycle. In a cycle of B, C and A from top to bottom, B is taken
        // first, which frees C, which frees A.
        int next = SelectNext(Tsl::NotFound, united);
        if (next == Tsl::NotFound) {
            next = FindTopmostLeft();
            if (next == Tsl::NotFound) {
                return;
            }
        }
        while (next != Tsl::NotFound) {
            Take(next, united);
            next = SelectNext(next, united);
        }
    }
}

void COrderFinderAbstract::Take(int index, Tsl::CRect& united)
{
    TSL_ASSERT(!taken.Has(index));
    taken.Set(index);
    result.Add(elements[index]);
    united |= elements[index].rect;
    // This asks the same question as the counting in FindOrder, so each count stays equal to the
    // number of untaken predecessors and cannot fall below zero.
    for (int j = 0; j < elements.Size(); ++j) {
        if (!taken.Has(j) && Precedes(index, j)) {
            --predecessorsLeft[j];
        }
    }
}

int COrderFinderAbstract::FindTopmostLeft() const
{
    int topmost = Tsl::NotFound;
    for (int i = 0; i < elements.Size(); ++i) {
        // The strict comparison keeps the item that comes first in the list when tops are equal.
        if (!taken.Has(i) && (topmost == Tsl::NotFound || elements[i].rect.top < elements[topmost].rect.top)) {
            topmost = i;
        }
    }
    return topmost;
}

int COrderFinderAbstract::SelectNext(int previous, const Tsl::CRect& united) const
{
    CCandidate best;
    for (int i = 0; i < elements.Size(); ++i) {
        if (!IsPossibleNext(previous, i)) {
            continue;
        }
        const CCandidate candidate = Describe(previous, i, united);
        if (best.index == Tsl::NotFound || IsBetter(candidate, best)) {
            best = candidate;
        }
    }
    return best.index;
}

bool COrderFinderAbstract::IsPossibleNext(int previous, int index) const
{
    // The previous item is always taken already, so it is none of the untaken items counted.
    TSL_ASSERT(previous == Tsl::NotFound || taken.Has(previous));
    return !taken.Has(index) && predecessorsLeft[index] == 0 &&
           (previous == Tsl::NotFound || Precedes(previous, index));
}

COrderFinderAbstract::CCandidate COrderFinderAbstract::Describe(int previous, int index, const Tsl::CRect& united) const
{
    const Tsl::CRect& rect = elements[index].rect;
    CCandidate candidate{.index = index, .orderNumber = elements[index].orderNumber};
    // At a fresh start there is nothing to compare with, so the item's own size stands in for the
    // united box, and the equal width distance decides nothing.
    if (previous == Tsl::NotFound) {
        candidate.width = rect.Width();
        candidate.height = rect.Height();
        candidate.widthDistance = NoDistance;
        return candidate;
    }
    const Tsl::CRect& previousRect = elements[previous].rect;
    const Tsl::CRect grown = united | rect;
    candidate.width = grown.Width();
    candidate.height = grown.Height();
    candidate.widthDistance = std::abs(rect.Width() - previousRect.Width());
    candidate.overlap = (previousRect & rect).Area();
    // For a candidate with an area of 1000, an overlap of 249 is dropped and one of 250 counts.
    if (candidate.overlap < rect.Area() / MeaningfulOverlapDivisor) {
        candidate.overlap = 0;
    }
    // An empty test function means that no separators are considered.
    candidate.isSeparated = isSeparated && isSeparated(previousRect, rect);
    return candidate;
}

bool COrderFinderAbstract::IsBetter(const CCandidate& candidate, const CCandidate& best)
{
    if (candidate.orderNumber != COrderElement::NoOrderNumber && best.orderNumber != COrderElement::NoOrderNumber &&
        candidate.orderNumber < best.orderNumber) {
        return true;
    }
    if (!candidate.isSeparated && best.isSeparated) {
        return true;
    }
    if (candidate.overlap > best.overlap) {
        return true;
    }
    // The height of the united box goes before its width, so the choice leans towards items that
    // do not stretch the box downwards. A full tie returns false, and the item found first stays.
    if (candidate.height != best.height) {
        return candidate.height < best.height;
    }
    if (candidate.width != best.width) {
        return candidate.width < best.width;
    }
    return candidate.widthDistance < best.widthDistance;
}

} // namespace Lumora
