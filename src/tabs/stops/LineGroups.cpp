#include "tabs/stops/LineGroups.h"

#include "tabs/stops/MergeScore.h"
#include "textmodel/IPreOutText.h"
#include "util/SeriesStatisticsAccumulator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <queue>

namespace Lumora {

namespace {

constexpr int MinBlockWidthInLetters = 5;
// Two groups must score more than this to be merged.
constexpr int MergeScoreThreshold = 35;

Tsl::rational GuessLetterPitch(const IPreOutText& text)
{
    CSeriesStatisticsAccumulator xHeights;
    for (const IPreOutLine& line : text.Lines()) {
        if (line.GetXHeight() != NoXHeight) {
            xHeights.Add(line.GetXHeight(), line.GetLetterCount());
        }
    }
    return LetterPitchPerXHeight * xHeights.FindRoundedMean().value_or(0);
}

// Merges groups greedily, the best pair first. A group pairs with the two groups above it, so that one stray line
// does not cut a table in two. A merge changes only the pairs around it, and only those are scored again.
class CGroupMerger {
public:
    explicit CGroupMerger(Tsl::CArray<CCommonTabsLinesGroup> lineGroups);

    Tsl::CArray<CCommonTabsLinesGroup> MergeAll() &&;

private:
    static constexpr int NoGroup = -1;

    struct CLink {
        int above = NoGroup;
        int below = NoGroup;
        // Grows whenever the pairs that were offered for the group lose their worth.
        int revision = 0;
        bool isAbsorbed = false;
    };

    // Among equal scores the target farthest down the text wins, and then the nearer source.
    struct CPair {
        int score = 0;
        int target = 0;
        int source = 0;
        int targetRevision = 0;

        friend auto operator<=>(const CPair&, const CPair&) = default;
    };

    Tsl::CArray<CCommonTabsLinesGroup> groups;
    Tsl::CArray<CLink> links;
    std::priority_queue<CPair> pairs;

    int Above(int index) const { return index == NoGroup ? NoGroup : links[index].above; }
    int Below(int index) const { return index == NoGroup ? NoGroup : links[index].below; }
    void OfferPairs(int target);
    void Merge(int target, int source);
};

CGroupMerger::CGroupMerger(Tsl::CArray<CCommonTabsLinesGroup> lineGroups) : groups(std::move(lineGroups))
{
    for (int index = 0; index < groups.Size(); ++index) {
        links.Add({.above = index > 0 ? index - 1 : NoGroup, .below = index + 1 < groups.Size() ? index + 1 : NoGroup});
        OfferPairs(index);
    }
}

Tsl::CArray<CCommonTabsLinesGroup> CGroupMerger::MergeAll() &&
{
    while (!pairs.empty()) {
        const CPair best = pairs.top();
        pairs.pop();
        if (best.targetRevision == links[best.target].revision) {
            Merge(best.target, best.source);
        }
    }

    Tsl::CArray<CCommonTabsLinesGroup> survivors;
    for (int index = 0; index < groups.Size(); ++index) {
        if (!links[index].isAbsorbed) {
            survivors.Add(std::move(groups[index]));
        }
    }
    return survivors;
}

void CGroupMerger::OfferPairs(int target)
{
    const int revision = ++links[target].revision;
    for (const int source : {Above(target), Above(Above(target))}) {
        const int score = source == NoGroup ? 0 : CalcMergeScore(groups[target], groups[source]);
        if (score > MergeScoreThreshold) {
            pairs.push({score, target, source, revision});
        }
    }
}

void CGroupMerger::Merge(int target, int source)
{
    groups[target].Merge(groups[source]);

    CLink& absorbed = links[source];
    absorbed.isAbsorbed = true;
    ++absorbed.revision;
    links[absorbed.below].above = absorbed.above;
    if (absorbed.above != NoGroup) {
        links[absorbed.above].below = absorbed.below;
    }

    const int firstUntouched = Below(Below(Below(target)));
    for (int index = absorbed.below; index != firstUntouched; index = Below(index)) {
        OfferPairs(index);
    }
}

// For each kind of point and each position in units, the number of lines whose group has such a point nearby.
class CPointSupport {
public:
    explicit CPointSupport(std::span<const CCommonTabsLinesGroup> groups);

    void Add(const CCommonTabsLinesGroup& group) { Count(group, group.GetLineCount()); }
    void Remove(const CCommonTabsLinesGroup& group) { Count(group, -group.GetLineCount()); }
    int GetPointSupport(const CCommonTabsLinesGroup& group, int pointIndex) const;

private:
    static constexpr int KindCount = 3;

