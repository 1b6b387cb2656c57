#pragma once

#include "pagemodel/results/BatchCarryOver.h"
#include "pagemodel/results/SimpleList.h"
#include "pagemodel/results/SimpleListLineInfo.h"

#include "tessil/Array.h"
#include "tessil/PointerArray.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace TextLayout {
class IListItem;
class ISimpleList;
} // namespace TextLayout

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CBriefPageElement;
class ISimpleListJoinJudge;

/// The items that earlier batches saved in the host's lists, sorted by the host index of their pages, so that each
/// page that a batch does not analyse finds its own without a walk of every list. The items of a page keep the order
/// of the walk: the lists in the order given, each list's items and sub-lists depth first; a list stops at its first
/// item of the other flow.
class CSavedLinesByPage {
public:
    /// An item with its line's data, and the place of its list in the walk.
    struct CSavedLine {
        const TextLayout::IListItem* item;
        int list;
    };

    /// Walks one more list, the `list`-th.
    void Collect(const TextLayout::ISimpleList* savedList, int list, bool isMainFlow);
    std::span<const CSavedLine> LinesOf(int pageValue) const;

private:
    std::unordered_map<int, std::vector<CSavedLine>> linesByPage;
};

/// Finds the lists of one batch: the candidate lines of the main flow of all its pages as one sequence, so that a
/// list may run on over columns and pages, then the lines of each frame and each table cell on their own. Pages that
/// the batch does not analyse take part through the items that earlier batches saved in the host's lists. Lives for
/// one run of the list step; the batch and the judge are borrowed.
class CSimpleListFinder {
public:
    CSimpleListFinder(const CBriefLineAllocator& context, const ISimpleListJoinJudge& judge);

    /// Searches the sequence and appends the lists of its best reading to `lists`, the last in reading order first.
    /// With `carried`, the search takes up and keeps its readings of the saved items there (CSimpleListSearch). With
    /// `keepsOpenList`, the list still open after the last line is kept even when it is too weak to be a list yet.
    void FindLists(const Tsl::CArray<CSimpleListLineInfo>& records, Tsl::CPointerArray<CSimpleList>& lists,
                   Tsl::CPtrOwner<CBatchCarryOver::CPart>* carried = nullptr, bool keepsOpenList = false);

    /// The candidate lines of the columns of every page in reading order, saved items for the pages not analysed.
    void CollectMainFlowLines(Tsl::CArray<CSimpleListLineInfo>& records);
    /// The candidate lines of the text elements of the page's columns; the page must be analysed.
    void CollectPageMainFlowLines(const CBriefPage& page, Tsl::CArray<CSimpleListLineInfo>& records);

    /// Searches every frame and table cell of the batch, and the saved lists of frames and cells of the other pages.
    void FindListsInFramesAndTables(Tsl::CPointerArray<CSimpleList>& lists);
    /// The tables of the page's columns first, then those of its frames; the page must be analysed.
    void FindListsInTables(const CBriefPage& page, Tsl::CPointerArray<CSimpleList>& lists);
    /// Each cell of the table on its own.
    void FindListsInTable(const CBriefPageElement& table, Tsl::CPointerArray<CSimpleList>& lists);

private:
    const CBriefLineAllocator& context;
    const ISimpleListJoinJudge& judge;
    /// The columns of the main-flow texts, which their lines' indents are measured from.
    CTextColumnRects columns;

    /// Searches the saved lines of a page, list by list.
    void FindListsInSavedGroups(std::span<const CSavedLinesByPage::CSavedLine> lines,
                                Tsl::CPointerArray<CSimpleList>& lists);
    /// Searches the group when it has enough lines to make a list.
    void FindListsInGroup(const Tsl::CArray<CSimpleListLineInfo>& group, Tsl::CPointerArray<CSimpleList>& lists);
};

/// The list step of the batch: replaces the lists of the document results by those found now. Does nothing unless
/// the parameters ask for lists; finds none where there is no model to judge the list structure.
void FindListsInDocument(CBriefLineAllocator& batch);

} // namespace Lumora
