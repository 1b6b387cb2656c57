/*
 * Holds the brief pages of one batch and lends brief lines their memory through a process-wide
 * pointer to the current line blocks. The constructor registers the blocks, pages are then added
 * in document order, and the destructor takes the pages down before it frees the blocks. The
 * static helpers turn paragraphs into lists of lines and lists of lines back into paragraphs.
 */
#include "pagemodel/BriefLineAllocator.h"

#include "entry/document/PagePrivateStorage.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentStructure.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/Errors.h"

#include <atomic>

namespace Lumora {

namespace {

/// The line blocks of the one batch that may exist in the process.
std::atomic<Tsl::CBlockManager*> currentLineBlocks{nullptr};

} // namespace

// The document results receive this object while the page storages are still empty and the line
// blocks unregistered, so their constructor must ask for neither.
CBriefLineAllocator::CBriefLineAllocator(TextLayout::IDocumentStructure& documentStructure, const ILumoraParams& params,
                                         const ILumoraFontFactories* fontFactories,
                                         std::span<CPagePrivateStorage* const> pageStorages, CBatchCarryOver* carryOver)
    : documentStructure(documentStructure),
      params(params),
      fontFactories(fontFactories),
      carryOver(carryOver),
      lineBlocks(sizeof(CBriefLine), LineBlocksPageSize),
      formattingsTable(Tsl::MakeOwner<CFSFormattingsTable>()),
      documentResults(Tsl::MakeOwner<CDocumentResults>(*this))
{
    // Without `this->` the name would mean the parameter, which hides the member.
    this->pageStorages.AddArray(pageStorages);
    // The exchange succeeds only from null, so a second allocator cannot displace the blocks of
    // the first.
    Tsl::CBlockManager* expected = nullptr;
    TSL_ASSERT(currentLineBlocks.compare_exchange_strong(expected, &lineBlocks));
}

CBriefLineAllocator::~CBriefLineAllocator()
{
    // The map only borrows pages that the array owns, so it is emptied first.
    pagesByKey.DeleteAll();
    pages.DeleteAll();
    documentResults.Reset();
    formattingsTable.Reset();
    // The constructor registered these blocks atomically, so no other batch can have replaced them.
    currentLineBlocks.store(nullptr);
    lineBlocks.FreeAll();
}

Tsl::CBlockManager& CBriefLineAllocator::GetCurrentLineBlocks()
{
    Tsl::CBlockManager* blocks = currentLineBlocks.load();
    TSL_ASSERT(blocks != nullptr);
    return *blocks;
}

CPagePrivateStorage& CBriefLineAllocator::GetPageStorage(int pageIndex) const
{
    TSL_ASSERT(pageStorages.IsValidIndex(pageIndex) && pageStorages[pageIndex] != nullptr);
    return *pageStorages[pageIndex];
}

// The page takes the current page count as its index, and that index also selects its private
// storage, so calls must follow the page order of the document.
CBriefPage& CBriefLineAllocator::CreateBriefPage(TextLayout::IDocumentPage& hostPage)
{
    CBriefPage& page = *pages.Add(Tsl::MakeOwner<CBriefPage>(*this, pages.Size(), hostPage));
    // If two pages have key 7, the first stays in the map and the second is reachable by index
    // only.
    if (pagesByKey.Find(page.GetPageValue()) == nullptr) {
        pagesByKey.Add(page.GetPageValue(), &page);
    }
    return page;
}

CBriefPage* CBriefLineAllocator::FindBriefPage(int pageKey) const
{
    CBriefPage* const* page = pagesByKey.Find(pageKey);
    return page != nullptr ? *page : nullptr;
}

const CPreFontRecord& CBriefLineAllocator::GetDocumentSummary() const
{
    TSL_ASSERT(documentSummary.has_value());
    return *documentSummary;
}

void CBriefLineAllocator::CheckTexts() const
{
    for (const CBriefPage* page : pages) {
        for (const CBriefText* text : page->GetTexts()) {
            text->CheckConsistency();
        }
    }
}

void CBriefLineAllocator::AppendBlockLines(Tsl::CArray<CBriefLine*>& lines, const CBriefParagraph& paragraph)
{
    lines.AddArray(paragraph.GetText().GetLines().subspan(paragraph.GetFirstLine(), paragraph.GetLineCount()));
}

void CBriefLineAllocator::GroupLinesByBlock(std::span<CBriefLine* const> lines,
                                            Tsl::CArray<CBriefParagraph*>& paragraphs)
{
    for (std::size_t position = 0; position < lines.size();) {
        CBriefParagraph* paragraph = lines[position]->GetParagraph();
        if (paragraph == nullptr || lines[position]->GetIndex() != paragraph->GetFirstLine()) {
            ++position;
            continue;
        }
        int covered = 0;
        while (position < lines.size() && covered < paragraph->GetLineCount() &&
               lines[position] == &paragraph->GetLine(covered)) {
            ++covered;
            ++position;
        }
        if (covered == paragraph->GetLineCount()) {
            paragraphs.Add(paragraph);
        }
    }
}

// Inserts at `position`, which appends only when that equals the size of the destination.
void CBriefLineAllocator::AppendLines(Tsl::CArray<CBriefLine*>& destination, std::span<CBriefLine* const> source,
                                      int position)
{
    destination.InsertArrayAt(source, position);
}

} // namespace Lumora
