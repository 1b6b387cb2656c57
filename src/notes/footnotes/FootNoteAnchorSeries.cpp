/*
 * Groups footnote anchor hypotheses into series whose values run in sequence. BuildAnchorSeries
 * forms series within each page, joins those that run on to later pages, then joins those that
 * start anew on each page. Both merging passes set an absorbed series' slot to null and skip such
 * slots later. A series keeps its anchors by value and by page, beside sorted half-open value
 * intervals that give its first and last value. ExpectedRange turns a finished series into the
 * values that a page's footnote bodies may carry.
 */
#include "notes/footnotes/FootNoteAnchorSeries.h"

#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Lumora {

namespace {

// Series of one page take values within this distance of theirs; plain asterisk runs count in fours.
constexpr int ValueTolerance = 9;
constexpr int AsteriskValueTolerance = 36;
// A numbering that starts anew on every page begins low and stays low.
constexpr int MaxPerPageFirstValue = 3;
constexpr int MaxPerPageLastValue = 9;
// The least range that the bodies of a page of such a numbering may carry.
constexpr int MinPerPageExpectedLast = 9;
constexpr int PerPageExpectedSpan = 7;
constexpr int PerPageExpectedLead = 2;
// Merged series overlap by a tenth of their values at most.
constexpr int MaxOverlapDivisor = 10;

bool IsOneModuloFour(int value)
{
    return value % 4 == 1;
}

// How far apart the values of two series lie; 0 or less where they overlap.
int DistanceOf(const CFootNoteAnchorSeries& a, const CFootNoteAnchorSeries& b)
{
    // Ranges 1 to 3 and 5 to 6 give max(5 - 3, 1 - 6) = 2. Only the end values count, so a range
    // lying in a gap of the other gives 0 or less.
    return std::max(b.GetFirstValue() - a.GetLastValue(), a.GetFirstValue() - b.GetLastValue());
}

using CSeriesList = std::vector<Tsl::CPtrOwner<CFootNoteAnchorSeries>>;

bool AreAlike(const CFootNoteAnchorSeries& a, const CFootNoteAnchorSeries& b)
{
    return a.GetParserIndex() == b.GetParserIndex() && a.GetGrammar() == b.GetGrammar();
}

// The first hypothesis left opens a series, the others join it in order if their value fits, and
// the rest wait for the next round. Each round uses up at least one, so the loop ends. Values 1,
// 2, 12, 3 give 1, 2, 3 and a separate 12, which is not below 2 + 9.
void BuildPageSeries(std::span<CFootNoteAnchorHypothesis* const> hypotheses, CSeriesList& series)
{
    std::vector<CFootNoteAnchorHypothesis*> remaining(hypotheses.begin(), hypotheses.end());
    while (!remaining.empty()) {
        CFootNoteAnchorSeries& current = *series.emplace_back(Tsl::MakeOwner<CFootNoteAnchorSeries>(*remaining[0]));
        std::vector<CFootNoteAnchorHypothesis*> left;
        for (std::size_t index = 1; index < remaining.size(); ++index) {
            CFootNoteAnchorHypothesis& hypothesis = *remaining[index];
            TSL_ASSERT(&hypothesis.GetPage() == current.GetPages()[0]);
            const int value = hypothesis.GetValue();
            if (hypothesis.GetParserIndex() == current.GetParserIndex() &&
                hypothesis.GetGrammar() == current.GetGrammar()) {
                // The wider step holds only while every value is 1 modulo 4: after 1, a 33 joins
                // (33 < 1 + 36), but once a 2 is in, the step is 9 again.
                const int tolerance =
                    current.IsAllOneModuloFour() && IsOneModuloFour(value) ? AsteriskValueTolerance : ValueTolerance;
                if (current.GetFirstValue() - tolerance < value && value < current.GetLastValue() + tolerance &&
                    value >= current.GetFirstValue()) {
                    current.Add(hypothesis);
                    continue;
                }
            }
            left.push_back(&hypothesis);
        }
        remaining = std::move(left);
    }
}

// Whether a series before T, nearer to it in value, should rather take it.
bool IsLeftForNearer(const CSeriesList& series, std::size_t first, std::size_t at, int distance)
{
    const CFootNoteAnchorSeries& taken = *series[at];
    for (std::size_t k = at - 1; k > first; --k) {
        const CFootNoteAnchorSeries* nearer = series[k].Get();
        if (nearer == nullptr || !nearer->CanMerge(taken)) {
            continue;
        }
        const int nearerDistance = DistanceOf(*nearer, taken);
        // An overlapping pair gives way to any mergeable series in between; a pair standing apart
        // gives way only to one that stands apart too, but less far.
        if (distance < 1 || (0 < nearerDistance && nearerDistance < distance)) {
            return true;
        }
    }
    return false;
}

// Each series in turn takes in later ones, at most one per page, and its grown range is what the
// next candidates are measured against. The list must hold each page's series side by side, pages
// in batch order.
CSeriesList MergeContinuous(CSeriesList series)
{
    CSeriesList merged;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i] == nullptr) {
            continue;
        }
        CFootNoteAnchorSeries& current = *series[i];
        TSL_ASSERT(current.GetPages().size() == 1);
        const CBriefPage* page = current.GetPages()[0];
        bool isPending = false;
        for (std::size_t j = i + 1; j < series.size(); ++j) {
            const CFootNoteAnchorSeries* later = series[j].Get();
            if (later == nullptr || !AreAlike(current, *later)) {
                continue;
            }
            TSL_ASSERT(later->GetPages().size() == 1);
            const CBriefPage* laterPage = later->GetPages()[0];
            if (laterPage == page) {
                continue;
            }
            const int distance = DistanceOf(current, *later);
            if (!current.CanMerge(*later)) {
                // An unmergeable series that looks like a restart makes later candidates doubtful.
                // With 1 to 2, 1 to 3 and 4 to 5 on three pages, the second sets the flag; the
                // third, 2 away from the first but 1 from the second, is left for the second's own
                // turn.
                isPending = isPending || later->IsPerPageLike();
                continue;
            }
            if (isPending && IsLeftForNearer(series, i, j, distance)) {
                continue;
            }
            isPending = false;
            current.Merge(*series[j], true);
            series[j] = nullptr;
            // Passes over the other series of the page just joined; they get turns of their own.
            while (j + 1 < series.size() && (series[j + 1] == nullptr || series[j + 1]->GetPages()[0] == laterPage)) {
                ++j;
            }
        }
        merged.push_back(std::move(series[i]));
    }
    return merged;
}

