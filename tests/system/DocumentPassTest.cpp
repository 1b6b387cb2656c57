#include "host/objects/archive/DocumentArchive.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/services/ProgressCallback.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/ParagraphStyle.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextBarcode.h"
#include "tessil/Archive.h"
#include "tessil/PropertySet.h"
#include "tessil/SettingsStore.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace Lumora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps unloaded pages in memory, counts how often each one goes and comes back, and fails to give pages back as
// often as it is asked to.
class CCountingPageStore final : public Host::IPageStore {
public:
    std::map<int, int> keepCounts;
    std::map<int, int> restoreCounts;
    // Each page that comes back as +id, each that goes as -(id + 1).
    std::vector<int> moves;
    int failuresToCome = 0;
    int failures = 0;

    void Keep(DocumentProcessing::PageId id, Tsl::CPtr<Host::CPage> page) override
    {
        ++keepCounts[id];
        moves.push_back(-(id + 1));
        store->Keep(id, std::move(page));
    }
    Tsl::CPtr<Host::CPage> Restore(DocumentProcessing::PageId id) override
    {
        if (failuresToCome > 0) {
            --failuresToCome;
            ++failures;
            throw Tsl::CFileException(u"page store", "the page cannot be read back");
        }
        ++restoreCounts[id];
        moves.push_back(id);
        return store->Restore(id);
    }
    void Forget(DocumentProcessing::PageId id) override { store->Forget(id); }

private:
    const Tsl::CPtr<Host::IPageStore> store = Tsl::MakeObject<Host::CPageStoreInMemory>();
};

class CProgressLog final : public DocumentProcessing::IProgressCallback {
public:
    std::vector<int> positions;
    int stopAfter = -1;

    bool OnProgress(int position) override
    {
        positions.push_back(position);
        return stopAfter < 0 || static_cast<int>(positions.size()) < stopAfter;
    }
};

class DocumentPass : public CLibraryTest {
protected:
    DocumentPass() { Tsl::ResetSettings(); }

    // Pages are unloaded as soon as their brief pages are built, and loaded again for their write-out.
    static void LoadOnePageAtATime()
    {
        Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"LoadedPagesCountLimit", u"1");
    }
    ~DocumentPass() override { Tsl::ResetSettings(); }

    // Pages of two lines each, analysed by the page operation and put away, as a host does before the document
    // operation.
    Tsl::CPtr<Host::CDocument> DocumentOf(int pageCount)
    {
        auto document = Tsl::MakeObject<Host::CDocument>(pageStore);
        for (int index = 0; index < pageCount; ++index) {
            AddUnloaded(*document,
                        Analyse(Typeset::PageFromText(
                            {"   Page " + std::to_string(index + 1) + " tells of the", "harbour and its ships."})));
        }
        return document;
    }

    static void AddUnloaded(Host::CDocument& document, Tsl::CPtr<Host::CPage> page)
    {
        document.GetStructure().UnloadPage(document.AddPage(std::move(page)));
    }

    // A page that the document operation has written no longer counts as changed.
    static std::vector<bool> WrittenPages(const Host::CDocument& document)
    {
        const Tsl::CArray<DocumentProcessing::PageId> changed = document.GetChangedPageIds();
        std::vector<bool> written;
        for (const DocumentProcessing::PageId id : document.GetPageIds()) {
            written.push_back(!changed.Has(id));
        }
        return written;
    }

    static std::vector<bool> LoadedPages(const Host::CDocument& document)
    {
        std::vector<bool> loaded;
        loaded.reserve(document.GetPageCount());
        for (int index = 0; index < document.GetPageCount(); ++index) {
            loaded.push_back(document.GetPage(index).IsLoaded());
        }
        return loaded;
    }

    // For each section of the document, the pages of the elements in its flows.
    static std::vector<std::vector<int>> SectionsOf(const Host::CDocument& document)
    {
        std::vector<std::vector<int>> sections;
        for (const auto& section : document.GetStructure().GetSections()) {
            std::vector<int>& pages = sections.emplace_back();
            Tsl::CArray<TextLayout::IDocumentFlow*> flows = section->GetFurtherFlows();
            if (TextLayout::IDocumentFlow* mainFlow = section->GetMainFlow()) {
                flows.InsertAt(mainFlow, 0);
            }
            for (const TextLayout::IDocumentFlow* flow : flows) {
                for (const TextLayout::CFlowElement& element : flow->GetElements()) {
                    pages.push_back(element.pageIndex);
                }
            }
        }
        return sections;
    }

    const Tsl::CPtr<CCountingPageStore> pageStore = Tsl::MakeObject<CCountingPageStore>();
    CProgressLog progress;
};

