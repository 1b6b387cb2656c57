/*
 * Merges the texts of several pages into one numbering of lines and one of PDF font styles. The
 * constructors make an unbuilt entry per page and may seed the style list; AddPage then builds an
 * entry, appends its lines and turns the style numbers in their runs into batch indexes. The
 * parsed styles and their stored records grow together in AddPdfFontStyle, so one index serves
 * both arrays.
 */
#include "fontstyles/text/FSTextsBatch.h"

#include "fonts/pdf/FSParsedPdfFontStyle.h"
#include "fonts/pdf/FSSerializedPdfFontStylesStorage.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentStructure.h"
#include "pagemodel/BriefPage.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

bool AreSamePdfFontStyle(const CFSSerializedPdfFontStyle& first, const CFSSerializedPdfFontStyle& second,
                         CFSTextsBatch::PdfStyleMatch match)
{
    if (match == CFSTextsBatch::PdfStyleMatch::Exact) {
        return first == second;
    }
    // The spacing is left out here, so styles that differ only in it become one, and the record
    // found first stands for both.
    return first.flags == second.flags && first.size == second.size && first.fontName == second.fontName &&
           first.scaling == second.scaling;
}

} // namespace

CFSTextsBatch::CFSTextsBatch(TextLayout::IDocumentStructure& document)
{
    for (int index = 0; index < document.GetPageCount(); ++index) {
        CFSText& entry = entries.AddNew(*this, index, document.GetPage(index).GetId());
        // When two pages share an identifier, the first keeps it; the later one is reached only by
        // its index.
        if (entriesByPageValue.Find(entry.pageValue) == nullptr) {
            entriesByPageValue.Add(entry.pageValue, &entry);
        }
    }
}

CFSTextsBatch::CFSTextsBatch(TextLayout::IDocumentStructure& document,
                             const CFSSerializedPdfFontStylesStorage& storedPdfFontStyles, PdfStyleMatch pdfStyleMatch,
                             const CFSFontsManager* fontsManager)
    : CFSTextsBatch(document)
{
    this->pdfStyleMatch = pdfStyleMatch;
    this->fontsManager = fontsManager;
    // The records are added without a search for equals: merging two of them would shift the
    // indexes of those that follow.
    for (const CFSSerializedPdfFontStyle& record : storedPdfFontStyles.Styles()) {
        AddPdfFontStyle(record);
    }
}

void CFSTextsBatch::AddPage(const CBriefPage& page)
{
    CFSText& entry = GetEntry(page.GetPageIndex());
    TSL_ASSERT(entry.pageValue == page.GetPageValue());
    entry.Build(page);
    ++builtEntryCount;
    for (CFSLine* line : entry.lines) {
        // The number is the line's position in `lines`, so it must be read before the line is
        // added.
        line->number = lines.Size();
        lines.Add(line);
    }
    TextLayout::IDocumentPage& hostPage = page.GetHostPage();
    TSL_ASSERT(hostPage.GetPage() != nullptr);
    // This must follow Build, which makes the lines, and run once for a page: a second pass would
    // read batch indexes as page numbers.
    RenumberPdfStyleRuns(entry, *LoadPagePdfFontStylesStorage(*hostPage.GetPage()));
}

Tsl::CPtr<CFSSerializedPdfFontStylesStorage> CFSTextsBatch::SavePdfFontStyles() const
{
    auto stored = Tsl::MakeObject<CFSSerializedPdfFontStylesStorage>();
    // The loop works on copies, so the batch's own records keep their spacing.
    for (CFSSerializedPdfFontStyle record : pdfFontStyleRecords) {
        record.spacing = 0;
        stored->Add(record);
    }
    return stored;
}

void CFSTextsBatch::AddPdfFontStyle(const CFSSerializedPdfFontStyle& record)
{
    const auto index = static_cast<std::uint32_t>(pdfFontStyles.Size());
    pdfFontStyles.Add(Tsl::MakeOwner<CFSPdfFontStyle>(ParsePdfFontStyle(record, index, fontsManager)));
    pdfFontStyleRecords.Add(record);
}

int CFSTextsBatch::FindOrAddPdfFontStyle(const CFSSerializedPdfFontStyle& record)
{
    for (int index = 0; index < pdfFontStyleRecords.Size(); ++index) {
        if (AreSamePdfFontStyle(pdfFontStyleRecords[index], record, pdfStyleMatch)) {
            return index;
        }
    }
    AddPdfFontStyle(record);
    return pdfFontStyleRecords.Size() - 1;
}

// The lines refer to the styles by their numbers on the page; from now on they refer to the batch's.
void CFSTextsBatch::RenumberPdfStyleRuns(const CFSText& entry, const CFSSerializedPdfFontStylesStorage& pageStyles)
{
    // Maps a page's style number to the batch's: if the batch holds A and B and the page brings B
    // and C, this becomes 1, 2.
    Tsl::CArray<std::uint32_t> batchIndexes;
    for (const CFSSerializedPdfFontStyle& record : pageStyles.Styles()) {
        batchIndexes.Add(static_cast<std::uint32_t>(FindOrAddPdfFontStyle(record)));
    }
    for (CFSLine* line : entry.lines) {
        Tsl::CArray<CFSPdfStyleRun> renumbered;
        int total = 0;
        for (const CFSPdfStyleRun& run : line->pdfStyleRuns) {
            std::uint32_t value = CFSPdfStyleRun::NoStyle;
            // On a page without stored styles each run falls back to NoStyle.
            if (run.value != CFSPdfStyleRun::NoStyle && !batchIndexes.IsEmpty()) {
                TSL_ASSERT(run.value < static_cast<std::uint32_t>(batchIndexes.Size()));
                value = batchIndexes[static_cast<int>(run.value)];
            }
            if (run.count < 1) {
                continue;
            }
            // Different page styles may map to one batch style, so runs that become equal
            // neighbours are joined: counts 4 and 3 give one run of 7.
            if (!renumbered.IsEmpty() && renumbered.Last().value == value) {
                renumbered.Last().count += run.count;
            } else {
                renumbered.Add({run.count, value});
            }
            total += static_cast<int>(run.count);
        }
        TSL_ASSERT(total == line->pdfStyleRunTotal);
        line->pdfStyleRuns = std::move(renumbered);
    }
}

CFSText* CFSTextsBatch::FindEntryByPageValue(int pageValue) const
{
    CFSText* const* entry = entriesByPageValue.Find(pageValue);
    return entry != nullptr ? *entry : nullptr;
}

} // namespace Lumora
