/*
 * Builds a running-title group for each group of series: the members are collected by page, sorted
 * and filtered, and what is left on a page becomes one running title of the group. A group that
 * ends up without running titles is dropped. The others are linked to their host title and to the
 * page structures, then handed to the document results. The rules and page numbers of a page are
 * written only once it is certain that the page keeps a member.
 */
#include "runningtitles/finder/RtWriter.h"

#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "pagemodel/results/RunningTitle.h"
#include "pagemodel/results/SeparatorClass.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/hypotheses/RtPageHypothesesFinishing.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <unordered_map>

namespace Lumora {

namespace {

// A block that the page's reading order does not place.
constexpr int NoOrderNumber = -1;

// One text member is enough, and a side without members counts as having no text.
bool HasTextOnSide(const std::vector<CRtHypothesis*>& hypotheses, bool isHeader)
{
    return std::any_of(hypotheses.begin(), hypotheses.end(), [isHeader](const CRtHypothesis* hypothesis) {
        return hypothesis->IsHeader() == isHeader && hypothesis->GetContentType() == RtContentType::Text;
    });
}

// A side that holds only pictures is no running title, unless the page has text on both sides.
void DropPictureOnlySides(std::vector<CRtHypothesis*>& hypotheses)
{
    const bool textHeader = HasTextOnSide(hypotheses, true);
    const bool textFooter = HasTextOnSide(hypotheses, false);
    if (textHeader && textFooter) {
        return;
    }
    // Pictures on a side that has text stay. If neither side has text, every member goes and the
    // page gets no running title.
    std::erase_if(hypotheses, [textHeader, textFooter](const CRtHypothesis* hypothesis) {
        return hypothesis->IsHeader() ? !textHeader : !textFooter;
    });
}

// The host title that every series of the group continues, when they all continue the same one.
TextLayout::IRunningTitle* CommonHostObject(const Tsl::CPointerArray<CRtHypothesesSeries>& series,
                                            const Tsl::CDynamicBitSet& group)
{
    // Series that continue A and A give A; A and B give null, and so do A and a series without a
    // host title.
    TextLayout::IRunningTitle* common = nullptr;
    for (const int index : group) {
        TextLayout::IRunningTitle* own = series[index]->GetHostGroup();
        if (own == nullptr || (common != nullptr && own != common)) {
            return nullptr;
        }
        common = own;
    }
    return common;
}

using CExpectedOrder = std::unordered_map<const CBriefDaBlock*, int>;

// Gives each block of the hypothesis the position it should have in the reading order. The counter
// is shared by the hypotheses of one side, so each call goes on where the last one stopped. On a
// page of 10 blocks, the footer block nearest the end gets 9 and the one before it 8.
void ExpectBlocks(const CRtHypothesis& hypothesis, bool fromEnd, int blockCount, int& counter, CExpectedOrder& expected)
{
    Tsl::CArray<CBriefPageElement*> elements;
    hypothesis.GetElements(elements);
    // Footers are counted from the end, so their elements must be taken last first as well.
    if (fromEnd) {
        std::reverse(elements.begin(), elements.end());
    }
    for (const CBriefPageElement* element : elements) {
        // A block that holds several elements is entered once and moves the counter once; an entry
        // that is already there keeps its position.
        if (expected.try_emplace(&element->GetBlock(), fromEnd ? blockCount - 1 - counter : counter).second) {
            ++counter;
        }
    }
}

// One misplaced block is enough to condemn the hypothesis. Blocks without an order number, or
// without an expected position, cannot break the order.
bool BreaksOrder(const CRtHypothesis& hypothesis, const CExpectedOrder& expected)
{
    return std::any_of(hypothesis.GetUnits().begin(), hypothesis.GetUnits().end(), [&](const CRtTextUnit& unit) {
        const CBriefDaBlock& block = unit.GetElement().GetBlock();
        const auto found = expected.find(&block);
        return block.GetOrderNumber() != NoOrderNumber && found != expected.end() &&
               block.GetOrderNumber() != found->second;
    });
}

} // namespace

void CRtWriter::WriteAll()
{
    for (const Tsl::CDynamicBitSet& group : groups) {
        // The group counts as lost only if all its series are; a single series that is not lost is
        // enough to clear the flag.
        const bool isLost =
            std::all_of(group.begin(), group.end(), [this](int index) { return series[index]->IsLost(); });
        auto written = Tsl::MakeOwner<CRunningTitleGroup>(batch, isLost);
        std::vector<CBriefPage*> pages;
        CPageHypotheses hypotheses;
        CollectPages(group, pages, hypotheses);
        Write(pages, hypotheses, *written);
        if (written->GetMembers().IsEmpty()) {
            continue;
        }
        // The host title and the links from the pages are set before the hand-over, because the
        // move below empties the local owner.
        written->SetHostObject(CommonHostObject(series, group));
        for (CRunningTitle* member : written->GetMembers()) {
            CPagePrimaryStructure* structure = member->GetPage().GetPrimaryStructure();
            TSL_ASSERT(structure != nullptr);
            structure->SetRunningTitle(*member);
        }
        batch.GetDocumentResults().GetRunningTitleGroups().Add(std::move(written));
    }
}

void CRtWriter::CollectPages(const Tsl::CDynamicBitSet& group, std::vector<CBriefPage*>& pages,
                             CPageHypotheses& hypotheses) const
{
    for (const int index : group) {
        for (CRtHypothesis* member : series[index]->GetMembers()) {
            std::vector<CRtHypothesis*>& onPage = hypotheses[&member->GetPage()];
            // An entry just made by the lookup is empty, which marks the first visit to the page.
            // The separate vector keeps the order of those visits, since the map is sorted by page
            // address.
            if (onPage.empty()) {
                pages.push_back(&member->GetPage());
            }
            onPage.push_back(member);
        }
    }
}

void CRtWriter::Write(const std::vector<CBriefPage*>& pages, CPageHypotheses& hypotheses,
                      CRunningTitleGroup& group) const
{
    for (CBriefPage* page : pages) {
        const auto found = hypotheses.find(page);
        TSL_ASSERT(found != hypotheses.end() && !found->second.empty());
        // A reference, so the sorting and the filters below change the caller's lists.
        std::vector<CRtHypothesis*>& onPage = found->second;
        std::stable_sort(onPage.begin(), onPage.end(), [](const CRtHypothesis* first, const CRtHypothesis* second) {
            return CRtPageHypothesesFinishing::IsBefore(*first, *second);
        });
        // Needs the sorted list, and runs before the picture filter because it may remove the only
        // text of a side and leave just pictures there.
        FilterByElementOrder(onPage);
        DropPictureOnlySides(onPage);
        if (onPage.empty()) {
            continue;
        }
        // Only rules of members that passed both filters are marked as running-title rules.
        for (const CRtHypothesis* hypothesis : onPage) {
            if (hypothesis->GetSeparatorIndex() != CRtHypothesis::NoSeparator) {
                page->GetSeparators()[hypothesis->GetSeparatorIndex()]->separatorClass = SC_RunningTitle;
            }
        }
        auto title = Tsl::MakeOwner<CRunningTitle>(&group, *page);
        for (const CRtHypothesis* hypothesis : onPage) {
            title->AddHypothesis(*hypothesis);
        }
        group.AddMember(std::move(title));
        WritePageNumbers(*page, group);
    }
}

// The page structure keeps the number for the output; the group keeps the numbers of one numbering, since a numbering
// that changes within the group, as from Roman front matter to Arabic, belongs to pages that the group cannot pair.
void CRtWriter::WritePageNumbers(const CBriefPage& page, CRunningTitleGroup& group) const
{
    // A page may have no record, and then nothing is written for it.
    const auto [first, end] = pageNumbers.equal_range(page.GetPageIndex());
    for (auto entry = first; entry != end; ++entry) {
        const CPageNumberRecord& record = entry->second;
        TSL_ASSERT(record.value != CPageNumberRecord::NoValue);
        const int kind = static_cast<int>(record.kind);
        page.GetPrimaryStructure()->SetPageNumber(record.value, kind);
        const auto known = group.GetPageNumbers().find(&page);
        // A second record for the page with another value does not replace the number that the
        // group already has.
        const bool agrees = known == group.GetPageNumbers().end() || known->second == record.value;
        // The first number stored fixes the group's kind. If that was Roman iv, a later Arabic 1
        // still goes to its page's structure but not to the group.
        if ((group.GetPageNumbers().empty() || kind == group.GetNumberingKind()) && agrees) {
            group.SetPageNumber(page, record.value, kind);
        }
    }
}

// Expects the list sorted with headers first and footers last, since each counting loop stops at
// the first member of the other side. The list must not be empty, as the page is taken from its
// first member.
void CRtWriter::FilterByElementOrder(std::vector<CRtHypothesis*>& hypotheses)
{
    TSL_ASSERT(!hypotheses.empty());
    const CBriefPage& page = hypotheses.front()->GetPage();
    const std::span<CBriefDaBlock* const> blocks = page.GetBlocks();
    // Where no block has been placed in the reading order there is nothing to check against, and
    // all members stay.
    if (std::none_of(blocks.begin(), blocks.end(),
                     [](const CBriefDaBlock* block) { return block->GetOrderNumber() != NoOrderNumber; })) {
        return;
    }
    CExpectedOrder expected;
    const int blockCount = static_cast<int>(blocks.size());
    int counter = 0;
    for (auto header = hypotheses.begin(); header != hypotheses.end() && (*header)->IsHeader(); ++header) {
        ExpectBlocks(**header, false, blockCount, counter, expected);
    }
    // Footers count from the other end, so they start at zero again: with 12 blocks the headers
    // expect 0, 1 and so on, the footers 11, 10 and so on.
    counter = 0;
    for (auto footer = hypotheses.rbegin(); footer != hypotheses.rend() && !(*footer)->IsHeader(); ++footer) {
        ExpectBlocks(**footer, true, blockCount, counter, expected);
    }
    // Backwards, so that an erased entry does not shift those still to be checked. All members are
    // judged against positions that were counted before any removal.
    for (int index = static_cast<int>(hypotheses.size()) - 1; index >= 0; --index) {
        if (BreaksOrder(*hypotheses[index], expected)) {
            hypotheses.erase(hypotheses.begin() + index);
        }
    }
}

} // namespace Lumora
