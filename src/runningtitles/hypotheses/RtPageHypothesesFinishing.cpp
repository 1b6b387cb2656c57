/*
 * Combines and weeds out the candidates of one page, changing the finder's own list in place.
 * Stacking adds joined footers beside the single ones, pruning scores candidates by their position
 * and removes the unlikely ones, and reducing leaves only the outermost of a side when a wide gap
 * sets it apart. Stacking and reducing read a sorted snapshot of borrowed pointers, which new
 * candidates do not enter. A side that holds stacked lines is not reduced, so the order of the
 * calls affects the result.
 */
#include "runningtitles/hypotheses/RtPageHypothesesFinishing.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefSeparator.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/hypotheses/RtPageHypothesesFinder.h"
#include "runningtitles/position/BlockPositionDetector.h"
#include "tessil/Rational.h"
#include "tessil/Sort.h"

#include <algorithm>
#include <tuple>

namespace Lumora {

namespace {

// Letters this much larger than the document's are a heading, unless they stand at the right or at the very top.
constexpr Tsl::rational MaxFontSizePerDocument(7, 3);
constexpr Tsl::rational HeadingZoneWidth(3, 5);
constexpr Tsl::rational TopZoneHeight(1, 15);

using CHypothesisList = Tsl::CArray<CRtHypothesis*>;

// Runs from top to bottom, so the outermost candidate is the first of the headers but the last of
// the footers. The finder keeps ownership.
CHypothesisList CollectSide(CRtPageHypothesesFinder& finder, bool isHeader)
{
    CHypothesisList side;
    for (CRtHypothesis* hypothesis : finder.GetHypotheses().Span()) {
        if (hypothesis->IsHeader() == isHeader) {
            side.Add(hypothesis);
        }
    }
    Tsl::QuickSort(side.Span(), [](const CRtHypothesis* first, const CRtHypothesis* second) {
        return CRtPageHypothesesFinishing::IsBefore(*first, *second);
    });
    return side;
}

// The candidate must still be in the finder's list, and its pointer must not be used after the
// call.
void DeleteFromList(CRtPageHypothesesFinder& finder, const CRtHypothesis* hypothesis)
{
    finder.GetHypotheses().DeleteAt(finder.GetHypotheses().Find(hypothesis));
}

// The lines of the page's candidates, which count as marked for the position of each of them.
CRtTextRanges CandidateLines(CRtPageHypothesesFinder& finder)
{
    CRtTextRanges lines{&finder.GetPage(), {}};
    for (const CRtHypothesis* hypothesis : finder.GetHypotheses().Span()) {
        for (const CRtTextUnit& unit : hypothesis->GetUnits()) {
            lines.ranges.Add({unit.GetElement().GetText(), unit.GetFirstLineIndex(), unit.GetEndLineIndex()});
        }
    }
    return lines;
}

// For a document size of 12 the limit is 28, so a median of 29 is large. On a page 1500 wide and
// 3000 high the text must also start left of 900 and below 200. If either size is unknown, the
// answer is false.
bool IsLargeLeftText(const CRtHypothesis& hypothesis, std::optional<int> documentFontSize)
{
    const int size = hypothesis.GetFontSummary().GetSummary().medianSize;
    const Tsl::CRect& pageRect = hypothesis.GetPage().GetPageRect();
    return size != 0 && documentFontSize && size > (MaxFontSizePerDocument * *documentFontSize).Round() &&
           hypothesis.GetRect().left < (HeadingZoneWidth * pageRect.Width()).Round() &&
           hypothesis.GetRect().top > (TopZoneHeight * pageRect.Height()).Round();
}

bool ReachesTheMiddle(const CRtHypothesis& hypothesis)
{
    const int middle = hypothesis.GetPage().GetContentRect().CenterPoint().y;
    return hypothesis.IsHeader() ? hypothesis.GetRect().bottom >= middle : hypothesis.GetRect().top <= middle;
}

// Whether the candidate goes; the score of one that may stay is set on the way.
bool ShouldGo(CRtHypothesis& hypothesis, std::optional<int> documentFontSize, const CRtTextRanges& lines)
{
    // Comes before the test for marked candidates, so an empty rectangle goes even when the host
    // marked it.
    if (hypothesis.GetRect().IsEmpty()) {
        return true;
    }
    // These stay without the checks below, and no position score is set for them here.
    if (hypothesis.IsPredefined() || IsInSeparatorBox(hypothesis.GetPage().GetSeparators(), hypothesis.GetRect())) {
        return false;
    }
    if (IsLargeLeftText(hypothesis, documentFontSize) || ReachesTheMiddle(hypothesis)) {
        return true;
    }
    const CBlockPositionContext context{&hypothesis.GetPage(), hypothesis.GetRect(), hypothesis.IsHeader()};
    hypothesis.SetPositionScore(CBlockPositionDetector::DetectPosition(context, std::span(&lines, 1)).score);
    // For a footer this decides: without a positive score it goes, even when a rule or a white gap
    // parts it from the body.
    if (hypothesis.GetPositionScore() > 0) {
        return false;
    }
    // A header needs no good neighbourhood when something else parts it from the body.
    return !hypothesis.IsHeader() ||
           (hypothesis.GetSeparatorIndex() == CRtHypothesis::NoSeparator && !hypothesis.HasWhiteGap() &&
            hypothesis.GetContentType() != RtContentType::Picture);
}

bool IsStacked(const CRtHypothesis* hypothesis)
{
    return hypothesis->GetLinesType() == RtLinesType::Stacked;
}

// Keeps only `kept` of the side when the gap next to it is wide and every gap further in at most half as wide.
void ReduceSide(CRtPageHypothesesFinder& finder, bool isHeader)
{
    const CHypothesisList side = CollectSide(finder, isHeader);
    // With fewer than three candidates there is no inner gap to hold against the outer one.
    if (side.Size() < 3 || std::ranges::any_of(side, IsStacked)) {
        return;
    }
    const int n = side.Size();
    const CRtHypothesis* innermost = isHeader ? side[n - 1] : side[0];
    // A rule at the innermost candidate parts the whole side from the body, so all of it is kept.
    if (innermost->GetSeparatorIndex() != CRtHypothesis::NoSeparator) {
        return;
    }
    const auto gapBelow = [&](int i) { return side[i + 1]->GetRect().top - side[i]->GetRect().bottom; };
    const int outerGap = isHeader ? gapBelow(0) : side[n - 1]->GetRect().top - side[n - 2]->GetRect().bottom;
    if (outerGap <= 0) {
        return;
    }
    const int firstInner = isHeader ? 1 : 0;
    const int endInner = isHeader ? n - 1 : n - 2;
    // The bounds leave out the outer gap itself. With an outer gap of 41 the limit is 20, so a
    // single inner gap of 21 keeps the side whole; overlapping candidates have a negative gap and
    // pass.
    for (int i = firstInner; i < endInner; ++i) {
        if (gapBelow(i) > outerGap / 2) {
            return;
        }
    }
    const CRtHypothesis* kept = isHeader ? side[0] : side[n - 1];
    for (const CRtHypothesis* hypothesis : side) {
        if (hypothesis != kept) {
            DeleteFromList(finder, hypothesis);
        }
    }
}

} // namespace

// The left, bottom and right edges break ties between candidates of one page that start at the
// same height.
bool CRtPageHypothesesFinishing::IsBefore(const CRtHypothesis& first, const CRtHypothesis& second)
{
    const Tsl::CRect& a = first.GetRect();
    const Tsl::CRect& b = second.GetRect();
    return std::tuple(first.GetPage().GetPageIndex(), a.top, a.left, a.bottom, a.right) <
           std::tuple(second.GetPage().GetPageIndex(), b.top, b.left, b.bottom, b.right);
}

// Builds stacks from the lowest footer upwards. Footers A, B and C from top to bottom add C with
// B, then C with B and A; the single ones remain as rivals.
void CRtPageHypothesesFinishing::StackFooters(CRtPageHypothesesFinder& finder)
{
    const CHypothesisList footers = CollectSide(finder, false);
    if (footers.Size() < 2) {
        return;
    }
    const CRtHypothesis* stacked = footers.Last();
    for (int i = footers.Size() - 2; i >= 0; --i) {
        // Each stack is a copy of the previous one, so the shorter stack stays a candidate. The
        // first failed attachment ends the stacking, and that copy is dropped.
        auto stack = Tsl::MakeOwner<CRtHypothesis>(*stacked);
        if (!stack->AttachVertically(*footers[i])) {
            return;
        }
        stacked = finder.GetHypotheses().Add(std::move(stack));
    }
}

// All verdicts are reached before anything is deleted, against the lines of the full list, so an
// earlier removal cannot change a later score.
void CRtPageHypothesesFinishing::Prune(CRtPageHypothesesFinder& finder, std::optional<int> documentFontSize)
{
    const CRtTextRanges lines = CandidateLines(finder);
    Tsl::CArray<bool> goes;
    for (CRtHypothesis* hypothesis : finder.GetHypotheses().Span()) {
        goes.Add(ShouldGo(*hypothesis, documentFontSize, lines));
    }
    // Going backwards keeps the remaining indices of the verdicts and the candidates in step.
    for (int i = goes.Size() - 1; i >= 0; --i) {
        if (goes[i]) {
            finder.GetHypotheses().DeleteAt(i);
        }
    }
}

void CRtPageHypothesesFinishing::ReduceHeaders(CRtPageHypothesesFinder& finder)
{
    ReduceSide(finder, true);
}

void CRtPageHypothesesFinishing::ReduceFooters(CRtPageHypothesesFinder& finder)
{
    ReduceSide(finder, false);
}

} // namespace Lumora
