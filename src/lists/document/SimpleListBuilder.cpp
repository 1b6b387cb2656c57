#include "lists/document/SimpleListBuilder.h"

#include "lists/document/SimpleListStructureHypothesis.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

// Depth first, a node before its children.
void SplitBeforeItems(const CSimpleListNodeHypothesis& node)
{
    for (const auto& child : node.GetChildren()) {
        TSL_ASSERT(child != nullptr);
        const CSimpleListLineInfo* record = child->GetLineInfo();
        // Saved items have no line in this batch to split at.
        if (record != nullptr && record->line != nullptr) {
            const CBriefLine& line = *record->line;
            const CBriefParagraph* paragraph = line.GetParagraph();
            TSL_ASSERT(paragraph != nullptr);
            const int lineInParagraph = line.GetIndex() - paragraph->GetFirstLine();
            if (lineInParagraph > 0) {
                CBriefText::SplitParagraph(line.GetText(), paragraph->GetIndex(), lineInParagraph);
            }
        }
        SplitBeforeItems(*child);
    }
}

// An empty node of the reading becomes an item without a line, whose sub-list holds what the node groups.
void FillList(CSimpleList& list, const CSimpleListNodeHypothesis& node)
{
    for (const auto& child : node.GetChildren()) {
        TSL_ASSERT(child != nullptr && !child->IsRoot());
        CSimpleListItem& item = list.AddItem(child->GetLineInfo());
        FillList(item.subList, *child);
    }
}

// Both paths must have the same outer levels, and the first one's last level must follow the other's.
bool NumbersOn(std::span<const int> first, std::span<const int> last)
{
    if (first.empty() || first.size() != last.size()) {
        return false;
    }
    const std::size_t outer = first.size() - 1;
    return std::equal(first.begin(), first.begin() + outer, last.begin()) && first[outer] == last[outer] + 1;
}

} // namespace

void CSimpleListBuilder::BuildLists(CSimpleListStructureHypothesis& hypothesis, Tsl::CPointerArray<CSimpleList>& lists,
                                    bool keepsOpenList)
{
    TSL_ASSERT(lists.IsEmpty());
    hypothesis.DropUnacceptableLists(keepsOpenList);
    SplitParagraphsAtItems(hypothesis);
    CreateLists(hypothesis, lists);
    for (CSimpleList* list : lists.Span()) {
        ComputeListProperties(*list);
    }
    for (CSimpleList* list : lists.Span()) {
        ComputeNumberPaths(*list, {});
    }
    // Only the sub-lists of top-level items are told whether they go on from an earlier sub-list.
    for (CSimpleList* list : lists.Span()) {
        list->isContinuation = IsContinuation(*list);
        for (CSimpleListItem* item : list->items.Span()) {
            item->subList.isContinuation = IsContinuation(item->subList);
        }
    }
}

void CSimpleListBuilder::SplitParagraphsAtItems(const CSimpleListStructureHypothesis& hypothesis)
{
    for (const CSimpleListNodeHypothesis* root : hypothesis.GetLists()) {
        TSL_ASSERT(root->IsRoot());
        SplitBeforeItems(*root);
    }
}

void CSimpleListBuilder::CreateLists(const CSimpleListStructureHypothesis& hypothesis,
                                     Tsl::CPointerArray<CSimpleList>& lists)
{
    for (const CSimpleListNodeHypothesis* root : hypothesis.GetLists()) {
        TSL_ASSERT(root->IsRoot());
        FillList(lists.AddNew(), *root);
    }
}

bool CSimpleListBuilder::IsContinuation(const CSimpleList& list)
{
    if (list.numberingStyle == CSimpleList::NoNumberingStyle || list.numberingStyle == CSimpleList::BulletStyle ||
        list.items.IsEmpty() || list.ownerItem == nullptr) {
        return false;
    }
    const CSimpleList& parent = *list.ownerItem->list;
    if (parent.items.Size() == 1) {
        return false;
    }
    const auto owner = std::find(parent.items.begin(), parent.items.end(), list.ownerItem);
    TSL_ASSERT(owner != parent.items.end());
    // The nearest earlier sub-list with items decides, whatever lies further back.
    for (auto earlier = owner; earlier != parent.items.begin();) {
        --earlier;
        const CSimpleList& earlierList = (*earlier)->subList;
        if (earlierList.items.IsEmpty()) {
            continue;
        }
        return HaveSameNumberingFormat(list, earlierList) &&
               NumbersOn(list.GetItem(0).numberPath.Span(),
                         earlierList.GetItem(earlierList.items.Size() - 1).numberPath.Span());
    }
    return false;
}

} // namespace Lumora
