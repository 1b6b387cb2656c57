#include "lists/document/SimpleListFinder.h"

#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentStructure.h"
#include "lists/document/SimpleListBuilder.h"
#include "lists/document/SimpleListClassifier.h"
#include "lists/document/SimpleListSearch.h"
#include "lumora/LumoraParams.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/LumoraColumn.h"
#include "pagemodel/results/LumoraFrame.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PageElementPrimaryResults.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/Errors.h"

#include <optional>
#include <ranges>

namespace Lumora {

namespace {

using TextLayout::PageElementType;

// A frame or a cell needs this many candidate lines to hold a list.
constexpr int MinGroupRecords = 2;

// The trained model, taken from its file at the first join that it is asked about.
class CModelJudge final : public ISimpleListJoinJudge {
public:
    float Classify(const CBriefLineAllocator* context, const CSimpleListNodeHypothesis& parent,
                   const CSimpleListLineInfo& line, float& bonus) const override
    {
        return CSimpleListClassifier::GetModel().Classify(context, parent, line, bonus);
    }
    bool CanJudge() const override { return CSimpleListClassifier::GetModel().CanJudge(); }
};

const CPagePrimaryStructure& StructureOf(const CBriefPage& page)
{
    TSL_ASSERT(page.IsBuiltFromLoadedPage());
    TSL_ASSERT(page.GetPrimaryStructure() != nullptr);
    return *page.GetPrimaryStructure();
}

const CBriefText& TextOf(const CBriefPageElement& element)
{
    TSL_ASSERT(element.GetText() != nullptr);
    return *element.GetText();
}

const TextLayout::IListCollection& SavedListsOf(const CBriefLineAllocator& context)
{
    return context.GetDocumentStructure().GetLists();
}

// Pages after the last one that the batch analyses, and that take part, are left to a later batch of the run: the
// batches take the pages in order.
bool LeavesPagesToALaterBatch(const CBriefLineAllocator& context)
{
    bool isAfterAnalysed = false;
    for (const CBriefPage* page : context.GetPages() | std::views::reverse) {
        if (page->IsBuiltFromLoadedPage()) {
            return isAfterAnalysed;
        }
        isAfterAnalysed = isAfterAnalysed || page->GetHostPage().TakesPart();
    }
    return false;
}

} // namespace

void CSavedLinesByPage::Collect(const TextLayout::ISimpleList* savedList, int list, bool isMainFlow)
{
    TSL_ASSERT(savedList != nullptr);
    for (const auto& item : savedList->GetItems()) {
        const bool hasData = item->GetFinderData() != nullptr;
        // Only items with a line tell their flow: an item that stands for a level without a line has none.
        if (hasData && item->IsInMainFlow() != isMainFlow) {
            return;
        }
        if (hasData) {
            linesByPage[item->GetPage()].push_back({item.Get(), list});
        }
        if (const TextLayout::ISimpleList* subList = item->GetSubList()) {
            Collect(subList, list, isMainFlow);
        }
    }
}

std::span<const CSavedLinesByPage::CSavedLine> CSavedLinesByPage::LinesOf(int pageValue) const
{
    const auto lines = linesByPage.find(pageValue);
    return lines != linesByPage.end() ? std::span<const CSavedLine>(lines->second) : std::span<const CSavedLine>();
}

CSimpleListFinder::CSimpleListFinder(const CBriefLineAllocator& context, const ISimpleListJoinJudge& judge)
    : context(context), judge(judge)
{
}

void CSimpleListFinder::FindLists(const Tsl::CArray<CSimpleListLineInfo>& records,
                                  Tsl::CPointerArray<CSimpleList>& lists,
                                  Tsl::CPtrOwner<CBatchCarryOver::CPart>* carried, bool keepsOpenList)
{
    // Fewer lines ask the judge nothing, and make no list that is kept.
    if (records.Size() >= MinGroupRecords && !judge.CanJudge()) {
        return;
    }
    const Tsl::CPtrOwner<CSimpleListStructureHypothesis> winner =
        CSimpleListSearch::FindBest(&context, judge, records.Span(), carried);
    Tsl::CPointerArray<CSimpleList> built;
    CSimpleListBuilder::BuildLists(*winner, built, keepsOpenList);
    // The lists of one sequence go out last to first; the walk of the saved main flow reads them back from the end.
    for (int index = built.Size() - 1; index >= 0; --index) {
        lists.Add(built.DetachAt(index));
    }
}

void CSimpleListFinder::CollectMainFlowLines(Tsl::CArray<CSimpleListLineInfo>& records)
{
    std::optional<CSavedLinesByPage> saved;
    for (const CBriefPage* page : context.GetPages()) {
        if (page->IsBuiltFromLoadedPage()) {
            CollectPageMainFlowLines(*page, records);
            continue;
        }
        if (!saved) {
            // The search keeps the lists of the main flow last to first, so they are read from the end to come back
            // in reading order; the lists of frames and cells among them give nothing here.
            saved.emplace();
            const auto savedLists = SavedListsOf(context).GetLists();
            for (int list = 0; list < std::ssize(savedLists); ++list) {
                saved->Collect(savedLists[savedLists.size() - 1 - list].Get(), list, true);
            }
        }
        for (const CSavedLinesByPage::CSavedLine& line : saved->LinesOf(page->GetPageValue())) {
            records.Add(CSimpleListLineInfo::FromSavedItem(line.item));
        }
    }
}

void CSimpleListFinder::CollectPageMainFlowLines(const CBriefPage& page, Tsl::CArray<CSimpleListLineInfo>& records)
{
    for (const CLumoraSection* section : StructureOf(page).GetSections()) {
        for (const CLumoraColumn* column : section->GetColumns()) {
            for (const CBriefPageElement* element : column->GetElements()) {
                if (element->GetType() != PageElementType::Text) {
                    continue;
                }
                const CBriefText& text = TextOf(*element);
                columns.Set(&text, column->GetRect());
                CSimpleListLineInfo::AppendTextLines(columns, text, true, records);
            }
        }
    }
}

void CSimpleListFinder::FindListsInFramesAndTables(Tsl::CPointerArray<CSimpleList>& lists)
{
    std::optional<CSavedLinesByPage> saved;
    for (const CBriefPage* page : context.GetPages()) {
        if (!page->IsBuiltFromLoadedPage()) {
            if (!saved) {
                saved.emplace();
                const auto savedLists = SavedListsOf(context).GetLists();
                for (int list = 0; list < std::ssize(savedLists); ++list) {
                    saved->Collect(savedLists[list].Get(), list, false);
                }
            }
            FindListsInSavedGroups(saved->LinesOf(page->GetPageValue()), lists);
            continue;
        }
        for (const CLumoraSection* section : StructureOf(*page).GetSections()) {
            for (const CLumoraFrame* frame : section->GetFrames()) {
                Tsl::CArray<CSimpleListLineInfo> group;
                for (const CPageElementPrimaryResult* binding : frame->GetBindings()) {
                    const CBriefPageElement& element = binding->GetElement();
                    if (element.GetType() == PageElementType::Text) {
                        CSimpleListLineInfo::AppendTextLines(columns, TextOf(element), false, group);
                    }
                }
                FindListsInGroup(group, lists);
            }
        }
        FindListsInTables(*page, lists);
    }
}

void CSimpleListFinder::FindListsInTables(const CBriefPage& page, Tsl::CPointerArray<CSimpleList>& lists)
{
    for (const CLumoraSection* section : StructureOf(page).GetSections()) {
        for (const CLumoraColumn* column : section->GetColumns()) {
            for (const CBriefPageElement* element : column->GetElements()) {
                if (element->GetType() == PageElementType::Table) {
                    FindListsInTable(*element, lists);
                }
            }
        }
        for (const CLumoraFrame* frame : section->GetFrames()) {
            for (const CPageElementPrimaryResult* binding : frame->GetBindings()) {
                if (binding->GetElement().GetType() == PageElementType::Table) {
                    FindListsInTable(binding->GetElement(), lists);
                }
            }
        }
    }
}

void CSimpleListFinder::FindListsInTable(const CBriefPageElement& table, Tsl::CPointerArray<CSimpleList>& lists)
{
    for (const CBriefDaBlock* cell : table.GetBlock().GetChildren()) {
        Tsl::CArray<CSimpleListLineInfo> group;
        for (const CBriefPageElement* element : cell->GetElements()) {
            if (element->GetType() == PageElementType::Text) {
                CSimpleListLineInfo::AppendTextLines(columns, TextOf(*element), false, group);
            }
        }
        FindListsInGroup(group, lists);
    }
}

// The lines of one saved list on the page are a group; those of the next list, the next.
void CSimpleListFinder::FindListsInSavedGroups(std::span<const CSavedLinesByPage::CSavedLine> lines,
                                               Tsl::CPointerArray<CSimpleList>& lists)
{
    for (std::size_t first = 0; first < lines.size();) {
        Tsl::CArray<CSimpleListLineInfo> group;
        std::size_t end = first;
        for (; end < lines.size() && lines[end].list == lines[first].list; ++end) {
            group.Add(CSimpleListLineInfo::FromSavedItem(lines[end].item));
        }
        FindListsInGroup(group, lists);
        first = end;
    }
}

void CSimpleListFinder::FindListsInGroup(const Tsl::CArray<CSimpleListLineInfo>& group,
                                         Tsl::CPointerArray<CSimpleList>& lists)
{
    if (group.Size() >= MinGroupRecords) {
        FindLists(group, lists);
    }
}

void FindListsInDocument(CBriefLineAllocator& batch)
{
    if (!batch.GetParams().HasFlag(QF_DetectLists)) {
        return;
    }
    Tsl::CPointerArray<CSimpleList>& results = batch.GetDocumentResults().GetSimpleLists();
    results.DeleteAll();
    const CModelJudge judge;
    CSimpleListFinder finder(batch, judge);
    Tsl::CArray<CSimpleListLineInfo> records;
    Tsl::CPointerArray<CSimpleList> lists;
    finder.CollectMainFlowLines(records);
    // The main flow of every batch begins with the saved items of the pages before it, which the batch before
    // searched too. A list still open at the end of a batch may go on in the next one, which reads back only what is
    // saved: it is kept even with a single item, and the next batch keeps it in turn, since its paragraphs are
    // written as items.
    CBatchCarryOver* carryOver = batch.GetCarryOver();
    finder.FindLists(records, lists, carryOver != nullptr ? &carryOver->savedListsSearch : nullptr,
                     LeavesPagesToALaterBatch(batch));
    finder.FindListsInFramesAndTables(lists);
    for (int index = 0; index < lists.Size(); ++index) {
        results.Add(lists.ExtractAt(index));
    }
}

} // namespace Lumora
