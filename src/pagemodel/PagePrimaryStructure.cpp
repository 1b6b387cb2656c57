/*
 * Settles a page's number, content rectangle and page break, starting from defaults and replacing
 * them with stored host values only for a page that was not built from a loaded page.
 */
#include "pagemodel/results/PagePrimaryStructure.h"

#include "hostapi/document/DocumentPage.h"
#include "hostapi/textlayout/PageInfo.h"
#include "hostapi/textlayout/PageStructure.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"
#include "util/RectScaling.h"

namespace Lumora {

// The default number counts from 1, so page index 0 becomes page 1.
CPagePrimaryStructure::CPagePrimaryStructure(const CBriefPage& page) : page(page), pageNumber(page.GetPageIndex() + 1)
{
    TSL_ASSERT(page.IsLoaded() == page.IsBuiltFromLoadedPage());
    const Tsl::CRect wholePage = ScaleRectTo7200(page.GetPageRect(), page.GetResolution());
    contentRect = wholePage;
    if (page.IsBuiltFromLoadedPage()) {
        return;
    }
    // A page kept from an earlier batch keeps what was decided about it then.
    const int storedNumber = page.GetHostPage().GetStoredPageInfo().GetPageNumber();
    if (storedNumber != TextLayout::IPageInfo::NoPageNumber) {
        pageNumber = storedNumber;
    }
    // Without a host layout, or with an empty stored rectangle, the content rectangle remains the
    // whole page.
    if (const TextLayout::IPageStructure* layout = page.GetHostLayout()) {
        const Tsl::CRect stored = layout->GetPageRect();
        if (!stored.IsEmpty()) {
            contentRect = stored;
        }
        hasPageBreak = layout->HasPageBreak();
    }
}

} // namespace Lumora