TEST_F(DocumentPass, WritesEachPageOnceInSmallBatchesAndChunks)
{
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"2");
    LoadOnePageAtATime();
    const auto document = DocumentOf(5);
    library.ProcessDocument(*document, *params, &progress, fonts.Get());

    EXPECT_THAT(WrittenPages(*document), Each(true));
    EXPECT_THAT(LoadedPages(*document), Each(false));
    // Each page is loaded for its brief page, and again for its write-out; every page but the last once more, for the
    // paragraph that may go on over the break to the next page, which the next chunk or batch writes.
    std::vector<int> restoreCounts;
    for (int id : document->GetPageIds()) {
        restoreCounts.push_back(pageStore->restoreCounts[id]);
    }
    EXPECT_THAT(restoreCounts, testing::ElementsAre(3, 3, 3, 3, 2));
    EXPECT_TRUE(std::ranges::is_sorted(progress.positions));
    // Three batches: each takes nine tenths of what the ones before it left.
    EXPECT_THAT(progress.positions, testing::IsSupersetOf({90, 99, 100}));
    EXPECT_EQ(progress.positions.back(), 100);
    EXPECT_THAT(document->GetNamedObjects().GetNames(),
                testing::IsSupersetOf({u"Lumora.FSClusters.v3", u"Lumora.FSPdfFontStyles",
                                       u"Lumora.ParagraphStylesPrivateInfo", u"Lumora.PagesPrivateStorage"}));
}

// Without paragraphs joined over page breaks, no page written earlier comes back for a later chunk.
TEST_F(DocumentPass, WritesABatchInChunksThatTheLoadedPagesLimitHolds)
{
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"LoadedPagesCountLimit", u"2");
    params->SetFlag(QF_DetectOverflowingParagraphs, false);
    const auto document = DocumentOf(5);
    const Tsl::CArray<DocumentProcessing::PageId> ids = document->GetPageIds();
    pageStore->moves.clear();
    library.ProcessDocument(*document, *params, &progress, fonts.Get());

    std::vector<int> moves;
    for (const int move : pageStore->moves) {
        const int index = static_cast<int>(std::ranges::find(ids, move >= 0 ? move : -move - 1) - ids.begin());
        moves.push_back(move >= 0 ? index : -(index + 1));
    }
    // Five pages do not fit the limit, so each goes as soon as its brief page is built; then the chunks of two, two
    // and one page.
    EXPECT_THAT(moves, ElementsAre(0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 0, 1, -1, -2, 2, 3, -3, -4, 4, -5));
    // The batch takes 0 to 90, its write-out 54 to 90; the chunks take 2/5 of it, 2/5 of what is left, then 1/5 of
    // what is left then.
    EXPECT_THAT(progress.positions, testing::IsSupersetOf({54, 68, 77, 80, 90, 100}));
    EXPECT_TRUE(std::ranges::is_sorted(progress.positions));
}

TEST_F(DocumentPass, ReturnsWithNothingWrittenWhenStoppedWhileLoading)
{
    const auto document = DocumentOf(3);
    params->SetFlag(QF_AllowRetryWithoutLogicalStructure);
    progress.stopAfter = 3;
    library.ProcessDocument(*document, *params, &progress, fonts.Get());
    EXPECT_THAT(WrittenPages(*document), Each(false));
    EXPECT_THAT(LoadedPages(*document), Each(false));
    EXPECT_TRUE(std::ranges::is_sorted(progress.positions));
}

TEST_F(DocumentPass, RunsOnceMoreWithoutTheStructureAfterAHostFailureWhenAllowed)
{
    LoadOnePageAtATime();
    const auto document = DocumentOf(3);
    params->SetFlag(QF_AllowRetryWithoutLogicalStructure);
    pageStore->failuresToCome = 1;
    library.ProcessDocument(*document, *params, &progress, fonts.Get());
    EXPECT_EQ(pageStore->failures, 1);
    EXPECT_THAT(WrittenPages(*document), Each(true));

    // The structure is the one that the document operation writes without looking for it.
    const auto trivial = DocumentOf(3);
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    library.ProcessDocument(*trivial, *params, nullptr, fonts.Get());
    EXPECT_FALSE(SectionsOf(*trivial).empty());
    EXPECT_EQ(SectionsOf(*document), SectionsOf(*trivial));
    EXPECT_TRUE(std::ranges::is_sorted(progress.positions));
}

