/*
 * Holds what the steps of the search share: page features computed once in the constructor, and
 * the current candidates with the first lines of their paragraphs. Both ways of setting candidates
 * refill the list, sort it by position and then rebuild the covered lines, so that the two stay in
 * step. Font summaries over page ranges are merged on request from the page storage and not kept.
 */
#include "runningtitles/features/RtDocumentInfo.h"

#include "entry/document/PagePrivateStorage.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"

#include <algorithm>
#include <tuple>

namespace Lumora {

namespace {

// The creation order comes last, so that candidates with equal rectangles still have a definite
// order, whatever the sort does with equal keys.
auto PositionKey(const CRtHypothesis* hypothesis)
{
    const Tsl::CRect& rect = hypothesis->GetRect();
    return std::make_tuple(hypothesis->GetPage().GetPageIndex(), rect.top, rect.left, rect.bottom, rect.right,
                           hypothesis->GetCreationOrder());
}

template<class Hypothesis>
void SortByPosition(std::span<Hypothesis*> list)
{
    Tsl::QuickSort(list, [](const CRtHypothesis* first, const CRtHypothesis* second) {
        return PositionKey(first) < PositionKey(second);
    });
}

} // namespace

CRtDocumentInfo::CRtDocumentInfo(const CBriefLineAllocator& batch) : batch(batch)
{
    pageFeatures.Grow(batch.GetPageCount());
    for (const CBriefPage* page : batch.GetPages()) {
        if (!page->IsBuiltFromLoadedPage()) {
            // The null keeps the list aligned with the pages of the batch; without it later pages
            // would be found at the wrong position.
            pageFeatures.Add(nullptr);
            continue;
        }
        CRtPageFeatures& features = *pageFeatures.Add(Tsl::MakeOwner<CRtPageFeatures>());
        const Tsl::CRect& content = page->GetContentRect();
        // The longer side of the content is the scale here, the same measure that the candidate
        // features divide by.
        CalcPageFeatures(*page, content, std::max(content.Width(), content.Height()), features);
    }
}

const CRtPageFeatures& CRtDocumentInfo::GetPageFeatures(int pagePosition) const
{
    TSL_ASSERT(pageFeatures.Size() == batch.GetPageCount());
    TSL_ASSERT(pageFeatures.IsValidIndex(pagePosition));
    TSL_ASSERT(pageFeatures[pagePosition] != nullptr);
    return *pageFeatures[pagePosition];
}

void CRtDocumentInfo::SetHypotheses(const std::unordered_set<const CRtHypothesis*>& candidates)
{
    CollectSetKeys(candidates, hypotheses);
    SortHypotheses(hypotheses.Span());
    RebuildCoveredLines();
}

// The list is emptied before the candidates are read, so they must not be a view of this object's
// own list, such as GetHypotheses returns.
void CRtDocumentInfo::SetHypotheses(std::span<const CRtHypothesis* const> candidates)
{
    hypotheses.DeleteAll();
    hypotheses.Grow(static_cast<int>(candidates.size()));
    for (const CRtHypothesis* candidate : candidates) {
        hypotheses.Add(candidate);
    }
    SortHypotheses(hypotheses.Span());
    RebuildCoveredLines();
}

void CRtDocumentInfo::ClearHypotheses()
{
    hypotheses.DeleteAll();
    coveredLines.DeleteAll();
}

void CRtDocumentInfo::RebuildCoveredLines()
{
    coveredLines.DeleteAll();
    for (const CRtHypothesis* hypothesis : hypotheses) {
        for (const CRtTextUnit& unit : hypothesis->GetUnits()) {
            for (int index = 0; index < unit.GetParagraphCount(); ++index) {
                coveredLines.Add(&unit.GetLine(index).GetLine(0));
            }
        }
    }
}

void CRtDocumentInfo::CollectSetKeys(const std::unordered_set<const CRtHypothesis*>& set,
                                     Tsl::CArray<const CRtHypothesis*>& list)
{
    list.DeleteAll();
    list.Grow(static_cast<int>(set.size()));
    for (const CRtHypothesis* hypothesis : set) {
        list.Add(hypothesis);
    }
    Tsl::QuickSortBy(list.Span(), [](const CRtHypothesis* hypothesis) { return hypothesis->GetCreationOrder(); });
}

void CRtDocumentInfo::SortHypotheses(std::span<const CRtHypothesis*> list)
{
    SortByPosition(list);
}

void CRtDocumentInfo::SortHypotheses(std::span<CRtHypothesis*> list)
{
    SortByPosition(list);
}

// The end is exclusive, so equal bounds give the summary of no pages. The page summaries are
// merged first and the record is taken once from the whole, because medians of single pages cannot
// be combined afterwards.
CPreFontRecord CRtDocumentInfo::GetPagesFontSummary(int first, int end) const
{
    TSL_ASSERT(0 <= first && first <= end && end <= batch.GetPageCount());
    CPreFontSummary summary;
    for (int page = first; page < end; ++page) {
        summary.Merge(batch.GetPageStorage(page).preFontSummary);
    }
    return summary.GetSummary();
}

} // namespace Lumora
