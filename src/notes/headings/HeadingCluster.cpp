#include "notes/headings/HeadingCluster.h"

#include "pagemodel/BriefLineAllocator.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"
#include "util/NumberTools.h"

#include <algorithm>

namespace Lumora {

namespace {

// A font below 11/10 of the body's is body-sized; from 19/20 of it on, emphasis may still set it apart.
constexpr double BodySizedLimit = 1.1;
constexpr double BodySizedEmphasisFloor = 0.95;
// Strokes this much thicker than those of the body and of the next paragraph make a body-sized line stand out.
constexpr double EmphasisThicknessRatio = 1.2;
// A text of no more letters may have mixed sizes and still count as emphasised.
constexpr int MaxLettersOfMixedSizes = 5;
// Headings of more lines on average are paragraphs.
constexpr int MaxLinesPerHeading = 2;
// A gap of more than two line heights sets a line apart from its neighbours.
constexpr int IsolatingGapLines = 2;
// A centred title at the top of its page over text a third larger than its own.
constexpr int LargerTextAboveNumerator = 3;
constexpr int LargerTextAboveDenominator = 4;

bool IsIsolatingGap(int gap, int lineHeight)
{
    return gap == 0 || gap > IsolatingGapLines * lineHeight;
}

bool IsBeforeInPlace(const Tsl::CPtr<CHeadingHypothesis>& a, const Tsl::CPtr<CHeadingHypothesis>& b)
{
    return a->GetPageIndex() != b->GetPageIndex() ? a->GetPageIndex() < b->GetPageIndex()
                                                  : a->GetFirst() < b->GetFirst();
}

} // namespace

void SortByPlace(CHeadingHypotheses& headings)
{
    Tsl::QuickSort(headings, IsBeforeInPlace);
}

CHeadingCluster::CHeadingCluster(const CBriefLineAllocator& document, Tsl::CPtr<CHeadingHypothesis> heading)
    : document(document), statistics(heading->GetStatistics())
{
    headings.Add(std::move(heading));
    CalcFlags();
    CalcSpread();
}

CHeadingCluster::CHeadingCluster(const CBriefLineAllocator& document, CHeadingClusters& group)
    : document(document), tally(std::make_unique<CHeadingStatisticsTally>())
{
    for (const Tsl::CPtr<CHeadingCluster>& member : group) {
        numerators.AddArray(member->numerators.Span());
        if (member->tally != nullptr) {
            tally->Join(*member->tally);
            continue;
        }
        for (const Tsl::CPtr<CHeadingHypothesis>& heading : member->headings) {
            tally->Add(heading->GetStatistics());
        }
    }
    JoinHeadings(group);
    group.DeleteAll();
    SortByPlace(numerators);
    Recalculate();
}

// The headings of each member are in place order already, and a large cluster meets many small ones: only the
// others are sorted, and then merged with the largest. No two headings share a place.
void CHeadingCluster::JoinHeadings(const CHeadingClusters& group)
{
    int largest = 0;
    for (int m = 1; m < group.Size(); ++m) {
        largest = group[m]->headings.Size() > group[largest]->headings.Size() ? m : largest;
    }
    CHeadingHypotheses others;
    for (int m = 0; m < group.Size(); ++m) {
        if (m != largest) {
            others.AddArray(group[m]->headings.Span());
        }
    }
    SortByPlace(others);
    const CHeadingHypotheses& most = group[largest]->headings;
    headings.SetSize(most.Size() + others.Size());
    std::ranges::merge(most, others, headings.begin(), IsBeforeInPlace);
}

void CHeadingCluster::MoveMarked(const Tsl::CDynamicBitSet& marked, CHeadingHypotheses& moved)
{
    const int movedBefore = moved.Size();
    for (int i = headings.Size() - 1; i >= 0; --i) {
        if (marked.Has(i)) {
            if (tally != nullptr) {
                tally->Remove(headings[i]->GetStatistics());
            }
            moved.Add(headings[i]);
            headings.DeleteAt(i);
        }
    }
    if (moved.Size() > movedBefore && !headings.IsEmpty()) {
        Recalculate();
    }
}

void CHeadingCluster::AddNumerators(const CHeadingHypotheses& lines)
{
    numerators.AddArray(lines.Span());
    SortByPlace(numerators);
}

void CHeadingCluster::Recalculate()
{
    TSL_ASSERT(!headings.IsEmpty());
    if (tally == nullptr) {
        tally = std::make_unique<CHeadingStatisticsTally>();
        for (const Tsl::CPtr<CHeadingHypothesis>& heading : headings) {
            tally->Add(heading->GetStatistics());
        }
    }
    statistics = tally->Combine();
    CalcFlags();
    CalcSpread();
}

void CHeadingCluster::CalcFlags()
{
    const CHeadingStatistics& s = statistics;
    const int documentBody = document.GetDocumentSummary().medianSize;
    const int body = std::max(documentBody, s.bodyFontSize);
    isBodySized = false;
    isEmphasised = false;
    isCentredEmphasised = false;
    if (s.fontSize >= RoundToInt(BodySizedLimit * body)) {
        return;
    }
    isBodySized = true;
    if (s.fontSize < RoundToInt(BodySizedEmphasisFloor * body)) {
        return;
    }
    const bool isCompact = s.lineCount <= MaxLinesPerHeading * s.paragraphCount;
    const bool isSetApart = s.gapBefore == 0 || s.gapBefore > IsolatingGapLines * s.lineHeight || s.isUpperCase ||
                            s.isCentred || s.numberingDepth > 0 || s.HasKeyword();
    isEmphasised = s.secondFontSize > EmphasisThicknessRatio * s.bodySecondFontSize && s.nextSecondFontSize != 0 &&
                   s.secondFontSize > EmphasisThicknessRatio * s.nextSecondFontSize &&
                   (s.charCount <= MaxLettersOfMixedSizes || s.isFontSummaryConsistent) && isCompact && isSetApart;
    if (!s.isCentred || !isCompact) {
        return;
    }
    const bool isIsolated = IsIsolatingGap(s.gapAfter, s.lineHeight) && IsIsolatingGap(s.gapBefore, s.lineHeight);
    const bool isTopAboveLarger =
        s.linesAbove == 0 && LargerTextAboveNumerator * s.nextFontSize > LargerTextAboveDenominator * s.fontSize;
    isCentredEmphasised = (isIsolated || isTopAboveLarger) &&
                          (s.isUpperCase || s.hasLetterAttribute20 || s.isDigitsOnly || s.HasKeyword());
}

void CHeadingCluster::CalcSpread()
{
    const int count = headings.Size();
    if (count == 0) {
        spread = 0;
        return;
    }
    const int expected = (document.GetPageCount() - 1 + count) / count;
    int sum = std::max(headings[0]->GetPageIndex() + 1, expected);
    for (int k = 1; k < count; ++k) {
        sum += std::max(headings[k]->GetPageIndex() - headings[k - 1]->GetPageIndex(), expected);
    }
    spread = (sum + expected / 2) / expected;
}

} // namespace Lumora
