#include "fonts/size/FontSizeFinder.h"

#include "fonts/MeasuredText.h"
#include "fonts/size/FontSizeGroup.h"
#include "tessil/Rational.h"
#include "tessil/Sort.h"

#include <algorithm>
#include <tuple>

namespace Lumora {

namespace {

using CRanges = Tsl::CArray<CLowercaseLettersCheck>;
using CGroups = Tsl::CArray<CFontSizeGroup>;

// A group of fewer lines is measured less surely, so its neighbour takes it in at a wider tolerance.
constexpr int MinRangesOfSureGroup = 3;
constexpr Tsl::rational UnsureToleranceFactor(3, 2);
constexpr int MaxUnsureTolerance = 15;

CRanges SplitIntoFragments(IPreOutLine& line)
{
    const auto fragmentOf = [&](int word) { return line.GetFragmentStart(line.GetWord(word).GetFirstLetterIndex()); };
    CRanges fragments;
    for (int first = 0, end = 1; first < line.GetWordCount(); ++end) {
        if (end == line.GetWordCount() || fragmentOf(end) != fragmentOf(first)) {
            fragments.AddNew(line, first, end);
            first = end;
        }
    }
    return fragments;
}

bool CanAbsorbNeighbour(const CFontSizeGroup& group, const CFontSizeGroup& next)
{
    const int tolerance = group.Tolerance();
    const int unsureTolerance = std::min((UnsureToleranceFactor * tolerance).Truncate(), MaxUnsureTolerance);
    return group.IsSimilar(next, tolerance) ||
           (next.RangeCount() < MinRangesOfSureGroup && group.IsSimilar(next, unsureTolerance));
}

// Measures texts line by line. A word that is broken across two lines has them measured together; the fragments of a
// line that was joined from several are measured apart, and grouped apart from whole lines.
class CGroupCollector {
public:
    explicit CGroupCollector(int resolution) : resolution(resolution) {}

    void AddText(IPreOutText& text);
    CGroups TakeGroups();

private:
    int resolution;
    CGroups lineGroups;
    CGroups fragmentGroups;
    // Ranges whose last word goes on in the line to come.
    CRanges pending;

    void AddFragments(IPreOutLine& line);
    void FlushPending();
    void MergeNeighbours(int firstGroup);
};

void CGroupCollector::AddText(IPreOutText& text)
{
    const int firstGroup = lineGroups.Size();
    for (IPreOutLine& line : text.Lines()) {
        if (line.HasNoWords()) {
            continue;
        }
        if (line.GetFragmentCount() == 1) {
            pending.AddNew(line);
        } else {
            AddFragments(line);
        }
        if (!IsContinuedOnNextLine(line.GetLastWord())) {
            FlushPending();
        }
    }
    FlushPending();
    MergeNeighbours(firstGroup);
}

CGroups CGroupCollector::TakeGroups()
{
    lineGroups.AddArray(fragmentGroups.Span());
    return std::move(lineGroups);
}

// The first fragment ends what is pending. The last stays pending, unless it is also that first one.
void CGroupCollector::AddFragments(IPreOutLine& line)
{
    const CRanges fragments = SplitIntoFragments(line);
    for (const CLowercaseLettersCheck& fragment : fragments) {
        pending.Add(fragment);
        if (pending.Size() > 1 || &fragment != &fragments.Last()) {
            FlushPending();
        }
    }
}

void CGroupCollector::FlushPending()
{
    if (pending.IsEmpty()) {
        return;
    }
    CGroups& groups = std::ranges::any_of(pending, &CLowercaseLettersCheck::isWholeLine) ? lineGroups : fragmentGroups;
    const CFontSizeEstimate estimate = CFontSizeEstimate::Measure(pending.Span(), resolution);
    if (!groups.IsEmpty() && groups.Last().CanJoin(estimate)) {
        groups.Last().AddEstimate(estimate, pending.Span());
    } else {
        groups.AddNew(estimate, pending.Span());
    }
    pending.DeleteAll();
}

void CGroupCollector::MergeNeighbours(int firstGroup)
{
    for (int i = firstGroup; i + 1 < lineGroups.Size();) {
        if (CanAbsorbNeighbour(lineGroups[i], lineGroups[i + 1])) {
            lineGroups[i].Absorb(lineGroups[i + 1]);
            lineGroups.DeleteAt(i + 1);
        } else {
            ++i;
        }
    }
}

// A run goes on while the groups are similar to its best measured one, so that it cannot drift from size to size.
int FindRunEnd(const CGroups& groups, int first)
{
    const CFontSizeGroup* representative = &groups[first];
    int end = first + 1;
    for (; end < groups.Size() && representative->IsSimilar(groups[end], representative->Tolerance()); ++end) {
        if (groups[end].LetterCount() > representative->LetterCount()) {
            representative = &groups[end];
        }
    }
    return end;
}

template<class Key>
void SortAndMergeRuns(CGroups& groups, Key key)
{
    Tsl::QuickSortBy(groups, key);
    CGroups merged;
    for (int first = 0, end = 0; first < groups.Size(); first = end) {
        end = FindRunEnd(groups, first);
        for (int i = end - 1; i > first; --i) {
            groups[first].Absorb(groups[i]);
        }
        merged.Add(std::move(groups[first]));
    }
    groups = std::move(merged);
}

void FindFontSizes(std::span<IPreOutText* const> texts, int resolution)
{
    CGroupCollector collector(resolution);
    for (IPreOutText* text : texts) {
        collector.AddText(*text);
    }
    CGroups groups = collector.TakeGroups();

    // Text with small letters and text in capitals are measured on different letters, so each kind settles first.
    SortAndMergeRuns(groups, [](const CFontSizeGroup& group) {
        return std::tuple(!group.HasLowercase(), group.GetFontClass(), group.Size());
    });
    SortAndMergeRuns(groups,
                     [](const CFontSizeGroup& group) { return std::tuple(group.GetFontClass(), group.Size()); });
    std::ranges::for_each(groups, &CFontSizeGroup::Apply);
}

} // namespace

void CFontSizeFinder::FindPageFontSizes(std::span<IPreOutText* const> texts, int resolution)
{
    const CTextsByKind byKind(texts);
    FindFontSizes(byKind.ordinary.Span(), resolution);
    FindFontSizes(byKind.tableCells.Span(), resolution);
}

} // namespace Lumora
