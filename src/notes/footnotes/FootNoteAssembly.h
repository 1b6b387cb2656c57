#pragma once

#include "notes/footnotes/FootNoteContentGroup.h"

#include <set>
#include <vector>

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CFootNoteAnchorHypothesis;
class CFootNoteAnchorSeries;

/// Puts the footnotes of one anchor series together from the body groups of the batch's pages: fixes the values of
/// every group, splits parts that hold several bodies, carries a body on to the pages after it, gives values to
/// bodies that no series matched (for a numbering that runs on), and attaches the anchors. It keeps every group
/// under its series, or under its page while it has none; the finder owns the groups.
class CFootNoteAssembly {
public:
    explicit CFootNoteAssembly(const CBriefLineAllocator& batch);

    /// Under the group's series, or, without one, under the page of its first part, which it must have.
    void Register(CFootNoteContentGroup& group);
    /// The footnotes of the series, each with its anchors and its parts; none when no footnote has both.
    std::vector<CFootNoteCandidate> MatchSeries(CFootNoteAnchorSeries& series);

    /// Moves the group to the key of its new series, or of its page for none.
    void Reassign(CFootNoteContentGroup& group, CFootNoteAnchorSeries* series);
    /// By page, then by last value; equal keys in the order of registration.
    std::vector<CFootNoteContentGroup*> GroupsOfSeries(const CFootNoteAnchorSeries& series) const;

private:
    struct CEntry {
        CFootNoteContentGroup* group = nullptr;
        // Null for a group that is kept under its page.
        const CFootNoteAnchorSeries* series = nullptr;
        const CBriefPage* page = nullptr;
    };

    // The values of one group while its range is fixed.
    struct CRangeFix {
        int first = -1;
        int last = -1;
        int lowest = -1;
        int highest = -1;
        int prevLast = -1;
        int nextFirst = -1;
        bool continues = false;
    };
    using CUsedAnchors = std::set<const CFootNoteAnchorHypothesis*>;

    const CBriefLineAllocator& batch;
    std::vector<CEntry> entries;
    // Of the series being assembled.
    CFootNoteAnchorSeries* series = nullptr;
    std::vector<CFootNoteCandidate> candidates;

    void BuildContents(const std::vector<CFootNoteContentGroup*>& groups);
    void NumberLeadPart(CFootNoteContentGroup& group, int usedParts, int& numbered);
    bool FixGroupRange(const std::vector<CFootNoteContentGroup*>& groups, int index) const;
    void ReachNextPage(CRangeFix& fix, bool isNextNumbered) const;
    bool IsLeadRangeVouched(const CRangeFix& fix, const CBriefPage& page, int min, int max) const;
    void LowerFirst(CRangeFix& fix, int min) const;
    void ContinueOnLaterPages(const std::vector<CFootNoteContentGroup*>& groups, int index);
    void AssignLostBefore(const std::vector<CFootNoteContentGroup*>& groups);
    void AssignLostAfter(const std::vector<CFootNoteContentGroup*>& groups);
    void AssignLostBetween(const std::vector<CFootNoteContentGroup*>& groups);
    bool AssignLostOnPage(const CBriefPage& page, int& low, int high, bool isExact,
                          const CFootNoteContentGroup& reference);
    void Adopt(CFootNoteContentGroup& lost, int low, int high, const CFootNoteContentGroup& reference);
    void AssignValues(CFootNoteContentGroup& group, int index, int low, int high);
    std::vector<CFootNoteTextPosition> SplitPositions(const CFootNoteContentGroup& group, int index, int count) const;
    void MatchAnchors();
    void AttachAnchors(const CFootNoteContentGroup& group, int value, CFootNoteCandidate& candidate,
                       CUsedAnchors& used) const;

    CFootNoteContentGroup* FindLostGroup(const CBriefPage& page) const;
    /// In page order, each once.
    std::vector<const CBriefPage*> PagesWithLostGroups() const;
    const CBriefPage* PageAfter(const CBriefPage& page) const;
    const CBriefPage* PageBefore(const CBriefPage& page) const;
};

} // namespace Lumora