// Joins like series only if every one of them looks like a restarting numbering; a single
// exception keeps the whole group apart.
CSeriesList MergePerPage(CSeriesList series)
{
    CSeriesList merged;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i] == nullptr) {
            continue;
        }
        std::vector<std::size_t> group{i};
        for (std::size_t j = i + 1; j < series.size(); ++j) {
            if (series[j] != nullptr && AreAlike(*series[i], *series[j])) {
                group.push_back(j);
            }
        }
        const bool isPerPage =
            std::all_of(group.begin(), group.end(), [&](std::size_t index) { return series[index]->IsPerPageLike(); });
        if (isPerPage) {
            for (std::size_t k = 1; k < group.size(); ++k) {
                series[i]->Merge(*series[group[k]], false);
                series[group[k]] = nullptr;
            }
            merged.push_back(std::move(series[i]));
        } else {
            // Moving an owner out must leave its slot null, since the outer loop reaches these
            // indexes again.
            for (const std::size_t index : group) {
                merged.push_back(std::move(series[index]));
            }
        }
    }
    return merged;
}

} // namespace

CFootNoteAnchorSeries::CFootNoteAnchorSeries(CFootNoteAnchorHypothesis& hypothesis)
    : parserIndex(hypothesis.GetParserIndex()),
      grammar(hypothesis.GetGrammar()),
      firstPageIndex(hypothesis.GetPage().GetPageIndex()),
      lastPageIndex(firstPageIndex)
{
    Add(hypothesis);
    pages.Add(&hypothesis.GetPage());
}

// The value is copied into the map and the intervals, so a later SetValue on the anchor would not
// move it there. Anchors that repeat a value are all kept, but the value enters the intervals
// once.
void CFootNoteAnchorSeries::Add(CFootNoteAnchorHypothesis& hypothesis)
{
    const int value = hypothesis.GetValue();
    isAllOneModuloFour = isAllOneModuloFour && IsOneModuloFour(value);
    EnterValue(value);
    byValue.Add(value, &hypothesis);
    byPage.Add(&hypothesis.GetPage(), &hypothesis);
    hypothesis.SetSeries(this);
}

// Finds the first interval that ends after the value; a value already covered changes nothing.
// Adding 3 to [1,3) and [4,6) touches both, so they become the one interval [1,6).
void CFootNoteAnchorSeries::EnterValue(int value)
{
    int next = 0;
    while (next < intervals.Size() && intervals[next].second <= value) {
        ++next;
    }
    const bool hasNext = next < intervals.Size();
    if (hasNext && intervals[next].first <= value) {
        return;
    }
    const bool touchesPrevious = next > 0 && intervals[next - 1].second == value;
    if (hasNext && intervals[next].first == value + 1) {
        intervals[next].first = value;
        if (touchesPrevious) {
            intervals[next - 1].second = intervals[next].second;
            intervals.DeleteAt(next);
        }
    } else if (touchesPrevious) {
        intervals[next - 1].second = value + 1;
    } else {
        intervals.InsertAt({value, value + 1}, next);
    }
    ++valueCount;
}

