#include "fontstyles/text/FSTextsBatch.h"

#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentStructure.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"

namespace Lumora {

CFSTextsBatch::CFSTextsBatch(TextLayout::IDocumentStructure& document)
{
    for (int index = 0; index < document.GetPageCount(); ++index) {
        entries.AddNew(*this, index, document.GetPage(index).GetId());
    }
}

void CFSTextsBatch::AddPage(const CBriefPage& page)
{
    CFSText& entry = GetEntry(page.GetPageIndex());
    TSL_ASSERT(entry.pageValue == page.GetPageValue());
    entry.Build(page);
    for (CFSLine* line : entry.lines) {
        line->number = lines.Size();
        lines.Add(line);
    }
}

int CFSTextsBatch::CountBuiltEntries() const
{
    int count = 0;
    for (const CFSText* entry : entries) {
        count += entry->IsBuilt() ? 1 : 0;
    }
    return count;
}

CFSText* CFSTextsBatch::FindEntryByPageValue(int pageValue) const
{
    for (CFSText* entry : entries) {
        if (entry->pageValue == pageValue) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace Lumora
