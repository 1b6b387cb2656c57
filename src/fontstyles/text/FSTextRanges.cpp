/*
 * Set operations on ranges of symbols: union, removal, intersection and the length in common. A
 * range is half-open, from `begin` up to but not including `end`, on one line. Add and Remove keep
 * the list sorted by line number and then by `begin`, with no empty ranges and a gap between any
 * two on the same line. The binary searches and the pairwise walk depend on that order.
 */
#include "pagemodel/results/FSTextRanges.h"

#include "fontstyles/text/FSText.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

// Lines are told apart by number alone, so different lines need different numbers, and a number
// must not change while a list holds ranges of its line.
int LineNumberOf(const CFSTextRange& range)
{
    TSL_ASSERT(range.line != nullptr);
    return range.line->number;
}

bool Overlap(const CFSTextRange& first, const CFSTextRange& second)
{
    // Ranges that only touch do not overlap: 0 to 3 and 3 to 5 have no symbol in common.
    return first.begin < second.end && second.begin < first.end;
}

// Walks two lists line by line, calling `visit` for every pair of ranges of one line.
template<class TVisit>
void VisitPairsOfOneLine(const CFSTextRanges& first, const CFSTextRanges& second, TVisit&& visit)
{
    int i = 0;
    int j = 0;
    while (i < first.Size() && j < second.Size()) {
        const int firstLine = LineNumberOf(first[i]);
        const int secondLine = LineNumberOf(second[j]);
        if (firstLine < secondLine) {
            ++i;
        } else if (secondLine < firstLine) {
            ++j;
        } else {
            // Both lists have ranges on this line. All of them are paired, overlapping or not, and
            // the visitor sorts out which pairs matter; then both lists move on past the line.
            const auto [secondBegin, secondEnd] = second.FindLineSpan(secondLine);
            const auto [firstBegin, firstEnd] = first.FindLineSpan(firstLine);
            for (int a = firstBegin; a < firstEnd; ++a) {
                for (int b = secondBegin; b < secondEnd; ++b) {
                    visit(first[a], second[b]);
                }
            }
            i = firstEnd;
            j = secondEnd;
        }
    }
}

} // namespace

bool CFSTextRange::IsBefore(const CFSTextRange& other) const
{
    const int lineNumber = LineNumberOf(*this);
    const int otherLineNumber = LineNumberOf(other);
    if (lineNumber != otherLineNumber) {
        return lineNumber < otherLineNumber;
    }
    return begin != other.begin ? begin < other.begin : end < other.end;
}

// Gives one range per line that has symbols. Lines passed in rising order of number are each
// appended at the end, without a search.
CFSTextRanges CFSTextRanges::AllText(std::span<CFSLine* const> lines)
{
    CFSTextRanges all;
    for (CFSLine* line : lines) {
        if (!line->symbols.IsEmpty()) {
            all.Add({0, line->symbols.Size(), line});
        }
    }
    return all;
}

int CFSTextRanges::GetTotalLength() const
{
    int total = 0;
    for (const CFSTextRange& range : ranges) {
        total += range.Length();
    }
    return total;
}

int CFSTextRanges::GetCommonLength(const CFSTextRanges& other) const
{
    // Both lists are sorted, so comparing their outer lines is enough to rule out any common line
    // without a walk.
    if (IsEmpty() || other.IsEmpty() || LineNumberOf(ranges.Last()) < LineNumberOf(other.ranges.First()) ||
        LineNumberOf(other.ranges.Last()) < LineNumberOf(ranges.First())) {
        return 0;
    }
    int common = 0;
    VisitPairsOfOneLine(*this, other, [&common](const CFSTextRange& first, const CFSTextRange& second) {
        // For 2 to 8 and 5 to 12 this adds 8 - 5 = 3. Disjoint ranges of one line give a negative
        // difference, which counts as 0.
        common += std::max(0, std::min(first.end, second.end) - std::max(first.begin, second.begin));
    });
    return common;
}

// Searches this list for the line of each range of the other and stops at the first overlap, which
// suits a short `other` against a long list.
bool CFSTextRanges::Intersects(const CFSTextRanges& other) const
{
    for (const CFSTextRange& range : other.ranges) {
        if (range.IsEmpty()) {
            continue;
        }
        const auto [first, last] = FindLineSpan(LineNumberOf(range));
        for (int index = first; index < last; ++index) {
            if (!ranges[index].IsEmpty() && Overlap(ranges[index], range)) {
                return true;
            }
        }
    }
    return false;
}

void CFSTextRanges::IntersectWith(const CFSTextRanges& other)
{
    // The result is gathered apart because the walk is still reading this list. Ranges 0 to 10
    // against 2 to 4 and 6 to 12 leave 2 to 4 and 6 to 10.
    CFSTextRanges common;
    VisitPairsOfOneLine(*this, other, [&common](const CFSTextRange& first, const CFSTextRange& second) {
        if (Overlap(first, second)) {
            common.Add({std::max(first.begin, second.begin), std::min(first.end, second.end), first.line});
        }
    });
    *this = std::move(common);
}