    struct CCell {
        int lineCount = 0;
        // Keeps a group with two points near one position from counting twice.
        int lastVisit = 0;
    };

    int firstPosition = 0;
    Tsl::CArray<std::array<CCell, KindCount>> cells;
    int visit = 0;

    void Count(const CCommonTabsLinesGroup& group, int lineCount);
};

CPointSupport::CPointSupport(std::span<const CCommonTabsLinesGroup> groups)
{
    int lastPosition = 0;
    for (const CCommonTabsLinesGroup& group : groups) {
        for (const CTabAlignmentPoint& point : group.Points()) {
            const CPointReach reach = group.GetReach(point);
            firstPosition = std::min(firstPosition, reach.first);
            lastPosition = std::max(lastPosition, reach.last);
        }
    }
    cells.SetSize(lastPosition - firstPosition + 1);
    for (const CCommonTabsLinesGroup& group : groups) {
        Add(group);
    }
}

int CPointSupport::GetPointSupport(const CCommonTabsLinesGroup& group, int pointIndex) const
{
    const CTabAlignmentPoint& point = group.Points()[pointIndex];
    return cells[group.Unit().Round(point.position) - firstPosition][static_cast<std::size_t>(point.kind)].lineCount;
}

void CPointSupport::Count(const CCommonTabsLinesGroup& group, int lineCount)
{
    ++visit;
    for (const CTabAlignmentPoint& point : group.Points()) {
        const CPointReach reach = group.GetReach(point);
        for (int position = reach.first; position <= reach.last; ++position) {
            CCell& cell = cells[position - firstPosition][static_cast<std::size_t>(point.kind)];
            if (std::exchange(cell.lastVisit, visit) != visit) {
                cell.lineCount += lineCount;
            }
        }
    }
}

// Works from the end, and the later point wins a tie. The first two points of a group never compete alone.
void KeepBestPointOfEachRun(CCommonTabsLinesGroup& group, const CPointSupport& support)
{
    constexpr int MaxPointsOfRun = 3;
    const auto& points = group.Points();
    for (int last = points.Size() - 1; last >= MaxPointsOfRun - 1; --last) {
        for (int seen = 1; seen < MaxPointsOfRun && points[last - 1].run == points[last].run; ++seen, --last) {
            const bool isEarlierBetter =
                support.GetPointSupport(group, last) < support.GetPointSupport(group, last - 1);
            group.DeletePoint(isEarlierBetter ? last : last - 1);
        }
    }
}

} // namespace

Tsl::rational CalcLetterPitch(const IPreOutText& text)
{
    constexpr int MaxDoubledPitchInXHeights = 3;
    std::int64_t sum = 0;
    std::int64_t sumOfSquares = 0;
    for (const IPreOutLine& line : text.Lines()) {
        const int limit = MaxDoubledPitchInXHeights * line.GetXHeight();
        for (const IPreOutWord& word : line.Words()) {
            std::optional<int> previousCenter;
            for (const IPreOutLetter& letter : word.Letters()) {
                // Centres are doubled to stay whole.
                const Tsl::CRect& rect = letter.TextRect();
                const int center = rect.left + rect.right;
                if (const std::int64_t distance = std::abs(center - previousCenter.value_or(center));
                    distance < limit) {
                    sum += distance;
                    sumOfSquares += distance * distance;
                }
                previousCenter = center;
            }
        }
    }
    return sum > 0 ? Tsl::rational(sumOfSquares, 2 * sum) : GuessLetterPitch(text);
}

Tsl::CArray<CCommonTabsLinesGroup> BuildLineGroups(const IPreOutText& text)
{
    const Tsl::rational pitch = CalcLetterPitch(text);
    if (pitch <= 0 || text.TextRect().Width() < pitch * MinBlockWidthInLetters) {
        return {};
    }

    const CTabUnit unit(pitch);
    Tsl::CArray<CCommonTabsLinesGroup> groups;
    groups.Grow(text.GetLineCount());
    for (int lineIndex = 0; lineIndex < text.GetLineCount(); ++lineIndex) {
        groups.AddNew(text, lineIndex, unit);
    }
    return CGroupMerger(std::move(groups)).MergeAll();
}

void ReduceRunPoints(std::span<CCommonTabsLinesGroup> groups)
{
    CPointSupport support(groups);
    for (CCommonTabsLinesGroup& group : groups) {
        // A group supports all its own points alike, so it has no say in the choice between them.
        support.Remove(group);
        KeepBestPointOfEachRun(group, support);
        support.Add(group);
    }
}

} // namespace Lumora
