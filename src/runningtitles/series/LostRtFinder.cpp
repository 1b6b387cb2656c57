/*
 * Turns the members of the longer series into regions with letter sizes, then tests leftover
 * candidates against them. Groups are merged first within each series, then across all of them,
 * and widened last. FindGroups has to fill the groups before Find runs, since with no groups no
 * candidate is taken. Find shares the series list and the assigned set with its caller and extends
 * both as it goes.
 */
#include "runningtitles/series/LostRtFinder.h"

#include "pagemodel/BriefPage.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace Lumora {

namespace {

// A candidate joins a group only when their union stays below 10/9 of the width and 3/2 of the height of either.
constexpr int JoinWidthNumerator = 10;
constexpr int JoinWidthDenominator = 9;
constexpr int JoinHeightNumerator = 3;
constexpr int JoinHeightDenominator = 2;
// Letter heights, in tenths of a point: a candidate or group beyond the other's range widened by this is apart, and
// so is one whose median differs by this much more.
constexpr int HeightRangeMargin = 5;
constexpr int MaxMedianDifference = 10;
// Two groups merge when their common part covers these shares of their union and of each of them.
constexpr double MinShareOfUnion = 0.6;
constexpr double MinShareOfEach = 0.7;
// A group is widened on each side by a twentieth of its size.
constexpr int WideningDivisor = 20;

// Both bounds are exclusive: for letters from 98 to 102, medians from 94 to 106 pass, while 93 and
// 107 do not.
bool IsInsideRange(int height, const CPreFontRecord& range)
{
    return range.minSize - HeightRangeMargin < height && height < range.maxSize + HeightRangeMargin;
}

// Works along one direction at a time. Two extents of 100 shifted by 20 share 80 of a union of 120
// and pass; shifted by 30 they share 70 of 130, less than the 78 needed, and fail.
bool CoversWidely(int common, int whole, int first, int second)
{
    return common > MinShareOfUnion * whole && common > MinShareOfEach * first && common > MinShareOfEach * second;
}

// The test gives the same answer with the two groups exchanged, so JoinGroups may ask about a pair
// in either order.
bool CanMerge(const CLogicalGroup& first, const CLogicalGroup& second)
{
    const Tsl::CRect common = first.rect.Intersection(second.rect);
    if (common.IsEmpty()) {
        return false;
    }
    const CPreFontRecord& firstLetters = first.fontSummary.GetSummary();
    const CPreFontRecord& secondLetters = second.fontSummary.GetSummary();
    if (std::abs(firstLetters.medianSize - secondLetters.medianSize) >= MaxMedianDifference ||
        !IsInsideRange(firstLetters.medianSize, secondLetters) ||
        !IsInsideRange(secondLetters.medianSize, firstLetters)) {
        return false;
    }
    const Tsl::CRect whole = first.rect.Union(second.rect);
    return CoversWidely(common.Height(), whole.Height(), first.rect.Height(), second.rect.Height()) &&
           CoversWidely(common.Width(), whole.Width(), first.rect.Width(), second.rect.Width());
}

// Multiplies across instead of dividing, in 64 bits so that large extents do not overflow. For a
// part 900 wide and 100 high, the union must be narrower than 1000 and lower than 150.
bool StaysSmall(const Tsl::CRect& whole, const Tsl::CRect& part)
{
    return JoinWidthDenominator * static_cast<long long>(whole.Width()) <
               JoinWidthNumerator * static_cast<long long>(part.Width()) &&
           JoinHeightDenominator * static_cast<long long>(whole.Height()) <
               JoinHeightNumerator * static_cast<long long>(part.Height());
}

} // namespace

bool CLogicalGroupsFinder::CanJoin(const CLogicalGroup& group, const CRtHypothesis& candidate)
{
    const Tsl::CRect& rect = candidate.GetRect7200();
    if (group.rect.Intersection(rect).IsEmpty()) {
        return false;
    }
    const Tsl::CRect whole = group.rect.Union(rect);
    // Both checks are needed: a tiny candidate inside a large group leaves the group's size as it
    // is, but the union is far too big for the candidate.
    if (!StaysSmall(whole, group.rect) || !StaysSmall(whole, rect)) {
        return false;
    }
    const int height = candidate.GetFontSummary().GetSummary().medianSize;
    const CPreFontRecord& letters = group.fontSummary.GetSummary();
    // Without letter sizes on one of the sides there is nothing to compare, so the position alone
    // decides.
    if (height == 0 || letters.letterCount == 0) {
        return true;
    }
    if (height <= letters.minSize - HeightRangeMargin || height >= letters.maxSize + HeightRangeMargin) {
        return false;
    }
    return std::abs(height - letters.medianSize) < MaxMedianDifference;
}

