#pragma once

#include "pagemodel/results/SimpleList.h"
#include "pagemodel/results/SimpleListLineInfo.h"

#include "tessil/Array.h"
#include "tessil/PointerArray.h"

namespace TextLayout {
class ISimpleList;
}

namespace Lumora {

class CBriefLineAllocator;
class CBriefPage;
class CBriefPageElement;
class ISimpleListJoinJudge;

/// Finds the lists of one batch: the candidate lines of the main flow of all its pages as one sequence, so that a
/// list may run on over columns and pages, then the lines of each frame and each table cell on their own. Pages that
/// the batch does not analyse take part through the items that earlier batches saved in the host's lists. Lives for
/// one run of the list step; the batch and the judge are borrowed.
class CSimpleListFinder {
public:
    CSimpleListFinder(const CBriefLineAllocator& context, const ISimpleListJoinJudge& judge);

    /// Searches the sequence and appends the lists of its best reading to `lists`, the last in reading order first.
    void FindLists(const Tsl::CArray<CSimpleListLineInfo>& records, Tsl::CPointerArray<CSimpleList>& lists);

    /// The candidate lines of the columns of every page in reading order, saved items for the pages not analysed.
    void CollectMainFlowLines(Tsl::CArray<CSimpleListLineInfo>& records);
    /// The candidate lines of the text elements of the page's columns; the page must be analysed.
    void CollectPageMainFlowLines(const CBriefPage& page, Tsl::CArray<CSimpleListLineInfo>& records);
    /// The saved items of the list and its sub-lists that lie on the page and in the flow, depth first. A list stops
    /// at its first item of the other flow.
    static void CollectSavedLines(const CBriefPage& page, const TextLayout::ISimpleList* savedList, bool isMainFlow,
                                  Tsl::CArray<CSimpleListLineInfo>& records);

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

    /// Searches the group when it has enough lines to make a list.
    void FindListsInGroup(const Tsl::CArray<CSimpleListLineInfo>& group, Tsl::CPointerArray<CSimpleList>& lists);
};

/// The list step of the batch: replaces the lists of the document results by those found now. Does nothing unless
/// the parameters ask for lists; finds none where there is no model to judge the list structure.
void FindListsInDocument(CBriefLineAllocator& batch);

} // namespace Lumora