TEST_F(DocumentPass, LetsAHostFailureThroughWithoutLeaveToRetry)
{
    LoadOnePageAtATime();
    const auto document = DocumentOf(3);
    pageStore->failuresToCome = 1;
    EXPECT_THROW(library.ProcessDocument(*document, *params, &progress, fonts.Get()), Tsl::CFileException);
    EXPECT_EQ(pageStore->failures, 1);
}

TEST_F(DocumentPass, TakesAPageThatThePageOperationNeverSawAndABlankPage)
{
    const auto document = Tsl::MakeObject<Host::CDocument>(pageStore);
    AddUnloaded(*document, Typeset::PageFromText({"   Nobody has read", "this page yet."}));
    AddUnloaded(*document, Tsl::MakeObject<Host::CPage>(Tsl::CSize{2480, 3508}, 300));
    library.ProcessDocument(*document, *params, &progress, fonts.Get());
    EXPECT_THAT(WrittenPages(*document), ElementsAre(true, true));

    const auto blank = Tsl::MakeObject<Host::CDocument>();
    AddUnloaded(*blank, Tsl::MakeObject<Host::CPage>(Tsl::CSize{2480, 3508}, 300));
    library.ProcessDocument(*blank, *params, nullptr, fonts.Get());
    EXPECT_THAT(WrittenPages(*blank), ElementsAre(true));
}

TEST_F(DocumentPass, GivesTheTextOfABarcodeTheDocumentsBarcodeStyle)
{
    auto page = Typeset::PageFromText({"   The parcel was sent on", "the first of May."});
    const DocumentProcessing::CBlockId barcodeId = page->AddBarcode({300, 900, 900, 1000}, u"4006381333931").GetId();
    const auto document = Tsl::MakeObject<Host::CDocument>();
    AddUnloaded(*document, Analyse(page));
    params->SetFlag(QF_NeedDetectLogicalStructure, false);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());

    Host::CDocumentPage& written = document->GetPage(0);
    document->GetStructure().LoadPage(written);
    const auto& barcode =
        dynamic_cast<const TextLayout::ITextBarcode&>(*written.GetContent().GetElementStore().FindElement(barcodeId));
    ASSERT_GT(barcode.GetText().GetParagraphCount(), 0);
    const TextLayout::IParagraphStyle* style = barcode.GetText().GetParagraph(0).GetStyle();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->GetKind(), TextLayout::ParagraphStyleKind::Barcode);
    EXPECT_EQ(document->GetStructure().GetStyles().FindStyle(TextLayout::ParagraphStyleKind::Barcode,
                                                             TextLayout::IParagraphStyle::NoLevel),
              style);
}

TEST_F(DocumentPass, KeepsItsRecordsForTheNextCallAndTakesAChangedPageAgain)
{
    const auto document = DocumentOf(3);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    const Tsl::IObject* records = document->GetNamedObjects().GetValue(u"Lumora.PagesPrivateStorage");
    ASSERT_NE(records, nullptr);
    EXPECT_THAT(document->GetChangedPageIds(), IsEmpty());

    document->GetStructure().LoadPage(document->GetPage(1));
    document->GetPage(1).EditContent();
    document->GetStructure().UnloadPage(document->GetPage(1));
    EXPECT_THAT(document->GetChangedPageIds(), ElementsAre(document->GetPage(1).GetId()));
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    EXPECT_EQ(document->GetNamedObjects().GetValue(u"Lumora.PagesPrivateStorage"), records);
    EXPECT_THAT(document->GetChangedPageIds(), IsEmpty());
}

TEST_F(DocumentPass, NeverLoadsAPageThatTakesNoPart)
{
    LoadOnePageAtATime();
    const auto document = DocumentOf(3);
    document->GetPage(1).SetTakesPart(false);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    EXPECT_THAT(WrittenPages(*document), ElementsAre(true, false, true));
    EXPECT_EQ(pageStore->restoreCounts[document->GetPage(1).GetId()], 0);
    EXPECT_THAT(LoadedPages(*document), Each(false));
}

