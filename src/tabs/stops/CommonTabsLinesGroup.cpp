/*
 * Keeps a set of lines together with the alignment points that they have in common. A group starts
 * from one line, whose runs of words supply the points, and grows through Merge, which takes in
 * another group's lines and reduces the points to those that neither side contradicts. Positions
 * and extents are in pixels along the reading axis, while blanks and reaches are in units. The
 * lines stay sorted throughout, as HasLine depends on it.
 */
#include "tabs/stops/CommonTabsLinesGroup.h"

#include "textmodel/IPreOutText.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using TextLayout::TabAlignment;

CCommonTabsLinesGroup::CCommonTabsLinesGroup(const IPreOutText& text, int lineIndex, CTabUnit unit)
    : axis(text.TextRect(), text.GetParagraphOfLine(lineIndex).IsRightToLeft()),
      unit(unit),
      widthInUnits(unit.Ceil(text.TextRect().Width())),
      lines{lineIndex},
      wordCount(text.GetLine(lineIndex).GetWordCount()),
      extent(axis.GetExtent(text.GetLine(lineIndex).TextRect()))
{
    // Needs the axis and the unit, which the initializers have set by now.
    CollectPoints(text.GetLine(lineIndex));
}

bool CCommonTabsLinesGroup::HasLine(int lineIndex) const
{
    return std::ranges::binary_search(lines, lineIndex);
}

CPointReach CCommonTabsLinesGroup::GetReach(const CTabAlignmentPoint& point) const
{
    constexpr int NearUnits = 3;
    // For a unit of 10 pixels, a point at 47 reaches from 4 - 2 = 2 to 5 + 2 = 7, and one at 40
    // from 2 to 6.
    return {unit.Floor(point.position) - NearUnits + 1, unit.Ceil(point.position) + NearUnits - 1};
}

bool CCommonTabsLinesGroup::HasPointNear(int positionInUnits, TabAlignment kind) const
{
    return std::ranges::any_of(points, [&](const CTabAlignmentPoint& point) {
        const CPointReach reach = GetReach(point);
        return point.kind == kind && reach.first <= positionInUnits && positionInUnits <= reach.last;
    });
}

bool CCommonTabsLinesGroup::Coincide(const CTabAlignmentPoint& first, const CTabAlignmentPoint& second) const
{
    return first.kind == second.kind && std::abs(first.position - second.position) < unit.InPixels();
}

void CCommonTabsLinesGroup::Merge(const CCommonTabsLinesGroup& source)
{
    TSL_ASSERT(axis.IsRightToLeft() == source.axis.IsRightToLeft());
    // The points must be merged before the extent grows, because MergePoints asks where each group
    // ended before the merge.
    points = MergePoints(source);
    // Groups with nothing in common must not be merged; the caller has to see to that.
    TSL_ASSERT(!points.IsEmpty());
    AddLines(source.lines);
    wordCount += source.wordCount;
    extent = {std::min(extent.start, source.extent.start), std::max(extent.end, source.extent.end)};
}

void CCommonTabsLinesGroup::CollectPoints(const IPreOutLine& line)
{
    constexpr int PointsPerRun = 3;
    const auto words = line.Words();
    // A run counts only after a blank, so it uses up at least two words, and half the words times
    // three is room enough.
    points.Grow(words.Size() / 2 * PointsPerRun);

    for (auto word = words.begin(); word != words.end();) {
        int blankUnits = 0;
        for (; word != words.end() && word->IsSpaceOrTab(); ++word) {
            // Each blank is rounded up by itself: two of 12 pixels make 4 units of 10, not 3.
            blankUnits += unit.Ceil(word->TextRect().Width());
        }
        const auto firstOfRun = word;
        Tsl::CRect runRect;
        // Words with no blank between them form one run, and their joint rectangle gives the three
        // points.
        for (; word != words.end() && !word->IsSpaceOrTab(); ++word) {
            runRect |= word->TextRect();
        }
        // A run at the very start of the line has no blank to replace by a tab, and a blank at the
        // end has no run; neither gives points.
        if (blankUnits > 0 && word != firstOfRun) {
            const CExtent run = axis.GetExtent(runRect);
            points.Add({TabAlignment::Start, run.start, blankUnits, blankUnits, &*firstOfRun});
            points.Add({TabAlignment::Center, run.Center(), blankUnits, blankUnits, &*firstOfRun});
            points.Add({TabAlignment::End, run.end, blankUnits, blankUnits, &*firstOfRun});
        }
    }
}

void CCommonTabsLinesGroup::AddLines(const Tsl::CArray<int>& added)
{
    lines.InsertArrayAt(added, 0);
    // They usually all lie above, and so are in place already.
    int* const firstOwn = lines.begin() + added.Size();
    // Both parts are sorted, so comparing the seam is enough: 3, 4 before 5, 6 stays as it is,
    // while 3, 7 before 5, 6 is merged to 3, 5, 6, 7.
    if (*firstOwn < added.Last()) {
        std::inplace_merge(lines.begin(), firstOwn, lines.end());
    }
}

Tsl::CArray<CTabAlignmentPoint> CCommonTabsLinesGroup::MergePoints(const CCommonTabsLinesGroup& source) const
{
    Tsl::CArray<CTabAlignmentPoint> merged;
    // In front of the other group's start there is no text to contradict a point. With a start at
    // 200 and a unit of 10, points up to 209 are kept, and the index of the first one from 210 on
    // is returned.
    const auto keepThoseBefore = [&](const Tsl::CArray<CTabAlignmentPoint>& list, int otherStart) {
        int index = 0;
        for (; index < list.Size() && list[index].position - otherStart < unit.InPixels(); ++index) {
            merged.Add(list[index]);
        }
        return index;
    };
    const auto keepThoseAfter = [&](const Tsl::CArray<CTabAlignmentPoint>& list, int index, int otherEnd) {
        for (; index < list.Size(); ++index) {
            // Behind the other group's end the margin is turned round: a point must lie more than
            // a unit beyond it.
            if (list[index].position - otherEnd > unit.InPixels()) {
                merged.Add(list[index]);
            }
        }
    };

    int own = keepThoseBefore(points, source.extent.start);
    int other = keepThoseBefore(source.points, extent.start);
    while (own < points.Size() && other < source.points.Size()) {
        if (Coincide(points[own], source.points[other])) {
            // The shared point keeps this group's position and run; the twin only widens the range
            // of blanks, so 2 to 4 and 3 to 6 become 2 to 6.
            CTabAlignmentPoint& shared = merged.AddNew(points[own++]);
            const CTabAlignmentPoint& twin = source.points[other++];
            shared.maxBlankUnits = std::max(shared.maxBlankUnits, twin.maxBlankUnits);
            shared.minBlankUnits = std::min(shared.minBlankUnits, twin.minBlankUnits);
        } else if (points[own].position < source.points[other].position) {
            // The point that lies first has found no partner and is dropped by stepping over it.
            ++own;
        } else {
            ++other;
        }
    }
    // One list has run out here, and the rest of the other survives only where it lies past that
    // group's extent.
    keepThoseAfter(points, own, source.extent.end);
    keepThoseAfter(source.points, other, extent.end);
    return merged;
}

} // namespace Lumora