void CFootNoteAnchorSeries::Merge(CFootNoteAnchorSeries& other, bool isContinuousMerge)
{
    // From three pages on, a series must keep its kind of numbering. One of two pages may still
    // turn from continuous to starting anew, as MergePerPage requires.
    TSL_ASSERT(pages.Size() < 3 || isContinuous == isContinuousMerge);
    TSL_ASSERT(other.pages.Size() < 3 || other.isContinuous == isContinuousMerge);
    for (CBriefPage* page : other.pages) {
        pages.Add(page);
    }
    firstPageIndex = std::min(firstPageIndex, other.firstPageIndex);
    lastPageIndex = std::max(lastPageIndex, other.lastPageIndex);
    isAllOneModuloFour = isAllOneModuloFour && other.isAllOneModuloFour;
    for (const auto& entry : other.byValue) {
        byValue.Add(entry.key, entry.value);
        entry.value->SetSeries(this);
    }
    for (const auto& entry : other.byPage) {
        byPage.Add(entry.key, entry.value);
    }
    isContinuous = isContinuousMerge;
    if (!isContinuousMerge) {
        // Without intervals the first and last value read as -1, and IsPerPageLike then answers
        // true.
        intervals.DeleteAll();
        valueCount = 0;
        return;
    }
    std::vector<CRange> all(intervals.begin(), intervals.end());
    all.insert(all.end(), other.intervals.begin(), other.intervals.end());
    std::sort(all.begin(), all.end());
    intervals.DeleteAll();
    for (const CRange& interval : all) {
        if (!intervals.IsEmpty() && interval.first <= intervals.Last().second) {
            intervals.Last().second = std::max(intervals.Last().second, interval.second);
        } else {
            intervals.Add(interval);
        }
    }
}

// Both ends are inclusive here, unlike those of the intervals. A first of -1 means that no anchor
// has been met yet, so a page without anchors gives (-1, -1).
CFootNoteAnchorSeries::CRange CFootNoteAnchorSeries::ValueRangeOnPage(const CBriefPage* page) const
{
    TSL_ASSERT(page != nullptr);
    CRange range{-1, -1};
    for (const CFootNoteAnchorHypothesis* anchor : byPage.GetAll(page)) {
        const int value = anchor->GetValue();
        range.first = range.first < 0 ? value : std::min(range.first, value);
        range.second = std::max(range.second, value);
    }
    return range;
}

bool CFootNoteAnchorSeries::HasValueOnPages(int value, bool isBefore, int pageIndex) const
{
    for (const CFootNoteAnchorHypothesis* anchor : byValue.GetAll(value)) {
        const int index = anchor->GetPage().GetPageIndex();
        if (isBefore ? index < pageIndex : index > pageIndex) {
            return true;
        }
    }
    return false;
}

CFootNoteAnchorSeries::CRange CFootNoteAnchorSeries::ExpectedRange(const CBriefPage& page) const
{
    const auto [low, high] = ValueRangeOnPage(&page);
    CRange range;
    if (!isContinuous) {
        // A least value of 5 gives 3 to max(9, 3 + 7) = 10; a 1, or no anchor on the page (low is
        // -1), gives 1 to 9. A series never merged comes here too, since only a continuous merge
        // sets isContinuous.
        range.first = std::max(1, low - PerPageExpectedLead);
        range.second =
            std::max(MinPerPageExpectedLast, std::max(PerPageExpectedLead, range.first) + PerPageExpectedSpan);
    } else if (low >= 0) {
        range = RangeAround(page, low, high);
    } else {
        range = RangeBetweenPages(page);
    }
    TSL_ASSERT(range.first != -1 && range.second != -1);
    // The range is inverted when no value is left, as 8 to 7 between pages ending with 7 and
    // beginning with 8.
    return range.second < range.first ? CRange{-1, -1} : range;
}

// Widens the page's values up to the nearest ones on earlier and later pages, which leaves room
// for numbers without an anchor. With 1 to 3 before, 5 to 6 here and 9 after, the range is 4 to 8.
CFootNoteAnchorSeries::CRange CFootNoteAnchorSeries::RangeAround(const CBriefPage& page, int low, int high) const
{
    const int pageIndex = page.GetPageIndex();
    CRange range{1, GetLastValue()};
    for (int value = low - 1; value >= GetFirstValue(); --value) {
        if (HasValueOnPages(value, true, pageIndex)) {
            range.first = value + 1;
            break;
        }
    }
    for (int value = high + 1; value <= GetLastValue(); ++value) {
        if (HasValueOnPages(value, false, pageIndex)) {
            range.second = value - 1;
            break;
        }
    }
    return range;
}