TEST_F(DocumentPass, FindsItsRecordsInADocumentThatWasSavedAndLoaded)
{
    const auto document = DocumentOf(3);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    const auto loaded = Host::LoadDocument(Host::StoreDocument(*document), Tsl::MakeObject<Host::CPageStoreInMemory>());
    const Tsl::IObject* records = loaded->GetNamedObjects().GetValue(u"Lumora.PagesPrivateStorage");
    ASSERT_NE(records, nullptr);
    EXPECT_NE(records, document->GetNamedObjects().GetValue(u"Lumora.PagesPrivateStorage"));

    loaded->GetStructure().LoadPage(loaded->GetPage(2));
    loaded->GetPage(2).EditContent();
    loaded->GetStructure().UnloadPage(loaded->GetPage(2));
    library.ProcessDocument(*loaded, *params, nullptr, fonts.Get());
    EXPECT_EQ(loaded->GetNamedObjects().GetValue(u"Lumora.PagesPrivateStorage"), records);
    EXPECT_THAT(WrittenPages(*loaded), Each(true));
}

// The bytes that the host stores of the pages' records when it saves the document.
std::vector<std::uint8_t> StoredPageRecords(Host::CDocument& document)
{
    Tsl::IObject* records = document.GetNamedObjects().GetValue(u"Lumora.PagesPrivateStorage");
    EXPECT_NE(records, nullptr);
    Tsl::CMemoryFile file;
    if (records != nullptr) {
        Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
        records->Serialize(archive);
    }
    return {file.bytes.begin(), file.bytes.end()};
}

// A call stopped at its first report has only brought the records in line with the pages: a page reported changed
// starts again from an empty record, the others keep theirs. The records are stored in page order, so the changed
// first page's record is the one of a page never analysed, and what follows it is as the first call left it.
TEST_F(DocumentPass, StartsOnlyTheRecordOfAChangedPageAgainInACallAfterTheDocumentWasSavedAndLoaded)
{
    const auto stoppedAtOnce = [this](Host::CDocument& document) {
        CProgressLog stopping;
        stopping.stopAfter = 1;
        library.ProcessDocument(document, *params, &stopping, fonts.Get());
        return StoredPageRecords(document);
    };
    const auto document = DocumentOf(3);
    library.ProcessDocument(*document, *params, nullptr, fonts.Get());
    const std::vector<std::uint8_t> analysed = StoredPageRecords(*document);
    const auto loaded = Host::LoadDocument(Host::StoreDocument(*document), Tsl::MakeObject<Host::CPageStoreInMemory>());
    loaded->GetStructure().LoadPage(loaded->GetPage(0));
    loaded->GetPage(0).EditContent();
    loaded->GetStructure().UnloadPage(loaded->GetPage(0));
    const std::vector<std::uint8_t> second = stoppedAtOnce(*loaded);

    // Records never analysed, of no page and of the same three pages, give the length of one empty record.
    const std::vector<std::uint8_t> none = stoppedAtOnce(*Tsl::MakeObject<Host::CDocument>());
    const std::vector<std::uint8_t> empty = stoppedAtOnce(*DocumentOf(3));
    ASSERT_EQ((empty.size() - none.size()) % 3, 0);
    // The count of records ends the bytes; the head before it, then the first record with its index.
    const std::size_t head = none.size() - sizeof(std::int32_t);
    const std::size_t firstRecordEnd = head + (empty.size() - none.size()) / 3;
    ASSERT_GT(analysed.size(), empty.size());
    ASSERT_GT(second.size(), firstRecordEnd);

    std::vector<std::uint8_t> expected(empty.begin(), empty.begin() + static_cast<std::ptrdiff_t>(firstRecordEnd));
    expected.insert(expected.end(), analysed.end() - static_cast<std::ptrdiff_t>(second.size() - firstRecordEnd),
                    analysed.end());
    EXPECT_EQ(second, expected);
    EXPECT_NE(second, analysed);
}

TEST_F(DocumentPass, GoesThroughADocumentWithoutPages)
{
    const auto document = Tsl::MakeObject<Host::CDocument>();
    library.ProcessDocument(*document, *params, &progress, fonts.Get());
    EXPECT_EQ(progress.positions.back(), 100);
}

} // namespace
} // namespace Lumora
