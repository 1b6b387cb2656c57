#pragma once

#include "pagemodel/results/PreFontRecord.h"
#include "runningtitles/features/RtPageFeatures.h"
#include "tessil/Array.h"
#include "tessil/Map.h"
#include "tessil/PointerArray.h"

#include <span>
#include <unordered_set>

namespace Lumora {

class CBriefLine;
class CBriefLineAllocator;
class CRtHypothesis;

/// What every step of the running-title search of one batch may look at: the batch, the features of each analysed
/// page, the candidates that the search holds at the moment, in page order, and the first lines of their paragraphs.
/// Built on the stack for one batch, which it borrows with the candidates; it owns the page features.
class CRtDocumentInfo {
public:
    explicit CRtDocumentInfo(const CBriefLineAllocator& batch);
    CRtDocumentInfo(const CRtDocumentInfo&) = delete;
    CRtDocumentInfo& operator=(const CRtDocumentInfo&) = delete;

    const CBriefLineAllocator& GetBatch() const { return batch; }
    /// Of the page at this position of the batch; a page that was not analysed has none, and asking is an internal
    /// error.
    const CRtPageFeatures& GetPageFeatures(int pagePosition) const;

    /// In page order, as SortHypotheses leaves them.
    std::span<const CRtHypothesis* const> GetHypotheses() const { return hypotheses.Span(); }
    /// Takes the candidates of the set as the current ones: sorted, with their lines covered again.
    void SetHypotheses(const std::unordered_set<const CRtHypothesis*>& candidates);
    /// Takes the candidates of the list as the current ones, sorted, with their lines covered again.
    void SetHypotheses(std::span<const CRtHypothesis* const> candidates);
    void ClearHypotheses();

    /// Collects again the first line of every paragraph of the current candidates.
    void RebuildCoveredLines();
    /// The line begins a paragraph of a current candidate.
    bool IsCoveredLine(const CBriefLine& line) const { return coveredLines.Has(&line); }

    /// Empties `list` and appends the members of the set in the order in which they were made, so that the order
    /// never depends on where they lie in memory.
    static void CollectSetKeys(const std::unordered_set<const CRtHypothesis*>& set,
                               Tsl::CArray<const CRtHypothesis*>& list);
    /// By page, then by the top, left, bottom and right of the rectangle; candidates alike in all of them stay in the
    /// order in which they were made.
    static void SortHypotheses(std::span<const CRtHypothesis*> list);
    static void SortHypotheses(std::span<CRtHypothesis*> list);

    /// The summary of the body-text letters of the batch's pages [first, end), analysed or not.
    CPreFontRecord GetPagesFontSummary(int first, int end) const;

private:
    const CBriefLineAllocator& batch;
    /// One for each page of the batch; null for a page that was not analysed.
    Tsl::CPointerArray<CRtPageFeatures> pageFeatures;
    Tsl::CArray<const CRtHypothesis*> hypotheses;
    Tsl::CHashTable<const CBriefLine*> coveredLines;
};

} // namespace Lumora
