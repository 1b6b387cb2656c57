/*
 * Runs the paragraph steps of a batch: spacing, horizontal parameters, tab position clusters and
 * colours. Process first collects the text stream items of the loaded pages into items, and the
 * later steps work from that shared list. The horizontal step alone replaces table cells by joined
 * items; the other steps are given the items as collected.
 */
#include "paragraphs/document/DocumentParagraphParamsProcessor.h"

#include "entry/settings/DebugOptions.h"
#include "entry/settings/TaskOptions.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/document/ParagraphColorParamsProcessor.h"
#include "paragraphs/document/ParagraphSpaceAfterBeforeProcessor.h"
#include "paragraphs/horizontal/OldParagraphHorizontalParamsProcessor.h"
#include "paragraphs/horizontal/ParagraphHorizontalParamsProcessor.h"
#include "paragraphs/stream/SectionContinuations.h"
#include "paragraphs/stream/TextStreamItemsCollector.h"
#include "tabs/positions/TabPosClusters.h"
#include "tessil/Errors.h"

namespace Lumora {

CDocumentParagraphParamsProcessor::CDocumentParagraphParamsProcessor(const CBriefLineAllocator& batch) : batch(batch) {}

void CDocumentParagraphParamsProcessor::Process()
{
    // This has to come first, since the later steps read items and would have nothing to work on.
    CollectItems();
    SetSpaces();
    ProcessHorizontalParams();
    CTabPosClusters::Process(items.Span());
    SetColors();
}

void CDocumentParagraphParamsProcessor::CollectItems()
{
    const CSectionContinuations continuations(batch.GetDocumentStructure());
    for (const CBriefPage* page : batch.GetPages()) {
        if (page->IsLoaded()) {
            CTextStreamItemsCollector(*page, continuations, items).Collect();
        }
    }
}

void CDocumentParagraphParamsProcessor::SetSpaces() const
{
    const bool isExactMode = batch.GetParams().HasFlag(QF_PdfEditMode);
    for (const CTextStreamItem* item : items) {
        CParagraphSpaceAfterBeforeProcessor(*item, isExactMode).Process();
    }
}

// The rules of the old path need no trained model; they serve where the models are not wanted.
void CDocumentParagraphParamsProcessor::ProcessHorizontalParams()
{
    // The joined items belong to this local array, so they last through the second loop and are
    // gone when the method returns. A table cell is processed only through its joined item, which
    // is why the first loop passes cells over.
    const Tsl::CPointerArray<CTextStreamItem> cells = JoinTableCellItems();
    for (const CTextStreamItem* item : items) {
        if (!item->IsTableCell()) {
            ProcessHorizontalParams(*item);
        }
    }
    for (const CTextStreamItem* cell : cells) {
        TSL_ASSERT(cell->IsTableCell());
        ProcessHorizontalParams(*cell);
    }
}

void CDocumentParagraphParamsProcessor::ProcessHorizontalParams(const CTextStreamItem& item) const
{
    // Either option is enough to take the old path, which is given no mode flags.
    if (DebugOptions::UseOldParagraphAlignmentFinder.GetValue() || TaskOptions::UseOldParagraphAlignmentFinder.Get()) {
        COldParagraphHorizontalParamsProcessor::Process(item);
        return;
    }
    const ILumoraParams& params = batch.GetParams();
    const CIndentsMode mode{.isPdfEditMode = params.HasFlag(QF_PdfEditMode),
                            .canCorrectInPdfEditMode = params.HasFlag(QF_CanSafelyCorrectIndentsInPdfEditMode)};
    CParagraphHorizontalParamsProcessor(item, mode).Process();
}

Tsl::CPointerArray<CTextStreamItem> CDocumentParagraphParamsProcessor::JoinTableCellItems() const
{
    Tsl::CArray<const CTextStreamItem*> cells;
    for (const CTextStreamItem* item : items) {
        if (item->IsTableCell()) {
            cells.Add(item);
        }
    }
    Tsl::CPointerArray<CTextStreamItem> joined;
    // Each round takes the first cell left and gathers those it can join. With cells A, B and C
    // where A joins C, the groups are A with C, then B alone; a cell that joins nothing still
    // forms a group of one.
    while (!cells.IsEmpty()) {
        Tsl::CArray<const CTextStreamItem*> group;
        group.Add(cells[0]);
        cells.DeleteAt(0);
        for (int index = 0; index < cells.Size();) {
            // Only the group's first cell is asked, so a cell that could join just a later member
            // stays out. After a removal the next cell has moved into this index, which therefore
            // does not advance.
            if (group[0]->CanJoin(*cells[index])) {
                group.Add(cells[index]);
                cells.DeleteAt(index);
            } else {
                ++index;
            }
        }
        const CTextStreamItem& item = *joined.Add(Tsl::MakeOwner<CTextStreamItem>(group.Span()));
        TSL_ASSERT(item.IsTableCell() && !item.IsSpaceBeforeFromTop());
    }
    return joined;
}

void CDocumentParagraphParamsProcessor::SetColors() const
{
    for (const CBriefPage* page : batch.GetPages()) {
        if (page->IsLoaded()) {
            // Each loaded page is handed the items of the whole batch, not just its own.
            CParagraphColorParamsProcessor(*page, items.Span()).Process();
        }
    }
}

} // namespace Lumora
