/*
 * Keeps what has been decided about one page, such as its number, format, sections and block
 * order, and writes the page-level part of it to the host. The constructor sets defaults and, for
 * a page not built in this batch, reads back the values stored earlier. Later steps fill in the
 * rest, and WriteToHost puts it out. Sections are not written here.
 */
#include "pagemodel/results/PagePrimaryStructure.h"

#include "hostapi/document/DocumentPage.h"
#include "hostapi/textlayout/PageInfo.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Units.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/results/LumoraSection.h"
#include "pagemodel/results/PageElementPrimaryResults.h"
#include "pagemodel/results/RunningTitle.h"
#include "tessil/Sort.h"
#include "util/RectScaling.h"

namespace Lumora {

namespace {

// What a group's table may hold for a page whose number it could not read.
constexpr int NoGroupPageNumber = -1;

// The host knows a few sheets by name; the size codes of the page-size analysis count in the same order.
TextLayout::CPageFormat ToHostFormat(int code, bool isLandscape)
{
    // A negative code, or one from Custom upwards, becomes Custom; the range check has to precede
    // the cast.
    const bool isNamed = 0 <= code && code < static_cast<int>(TextLayout::PaperSize::Custom);
    return {isNamed ? static_cast<TextLayout::PaperSize>(code) : TextLayout::PaperSize::Custom, isLandscape};
}

} // namespace

// The number defaults to the position in the document, so the page with index 0 is page 1 until a
// better number is known.
CPagePrimaryStructure::CPagePrimaryStructure(const CBriefPage& page) : page(page), pageNumber(page.GetPageIndex() + 1)
{
    TSL_ASSERT(page.IsLoaded() == page.IsBuiltFromLoadedPage());
    contentRect = ScaleRectTo7200(page.GetPageRect(), page.GetResolution());
    if (page.IsBuiltFromLoadedPage()) {
        return;
    }
    // A page kept from an earlier batch keeps what was decided about it then.
    const TextLayout::IPageInfo& stored = page.GetHostPage().GetStoredPageInfo();
    // WriteToHost stores the default number too, so a number found here need not have been read
    // from the page; isPageNumberFound tells the two apart.
    if (stored.GetPageNumber() != TextLayout::IPageInfo::NoPageNumber) {
        pageNumber = stored.GetPageNumber();
    }
    numberingKind = stored.GetNumberingKind();
    isPageNumberFound = stored.IsPageNumberFound();
    if (const TextLayout::IPageStructure* layout = page.GetHostLayout()) {
        const Tsl::CRect storedRect = layout->GetContentRect();
        // An empty stored rectangle would leave the page without an area, so the scaled page
        // rectangle stays.
        if (!storedRect.IsEmpty()) {
            contentRect = storedRect;
        }
        hasPageBreak = layout->HasPageBreak();
        hasColumnBreaks = layout->HasColumnBreak();
        isRightToLeft = layout->IsRightToLeft();
    }
}

CPagePrimaryStructure::~CPagePrimaryStructure() = default;

void CPagePrimaryStructure::SetPageFormat(const Tsl::CRect& rect, int code, bool landscape)
{
    contentRect = rect;
    formatCode = code;
    isLandscape = landscape;
}

void CPagePrimaryStructure::SetPageNumber(int number, int kind)
{
    pageNumber = number;
    numberingKind = kind;
    isPageNumberFound = true;
}

// A group keeps the numbers of one numbering; a page whose number belongs to another keeps the one it read itself.
void CPagePrimaryStructure::SetRunningTitle(const CRunningTitle& titles)
{
    // Titles can be set once, for a page of the current batch, and must belong to this very page.
    TSL_ASSERT(page.IsBuiltFromLoadedPage() && runningTitle == nullptr && &titles.GetPage() == &page);
    runningTitle = &titles;
    const CRunningTitleGroup& group = titles.GetGroup();
    const auto number = group.GetPageNumbers().find(&page);
    // The page may be missing from the group's table or stand there without a readable number; in
    // both cases the present number, kind and found flag remain.
    if (number != group.GetPageNumbers().end() && number->second != NoGroupPageNumber) {
        SetPageNumber(number->second, group.GetNumberingKind());
    }
    for (const CRunningTitle::CSide& side : titles.sides) {
        for (CBriefPageElement* element : side.elements) {
            TSL_ASSERT(&element->GetBlock().GetPage() == &page);
            // Succeeds for an element that is unassigned or already a running title. One that a
            // column or frame has claimed fails the assertion.
            ChangeElementRole(element->GetLayout(), ElementRole::RunningTitle);
            element->SetUsed(true);
        }
    }
}

void CPagePrimaryStructure::RemoveSection(const CLumoraSection* section)
{
    // The caller has to empty the section first, as AddSectionAsFrame does with the section it
    // takes over.
    TSL_ASSERT(section != nullptr && section->GetColumns().IsEmpty() && section->GetFrames().IsEmpty());
    for (int i = sections.Size() - 1; i >= 0; --i) {
        if (sections[i] == section) {
            sections.DeleteAt(i);
            return;
        }
    }
    TSL_FAIL();
}

void CPagePrimaryStructure::SortBlockOrder()
{
    // Blocks without a number are compared by NoOrderNumber like by any other value, so they end
    // up side by side, wherever they stood before.
    Tsl::QuickSort(blockOrder, [](const CBriefDaBlock* a, const CBriefDaBlock* b) {
        return a->GetOrderNumber() < b->GetOrderNumber();
    });
}

void CPagePrimaryStructure::WriteToHost() const
{
    TSL_ASSERT(page.IsLoaded());
    TextLayout::IPageStructure& host = page.GetHostPageInfo();
    host.SetPageRect(contentRect, ToHostFormat(formatCode, isLandscape));
    host.SetContentRect(contentRect);
    host.SetMargins({margins.left, margins.top, margins.right, margins.bottom});
    host.SetPageBreak(hasPageBreak);
    host.SetColumnBreak(hasColumnBreaks);
    host.SetRightToLeft(isRightToLeft);
    TextLayout::IPageInfo& stored = page.GetHostPage().GetStoredPageInfo();
    // These three values are what the constructor reads back when the page is kept for a later
    // batch.
    stored.SetPageNumber(pageNumber);
    stored.SetNumberingKind(numberingKind);
    stored.SetPageNumberFound(isPageNumberFound);
    // Written again with everything else of the page, so that a second write keeps the page's header and footer.
    if (runningTitle != nullptr) {
        runningTitle->MarkText();
        runningTitle->WriteToPage();
    } else {
        // Clears titles that an earlier write may have left on the page.
        host.RemoveRunningTitles();
    }
    const bool hasParity = runningTitle != nullptr && runningTitle->parity != RunningTitleParity::Undecided;
    // A decided parity wins over the number. Without one, page 3 is right-hand as 3 % 2 is 1, and
    // page 4 is not. Comparing with 0 also holds for negative odd numbers, whose remainder is -1.
    host.SetRightHandPage(hasParity ? runningTitle->parity == RunningTitleParity::RightHand : pageNumber % 2 != 0);
    Tsl::CArray<DocumentProcessing::CBlockId> blockIds;
    for (const CBriefDaBlock* block : blockOrder) {
        blockIds.Add(block->GetId());
    }
    host.SetReadingOrder(blockIds.Span());
    WriteOutlineResults(page, outlineResults);
}

} // namespace Lumora
