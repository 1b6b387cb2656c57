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

// The host knows a few sheets by name; the size codes of the page-size analysis count in the same order.
TextLayout::CPageFormat ToHostFormat(int code, bool isLandscape)
{
    const bool isNamed = 0 <= code && code < static_cast<int>(TextLayout::PaperSize::Custom);
    return {isNamed ? static_cast<TextLayout::PaperSize>(code) : TextLayout::PaperSize::Custom, isLandscape};
}

} // namespace

CPagePrimaryStructure::CPagePrimaryStructure(const CBriefPage& page) : page(page), pageNumber(page.GetPageIndex() + 1)
{
    TSL_ASSERT(page.IsLoaded() == page.IsBuiltFromLoadedPage());
    contentRect = ScaleRectTo7200(page.GetPageRect(), page.GetResolution());
    if (page.IsBuiltFromLoadedPage()) {
        return;
    }
    // A page kept from an earlier batch keeps what was decided about it then.
    const int storedNumber = page.GetHostPage().GetStoredPageInfo().GetPageNumber();
    if (storedNumber != TextLayout::IPageInfo::NoPageNumber) {
        pageNumber = storedNumber;
    }
    if (const TextLayout::IPageStructure* layout = page.GetHostLayout()) {
        const Tsl::CRect stored = layout->GetContentRect();
        if (!stored.IsEmpty()) {
            contentRect = stored;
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

void CPagePrimaryStructure::SetRunningTitle(const CRunningTitle& titles)
{
    TSL_ASSERT(page.IsBuiltFromLoadedPage() && runningTitle == nullptr);
    runningTitle = &titles;
    for (const CRunningTitle::CSide& side : titles.sides) {
        for (CBriefPageElement* element : side.elements) {
            TSL_ASSERT(&element->GetBlock().GetPage() == &page);
            ChangeElementRole(element->GetLayout(), ElementRole::RunningTitle);
            element->SetUsed(true);
        }
    }
}

void CPagePrimaryStructure::RemoveSection(const CLumoraSection* section)
{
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
    page.GetHostPage().GetStoredPageInfo().SetPageNumber(pageNumber);
    host.RemoveRunningTitles();
    const bool hasParity = runningTitle != nullptr && runningTitle->parity != RunningTitleParity::Undecided;
    host.SetRightHandPage(hasParity ? runningTitle->parity == RunningTitleParity::RightHand : pageNumber % 2 != 0);
    Tsl::CArray<DocumentProcessing::CBlockId> blockIds;
    for (const CBriefDaBlock* block : blockOrder) {
        blockIds.Add(block->GetId());
    }
    host.SetReadingOrder(blockIds.Span());
    WriteOutlineResults(page, outlineResults);
}

} // namespace Lumora
