#pragma once

#include "notes/footnotes/FootNoteAnchorHypothesis.h"
#include "tessil/Array.h"
#include "tessil/Map.h"
#include "tessil/PointerArray.h"

#include <span>
#include <utility>

namespace Lumora {

/// Anchors of one parser and one grammar that number footnotes in sequence: on one page, on through several pages
/// (continuous), or anew on every page. The finder owns the series; a series does not own its anchors.
class CFootNoteAnchorSeries {
public:
    /// The smallest and the largest value, or -1 for both.
    using CRange = std::pair<int, int>;

    /// A series of the hypothesis alone, on its page.
    explicit CFootNoteAnchorSeries(CFootNoteAnchorHypothesis& hypothesis);
    CFootNoteAnchorSeries(const CFootNoteAnchorSeries&) = delete;
    CFootNoteAnchorSeries& operator=(const CFootNoteAnchorSeries&) = delete;

    int GetParserIndex() const { return parserIndex; }
    int GetGrammar() const { return grammar; }
    bool IsContinuous() const { return isContinuous; }
    bool IsAllOneModuloFour() const { return isAllOneModuloFour; }
    /// Sorted, disjoint and half-open.
    std::span<const CRange> GetIntervals() const { return intervals.Span(); }
    int GetValueCount() const { return valueCount; }
    /// -1 when the series has no values, as a series that starts anew on every page.
    int GetFirstValue() const { return intervals.IsEmpty() ? -1 : intervals[0].first; }
    int GetLastValue() const { return intervals.IsEmpty() ? -1 : intervals.Last().second - 1; }
    /// In the order in which they joined.
    std::span<CBriefPage* const> GetPages() const { return pages.Span(); }
    int GetFirstPageIndex() const { return firstPageIndex; }
    int GetLastPageIndex() const { return lastPageIndex; }
    /// Every anchor once.
    int GetAnchorCount() const { return byValue.Size(); }
    Tsl::CArray<CFootNoteAnchorHypothesis*> GetAnchorsOfValue(int value) const { return byValue.GetAll(value); }
    Tsl::CArray<CFootNoteAnchorHypothesis*> GetAnchorsOnPage(const CBriefPage& page) const
    {
        return byPage.GetAll(&page);
    }

    /// Takes in the anchor and its value; the pages stay as they are.
    void Add(CFootNoteAnchorHypothesis& hypothesis);
    /// Takes in all of the other series, which the caller then discards. A continuous merge unites the values; one
    /// of a numbering that starts on every page keeps none.
    void Merge(CFootNoteAnchorSeries& other, bool isContinuousMerge);

    CRange ValueRangeOnPage(const CBriefPage* page) const;
    /// The values that the footnote bodies of the page may carry, or (-1, -1).
    CRange ExpectedRange(const CBriefPage& page) const;
    /// Whether the series of one page may go on this one: its values follow within nine values a page, or overlap
    /// by a tenth at most.
    bool CanMerge(const CFootNoteAnchorSeries& other) const;
    /// Whether the series looks like a numbering that starts anew on every page.
    bool IsPerPageLike() const;

private:
    int parserIndex;
    int grammar;
    bool isContinuous = false;
    bool isAllOneModuloFour = true;
    Tsl::CArray<CRange> intervals;
    int valueCount = 0;
    Tsl::CMap<int, CFootNoteAnchorHypothesis*> byValue;
    Tsl::CMap<const CBriefPage*, CFootNoteAnchorHypothesis*> byPage;
    Tsl::CArray<CBriefPage*> pages;
    int firstPageIndex;
    int lastPageIndex;

    void EnterValue(int value);
    bool HasValueOnPages(int value, bool isBefore, int pageIndex) const;
    // The expected ranges of a continuous series on a page with anchors and on one without.
    CRange RangeAround(const CBriefPage& page, int low, int high) const;
    CRange RangeBetweenPages(const CBriefPage& page) const;
};

/// The series of a batch from each page's anchor hypotheses, pages in batch order: the series of each page, merged
/// across pages where the numbering runs on, and then where it starts anew on every page.
Tsl::CPointerArray<CFootNoteAnchorSeries>
BuildAnchorSeries(std::span<const Tsl::CArray<CFootNoteAnchorHypothesis*>> hypothesesByPage);

} // namespace Lumora