void CFSTextRanges::Add(const CFSTextRange& range)
{
    if (range.IsEmpty()) {
        return;
    }
    TSL_ASSERT(range.begin >= 0 && range.begin < range.end && range.line != nullptr);
    // TryAddAtEnds looks at the first and last ranges, so an empty list is dealt with before it.
    if (ranges.IsEmpty()) {
        ranges.Add(range);
        return;
    }
    if (!TryAddAtEnds(range)) {
        AddInside(range);
    }
}

void CFSTextRanges::Add(const CFSTextRanges& other)
{
    for (const CFSTextRange& range : other.ranges) {
        Add(range);
    }
}

// Handles without a search a range that lies wholly outside the list or just touches an end, as
// when text is added in order. False means that nothing was changed and the range may meet others.
bool CFSTextRanges::TryAddAtEnds(const CFSTextRange& range)
{
    const int lineNumber = LineNumberOf(range);
    CFSTextRange& last = ranges.Last();
    const int lastLine = LineNumberOf(last);
    if (lineNumber > lastLine || (lineNumber == lastLine && range.begin > last.end)) {
        ranges.Add(range);
        return true;
    }
    if (lineNumber == lastLine && range.begin == last.end) {
        last.end = range.end;
        return true;
    }
    CFSTextRange& first = ranges.First();
    const int firstLine = LineNumberOf(first);
    if (lineNumber < firstLine || (lineNumber == firstLine && range.end < first.begin)) {
        ranges.InsertAt(range, 0);
        return true;
    }
    if (lineNumber == firstLine && range.end == first.begin) {
        first.begin = range.begin;
        return true;
    }
    return false;
}

// The range is taken by value because it grows as it swallows the ranges it overlaps or touches.
// Adding 3 to 5 to a line with 0 to 3 and 5 to 8 first makes it 3 to 8, then 0 to 8, and a single
// range is left.
void CFSTextRanges::AddInside(CFSTextRange range)
{
    const auto [first, last] = FindLineSpan(LineNumberOf(range));
    // Going backwards keeps the indexes still to be visited valid after a deletion.
    for (int index = last - 1; index >= first; --index) {
        const CFSTextRange& present = ranges[index];
        if (range.begin <= present.end && range.end >= present.begin) {
            range.begin = std::min(range.begin, present.begin);
            range.end = std::max(range.end, present.end);
            ranges.DeleteAt(index);
        }
    }
    // The place is looked up only now, since both the deletions and the growth of the range can
    // change it.
    ranges.InsertAt(range, FindInsertPosition(range));
}

// A present range is deleted, cut at its start, cut at its end or split in two, depending on how
// the removed one covers it.
void CFSTextRanges::Remove(const CFSTextRange& range)
{
    if (range.IsEmpty() || ranges.IsEmpty()) {
        return;
    }
    const auto [first, last] = FindLineSpan(LineNumberOf(range));
    for (int index = last - 1; index >= first; --index) {
        CFSTextRange& present = ranges[index];
        if (!Overlap(present, range)) {
            continue;
        }
        if (range.begin <= present.begin && present.end <= range.end) {
            ranges.DeleteAt(index);
        } else if (range.begin <= present.begin) {
            present.begin = range.end;
        } else if (present.end <= range.end) {
            present.end = range.begin;
        } else {
            // Removing 3 to 5 from 0 to 10 leaves 0 to 3 and 5 to 10. The tail is copied before
            // `end` is overwritten, and inserted last because insertion may move the ranges that
            // `present` refers to.
            const CFSTextRange after{range.end, present.end, present.line};
            present.end = range.begin;
            ranges.InsertAt(after, index + 1);
        }
    }
}

void CFSTextRanges::Remove(const CFSTextRanges& other)
{
    for (const CFSTextRange& range : other.ranges) {
        Remove(range);
    }
}

// Gives the indexes of the ranges of one line, the second being past the last. For a line without
// ranges both are 0, so a loop over the span does nothing.
std::pair<int, int> CFSTextRanges::FindLineSpan(int lineNumber) const
{
    const auto* found =
        std::lower_bound(ranges.begin(), ranges.end(), lineNumber,
                         [](const CFSTextRange& range, int number) { return LineNumberOf(range) < number; });
    if (found == ranges.end() || LineNumberOf(*found) != lineNumber) {
        return {0, 0};
    }
    const auto* past = std::upper_bound(found, ranges.end(), lineNumber, [](int number, const CFSTextRange& range) {
        return number < LineNumberOf(range);
    });
    return {static_cast<int>(found - ranges.begin()), static_cast<int>(past - ranges.begin())};
}

// The first place whose range is not before the new one, which keeps the list sorted after
// insertion there.
int CFSTextRanges::FindInsertPosition(const CFSTextRange& range) const
{
    const auto* found = std::lower_bound(
        ranges.begin(), ranges.end(), range,
        [](const CFSTextRange& present, const CFSTextRange& added) { return present.IsBefore(added); });
    return static_cast<int>(found - ranges.begin());
}

} // namespace Lumora
