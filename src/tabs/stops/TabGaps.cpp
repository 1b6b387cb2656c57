#include "tabs/stops/TabGaps.h"

#include "tabs/stops/CommonTabsLinesGroup.h"
#include "tabs/stops/TabWords.h"
#include "textmodel/IPreOutText.h"

#include <algorithm>

namespace Lumora {

namespace {

// The share of the lines that may run across a gap, and the share that must stand in a column beside it.
constexpr Tsl::rational MaxGapCoverage(10, 65);
constexpr Tsl::rational MinColumnCoverage(2, 3);
// Widths and distances are in units.
constexpr int MaxNarrowGapWidth = 3;
constexpr int EdgeWindow = 5;
// So many gaps make a pattern, whatever their width.
constexpr int MinRegularGapCount = 4;

using CGaps = Tsl::CArray<CTabGap>;

bool IsNarrow(const CTabGap& gap)
{
    return gap.Width() <= MaxNarrowGapWidth;
}

int FindPeak(const CHisto& coverage, int first, int last)
{
    int peak = 0;
    for (int position = first; position <= last; ++position) {
        peak = std::max(peak, coverage.Count(position));
    }
    return peak;
}

// The margins in front of the words and behind them are no gaps.
CGaps FindLowCoverageRuns(const CHisto& coverage, int lineCount)
{
    const int maxCoverage = static_cast<int>(MaxGapCoverage.MultiplyRound(lineCount));
    CGaps gaps;
    int runStart = coverage.Min();
    for (int position = coverage.Min(); position < coverage.Max(); ++position) {
        if (coverage.Count(position) <= maxCoverage) {
            continue;
        }
        if (coverage.Min() < runStart && runStart < position) {
            CTabGap& gap = gaps.AddNew();
            gap.start.position = runStart;
            gap.end.position = position - 1;
        }
        runStart = position + 1;
    }
    return gaps;
}

void DropGapsBetweenThinColumns(const CHisto& coverage, int lineCount, CGaps& gaps)
{
    const int minPeak = lineCount < MinLinesOfColumn ? (MinColumnCoverage * lineCount).Ceil() : 0;
    for (int index = gaps.Size() - 1; index >= 0; --index) {
        const int previousEnd = index > 0 ? gaps[index - 1].end.position : coverage.Min();
        const int nextStart = index + 1 < gaps.Size() ? gaps[index + 1].start.position : coverage.Max();
        const int peakBefore = FindPeak(coverage, previousEnd, gaps[index].start.position);
        const int peakAfter = FindPeak(coverage, gaps[index].end.position, nextStart);
        if (std::min(peakBefore, peakAfter) < minPeak || (peakBefore == 1 && peakAfter == 1)) {
            gaps.DeleteAt(index);
        }
    }
}

// In a single line every space is a gap. Many of one width are word spaces, and so is a narrow one among wide ones.
void DropWordSpacesOfSingleLine(CGaps& gaps)
{
    constexpr int MaxWordSpaceWidth = 5;
    const auto [narrowest, widest] =
        std::ranges::minmax_element(gaps, [](const CTabGap& a, const CTabGap& b) { return a.Width() < b.Width(); });
    if (gaps.Size() >= MinRegularGapCount && widest->Width() <= MaxWordSpaceWidth &&
        widest->Width() - narrowest->Width() <= 1) {
        gaps.DeleteAll();
        return;
    }

    const int narrowCount = static_cast<int>(std::ranges::count_if(gaps, IsNarrow));
    const int wideCount = gaps.Size() - narrowCount;
    if (narrowCount <= 1 && wideCount >= narrowCount + 2) {
        gaps.DeleteIf(IsNarrow);
    }
}

void FilterGaps(const CHisto& coverage, int lineCount, CGaps& gaps)
{
    if (!gaps.IsEmpty() && gaps.First().Width() == 0) {
        gaps.DeleteAt(0);
    }
    DropGapsBetweenThinColumns(coverage, lineCount, gaps);
    if (gaps.Size() < MinRegularGapCount && std::ranges::all_of(gaps, IsNarrow)) {
        gaps.DeleteAll();
    }
    if (lineCount == 1) {
        DropWordSpacesOfSingleLine(gaps);
    }
}

enum class ColumnSide { Before = -1, After = 1 };

// Among equal coverages, the shoulder and the bottom are the positions nearest to the edge.
CColumnEdge MeasureEdge(const CHisto& coverage, int position, ColumnSide side)
{
    CColumnEdge edge{position, position, position};
    for (int distance = 1; distance <= EdgeWindow; ++distance) {
        const int offset = distance * static_cast<int>(side);
        const int inColumn = std::clamp(position + offset, coverage.Min(), coverage.Max());
        const int inGap = std::clamp(position - offset, coverage.Min(), coverage.Max());
        if (coverage.Count(inColumn) > coverage.Count(edge.shoulder)) {
            edge.shoulder = inColumn;
        }
        if (coverage.Count(inGap) < coverage.Count(edge.bottom)) {
            edge.bottom = inGap;
        }
    }
    edge.drop = coverage.Count(edge.shoulder) - coverage.Count(edge.bottom);
    return edge;
}

int FindEndOfWords(const CHisto& coverage)
{
    int end = coverage.Max() + 1;
    while (end > coverage.Min() && coverage.Count(end - 1) == 0) {
        --end;
    }
    return end;
}

} // namespace

CHisto FillCoverageHistogram(const IPreOutText& text, const CCommonTabsLinesGroup& group)
{
    CHisto coverage(0, group.GetWidthInUnits());
    for (const int lineIndex : group.Lines()) {
        for (const IPreOutWord& word : text.GetLine(lineIndex).Words()) {
            if (IsTabCandidate(word)) {
                continue;
            }
            const CExtent extent = group.Axis().GetExtent(word.TextRect());
            TSL_ASSERT(extent.start <= extent.end);
            coverage.Add(group.Unit().Round(extent.start), 1);
            coverage.Add(group.Unit().Round(extent.end) + 1, -1);
        }
    }
    coverage.Accumulate();
    return coverage;
}

Tsl::CArray<CTabGap> FindGaps(const CHisto& coverage, int lineCount)
{
    CGaps gaps = FindLowCoverageRuns(coverage, lineCount);
    FilterGaps(coverage, lineCount, gaps);
    for (CTabGap& gap : gaps) {
        gap.start = MeasureEdge(coverage, gap.start.position, ColumnSide::Before);
        gap.end = MeasureEdge(coverage, gap.end.position, ColumnSide::After);
    }

    // The word spaces of two lines often fall one above the other.
    if (lineCount < MinLinesOfColumn) {
        gaps.DeleteIf([&](const CTabGap& gap) {
            return gap.Width() <= 1 && gap.start.drop == lineCount && gap.end.drop == lineCount;
        });
    }

    for (int index = 0; index < gaps.Size(); ++index) {
        gaps[index].columnEnd = index + 1 < gaps.Size()
                                    ? gaps[index + 1].start
                                    : MeasureEdge(coverage, FindEndOfWords(coverage), ColumnSide::Before);
    }
    return gaps;
}

} // namespace Lumora