// An empty rectangle marks a group that was absorbed, and such groups are skipped until the last
// loop removes them. Groups that come in with an empty rectangle are removed as well.
void CLogicalGroupsFinder::JoinGroups(Tsl::CArray<CLogicalGroup>& groups)
{
    for (int first = 0; first < groups.Size(); ++first) {
        // Starts from 0 and not from the group after `first`, because `first` grows with each
        // merge and may now fit a group earlier in the list.
        for (int second = 0; second < groups.Size() && !groups[first].rect.IsEmpty(); ++second) {
            if (second == first || groups[second].rect.IsEmpty() || !CanMerge(groups[first], groups[second])) {
                continue;
            }
            groups[first].rect = groups[first].rect.Union(groups[second].rect);
            groups[first].fontSummary.Merge(groups[second].fontSummary);
            groups[second].rect = Tsl::CRect();
        }
    }
    // Runs backwards so that a deletion does not shift the groups still to be looked at.
    for (int index = groups.Size() - 1; index >= 0; --index) {
        if (groups[index].rect.IsEmpty()) {
            groups.DeleteAt(index);
        }
    }
}

void CLogicalGroupsFinder::FindGroups(std::span<CRtHypothesesSeries* const> series, Tsl::CArray<CLogicalGroup>& groups)
{
    groups.DeleteAll();
    for (const CRtHypothesesSeries* one : series) {
        // Short series give no groups, as one or two members are weak evidence of a fixed place.
        if (one->GetMemberCount() < MinSeriesLength) {
            continue;
        }
        Tsl::CArray<CLogicalGroup> ofSeries;
        for (const CRtHypothesis* member : one->GetMembers()) {
            ofSeries.Add({member->GetRect7200(), member->GetFontSummary()});
        }
        JoinGroups(ofSeries);
        groups.AddArray(ofSeries.Span());
    }
    JoinGroups(groups);
    // Widening comes after the merging, so that the overlap shares are measured on the real
    // extents. A group 1000 wide becomes 1100, and a candidate inside it must then be wider than
    // 990 to pass CanJoin.
    for (CLogicalGroup& group : groups) {
        const int dx = RoundDiv(group.rect.Width(), WideningDivisor);
        const int dy = RoundDiv(group.rect.Height(), WideningDivisor);
        group.rect = {group.rect.left - dx, group.rect.top - dy, group.rect.right + dx, group.rect.bottom + dy};
    }
}

void CLostRtFinder::FindGroups()
{
    CLogicalGroupsFinder::FindGroups(series.Span(), groups);
}

// The first group that the candidate joins while each member of its page joins some other group; NotFound when
// there is none.
int CLostRtFinder::FindFreeGroup(const CRtHypothesis& candidate,
                                 std::span<const CRtHypothesis* const> pageMembers) const
{
    for (int index = 0; index < groups.Size(); ++index) {
        if (!CLogicalGroupsFinder::CanJoin(groups[index], candidate)) {
            continue;
        }
        // With no members on the page this holds at once. Otherwise a member that fits group
        // `index` and no other keeps the candidate out of it, since that place on the page is
        // already taken; several members may share one other group.
        const bool othersPlaced = std::all_of(pageMembers.begin(), pageMembers.end(), [&](const CRtHypothesis* member) {
            for (int other = 0; other < groups.Size(); ++other) {
                if (other != index && CLogicalGroupsFinder::CanJoin(groups[other], *member)) {
                    return true;
                }
            }
            return false;
        });
        if (othersPlaced) {
            return index;
        }
    }
    return Tsl::NotFound;
}

void CLostRtFinder::Find()
{
    // Filled once before the loop, so the series added below do not change what counts as a page's
    // members.
    std::map<int, std::vector<const CRtHypothesis*>> membersByPage;
    for (const CRtHypothesesSeries* one : series.Span()) {
        for (const CRtHypothesis* member : one->GetMembers()) {
            membersByPage[member->GetPage().GetPageIndex()].push_back(member);
        }
    }
    for (CRtHypothesis* candidate : candidates) {
        if (assigned.contains(candidate)) {
            continue;
        }
        // Looked up with find, as a page without members has no entry and is passed on as an empty
        // span.
        const auto found = membersByPage.find(candidate->GetPage().GetPageIndex());
        const std::span<const CRtHypothesis* const> pageMembers =
            found != membersByPage.end() ? std::span<const CRtHypothesis* const>(found->second)
                                         : std::span<const CRtHypothesis* const>();
        if (FindFreeGroup(*candidate, pageMembers) == Tsl::NotFound) {
            continue;
        }
        // Recorded at once, so a candidate that is listed twice still gets one series.
        assigned.insert(candidate);
        CRtHypothesesSeries& lost = series.AddNew(batch, true);
        lost.Add(*candidate);
    }
}

} // namespace Lumora
