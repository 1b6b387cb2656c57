#include "entry/document/OutDocumentStructure.h"

#include "entry/document/SecondPassProcessor.h"
#include "fonts/colors/TextColorUnifier.h"
#include "hostapi/document/DocumentPage.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/textlayout/PageStructure.h"
#include "layout/order/OrderFinderOnPage.h"
#include "lists/document/SimpleListWriter.h"
#include "lumora/LumoraParams.h"
#include "output/document/DocumentResultsWriter.h"
#include "output/document/DocumentStructureWriter.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/DocumentResults.h"
#include "paragraphs/document/DocumentParagraphParamsProcessor.h"
#include "paragraphs/document/UnbindFootnotesProcessor.h"
#include "paragraphs/overflow/ContinuedParagraphs.h"
#include "paragraphs/overflow/CrossPageParagraphs.h"
#include "paragraphs/styles/ParagraphStyleFinder.h"
#include "tessil/Errors.h"

namespace Lumora {

namespace {

// A written page, loaded and attached again for a while and then let go, as its write-out left it. It counts as
// written once more, since joins may change its texts. A page that an earlier batch wrote has only what was stored of
// it in this batch, so its brief page is built anew from the host page for that while.
class CReopenedPage {
public:
    CReopenedPage(CBriefLineAllocator& document, int pageIndex)
        : structure(document.GetDocumentStructure()),
          page(pageIndex != COutDocumentStructure::NoPage ? &document.GetPage(pageIndex) : nullptr)
    {
        if (page == nullptr) {
            return;
        }
        TSL_ASSERT(!page->IsLoaded());
        structure.LoadPage(page->GetHostPage());
        page->GetHostPage().BeginWriteOut();
        if (page->IsBuiltFromLoadedPage()) {
            page->Load();
        } else {
            rebuilt = Tsl::MakeOwner<CBriefPage>(document, pageIndex, page->GetHostPage());
        }
    }
    CReopenedPage(const CReopenedPage&) = delete;
    CReopenedPage& operator=(const CReopenedPage&) = delete;
    ~CReopenedPage()
    {
        if (page == nullptr) {
            return;
        }
        if (rebuilt != nullptr) {
            rebuilt->Unload(false);
            rebuilt.Reset();
        } else {
            page->Unload(false);
        }
        page->GetHostPage().EndWriteOut();
        structure.UnloadPage(page->GetHostPage());
    }

    /// The first page whose breaks are still to be judged: the one after it, or, with no page reopened, any.
    int FirstNewPage() const { return page != nullptr ? page->GetPageIndex() + 1 : 0; }
    /// The brief page built anew for a page of an earlier batch, or null.
    const CBriefPage* RebuiltPage() const { return rebuilt.Get(); }

private:
    TextLayout::IDocumentStructure& structure;
    CBriefPage* page;
    Tsl::CPtrOwner<CBriefPage> rebuilt;
};

} // namespace

// Every step runs even after the host asked to stop, so that what the pages hold agrees with the sections; only the
// completion of the chunk is not announced.
void COutDocumentStructure::Write(CRecord& record)
{
    TextLayout::IDocumentStructure& structure = record.document.GetDocumentStructure();
    CSecondPassProcessor::WriteFormattings(record.document);
    record.progress.SetProgress(AfterFormattings);
    WriteResults(record);
    record.progress.SetProgress(AfterResults);
    structure.SetStage(TextLayout::OutputStage::ReadingOrder);
    WriteReadingOrder(record);
    CSecondPassProcessor::WriteCharParams(record.document);
    WriteSections(record);
    record.progress.SetProgress(AfterSections);
    structure.SetStage(TextLayout::OutputStage::Paragraphs);
    UnifyColors(record);
    CSecondPassProcessor::SplitRunningTitleGroups(record.document);
    CUnbindFootnotesProcessor(record.document).Process();
    WriteParagraphParams(record);
    WriteParagraphStyles(record);
    ReleasePages(record);
    JoinCrossPageParagraphs(record);
    record.progress.SetProgress(AfterParagraphs);
    if (!record.progress.Monitor().IsStopped()) {
        structure.Complete();
    }
    record.progress.SetProgress(CLumoraProgressMonitor::Complete);
}

// The lists come last: their bookmarks and labels go on paragraphs that the other results have already marked.
void COutDocumentStructure::WriteResults(const CRecord& record)
{
    const CDocumentResults& results = record.document.GetDocumentResults();
    WriteDocumentResults(results);
    for (const CBriefPage* page : record.document.GetPages()) {
        RemoveBookmarksByPrefix(*page, TextLayout::ISimpleListHelper::ItemNamePrefix);
    }
    WriteSimpleListBookmarks(results);
}

void COutDocumentStructure::WriteReadingOrder(const CRecord& record)
{
    const bool needsLogicalStructure = record.params.HasFlag(QF_NeedDetectLogicalStructure);
    for (CBriefPage* page : record.document.GetPages()) {
        if (!page->IsBuiltFromLoadedPage() || !page->IsLoaded()) {
            continue;
        }
        Tsl::CArray<DocumentProcessing::CBlockId> order;
        COrderFinderOnPage(*page, needsLogicalStructure).FindOrder(order);
        page->GetHostPageInfo().SetReadingOrder(order.Span());
    }
}

void COutDocumentStructure::WriteSections(const CRecord& record)
{
    const auto& primarySections = record.document.GetDocumentResults().GetPrimarySections();
    CDocumentStructureWriter(record.document, primarySections.Span(), record.lastPage, record.carriedPage).Write();
}

// Only the full modes clustered the letters' fonts, and only they give the document one palette.
void COutDocumentStructure::UnifyColors(const CRecord& record)
{
    const FontDetectionMode mode = record.params.GetFontDetectionMode();
    if (mode == FontDetectionMode::Full || mode == FontDetectionMode::ExactPdf) {
        CTextColorUnifier::Unify(record.document);
    }
}

// The spacing, tab stops and shading of the paragraphs depend on where the sections put them.
void COutDocumentStructure::WriteParagraphParams(const CRecord& record)
{
    CDocumentParagraphParamsProcessor(record.document).Process();
}

// Styles come of the fonts that clustering found, which the other modes do not look for.
void COutDocumentStructure::WriteParagraphStyles(const CRecord& record)
{
    const FontDetectionMode mode = record.params.GetFontDetectionMode();
    if (mode == FontDetectionMode::Full || mode == FontDetectionMode::ExactPdf) {
        CParagraphStyleFinder(record.document, record.paragraphStyles).FindStyles();
    }
}

// The pairs at the break from the chunk or batch before need its last page once more; its other breaks were judged
// with it.
void COutDocumentStructure::JoinCrossPageParagraphs(const CRecord& record)
{
    const CReopenedPage carried(record.document, record.carriedPage);
    ProcessCrossPageParagraphs(record.document,
                               {.firstNewPage = carried.FirstNewPage(), .rebuilt = carried.RebuiltPage()});
}

// The texts must still agree with their pages; nothing is let go here.
void COutDocumentStructure::ReleasePages(const CRecord& record)
{
    record.document.CheckTexts();
}

} // namespace Lumora