// Pages are listed in the order in which they joined, so the whole list is searched for the
// nearest on either side. A 7 before and a 12 after give 8 to 11.
CFootNoteAnchorSeries::CRange CFootNoteAnchorSeries::RangeBetweenPages(const CBriefPage& page) const
{
    TSL_ASSERT(!pages.Has(&page));
    const CBriefPage* previous = nullptr;
    const CBriefPage* next = nullptr;
    for (const CBriefPage* member : pages) {
        const int index = member->GetPageIndex();
        if (index < page.GetPageIndex()) {
            if (previous == nullptr || index > previous->GetPageIndex()) {
                previous = member;
            }
        } else if (next == nullptr || index < next->GetPageIndex()) {
            next = member;
        }
    }
    return {previous != nullptr ? 1 + ValueRangeOnPage(previous).second : 1,
            next != nullptr ? ValueRangeOnPage(next).first - 1 : GetLastValue()};
}

bool CFootNoteAnchorSeries::CanMerge(const CFootNoteAnchorSeries& other) const
{
    TSL_ASSERT(isContinuous || pages.Size() == 1);
    TSL_ASSERT(other.pages.Size() == 1);
    if (!AreAlike(*this, other)) {
        return false;
    }
    const int distance = DistanceOf(*this, other);
    const int otherPage = other.pages[0]->GetPageIndex();
    if (distance > 0) {
        // Higher values may not stand on an earlier page than any page of this series, nor lower
        // values on a later one. A page index of -1 gives no order and refuses the merge.
        const bool isAbove = GetFirstValue() <= other.GetLastValue();
        for (const CBriefPage* page : pages) {
            const int index = page->GetPageIndex();
            if (index == -1 || (isAbove ? index > otherPage : index < otherPage)) {
                return false;
            }
        }
        // From 5 on page 2 to 20 on page 3 the distance is 15, within 9 * (1 + 1) = 18; each
        // further page allows 9 more.
        const int pageDistance = isAbove ? otherPage - lastPageIndex : firstPageIndex - otherPage;
        return distance <= ValueTolerance * (pageDistance + 1);
    }
    if (intervals.IsEmpty()) {
        return true;
    }
    long long overlap = 0;
    int walked = 0;
    for (const CRange& interval : intervals) {
        while (walked < other.intervals.Size() && other.intervals[walked].second <= interval.first) {
            ++walked;
        }
        if (walked == other.intervals.Size()) {
            break;
        }
        const CRange& otherInterval = other.intervals[walked];
        overlap += std::max(0, std::min(interval.second, otherInterval.second) -
                                   std::max(interval.first, otherInterval.first));
    }
    // Multiplying avoids the rounding of a division: an overlap of 1 needs both counts to be at
    // least 10.
    return MaxOverlapDivisor * overlap <= other.valueCount && MaxOverlapDivisor * overlap <= valueCount;
}

bool CFootNoteAnchorSeries::IsPerPageLike() const
{
    if (!isContinuous) {
        if (pages.Size() > 1 || intervals.IsEmpty()) {
            return true;
        }
        return GetFirstValue() <= MaxPerPageFirstValue && GetLastValue() <= MaxPerPageLastValue;
    }
    if (pages.Size() > 2) {
        return false;
    }
    TSL_ASSERT(pages.Size() == 2);
    if (GetLastValue() > MaxPerPageLastValue) {
        return false;
    }
    const auto [min1, max1] = ValueRangeOnPage(pages[0]);
    const int min2 = ValueRangeOnPage(pages[1]).first;
    TSL_ASSERT(min1 != -1 && max1 != -1 && min2 != -1);
    // Both pages must begin at 3 or lower, one of them at 1 or lower, and the second no higher
    // than just after the first's end. Pages with 1 to 2 and 3 to 4 pass; 1 to 3 and 4 to 5 fail,
    // as 4 is above 3.
    return std::max(min1, min2) <= MaxPerPageFirstValue && std::min(min1, min2) <= 1 && min2 <= max1 + 1;
}

Tsl::CPointerArray<CFootNoteAnchorSeries>
BuildAnchorSeries(std::span<const Tsl::CArray<CFootNoteAnchorHypothesis*>> hypothesesByPage)
{
    CSeriesList series;
    for (const Tsl::CArray<CFootNoteAnchorHypothesis*>& hypotheses : hypothesesByPage) {
        BuildPageSeries(hypotheses.Span(), series);
    }
    // The order matters: MergeContinuous asserts that the series it joins lie on one page each,
    // which would not hold after MergePerPage.
    series = MergePerPage(MergeContinuous(std::move(series)));
    Tsl::CPointerArray<CFootNoteAnchorSeries> result;
    for (Tsl::CPtrOwner<CFootNoteAnchorSeries>& member : series) {
        result.Add(std::move(member));
    }
    return result;
}

} // namespace Lumora
