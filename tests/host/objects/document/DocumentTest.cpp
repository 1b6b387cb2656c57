/*
 * Checks how a document keeps its pages through loading, write-out, unloading and reloading, and
 * what can still be asked of them meanwhile. A new page starts loaded and changed; once
 * BeginWriteOut and EndWriteOut have run it can unload into the store, and Complete then lets the
 * written pages count as unchanged. Page ids are handed out from 1 in the order of adding and stay
 * with their page, while indexes count from 0 and shift. The later tests pass in stores of their
 * own and compare heap figures taken around an unload or a walk of a flow.
 */
#include "host/objects/document/Document.h"
#include "host/objects/HostClasses.h"
#include "host/objects/Page.h"
#include "host/objects/archive/ArchivingPageStore.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/objects/text/CharParams.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/document/DocumentStructure.h"
#include "hostapi/document/Outline.h"
#include "hostapi/document/RunningTitles.h"
#include "hostapi/textlayout/ElementStore.h"
#include "hostapi/textlayout/PageInfo.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/Text.h"
#include "tessil/PropertySetImpl.h"
#include "tessil/Registry.h"
#include "tests/support/HeapBytes.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

using namespace DocumentProcessing;
using namespace TextLayout;
using testing::ElementsAre;
using testing::IsEmpty;
using TestSupport::BytesOnHeap;

namespace {

// A document of pages that each hold one text block.
class Document : public testing::Test {
protected:
    Document()
    {
        // The pages at indexes 0, 1 and 2 get the ids 1, 2 and 3, which the tests below write out
        // as plain numbers.
        for (int i = 0; i < 3; ++i) {
            document->AddNewPage({1000, 1400}, 300).EditContent().AddText({100, 100, 900, 300});
        }
    }

    // Takes the index as it stands at the time of the call, so after a move or removal the same
    // number gives another page.
    Host::CDocumentPage& Page(int index) const { return document->GetPage(index); }
    Tsl::CArray<PageId> Ids() const { return document->GetPageIds(); }
    Tsl::CArray<PageId> Changed() const { return document->GetChangedPageIds(); }

    // What the document operation does to a page that it writes.
    void Write(Host::CDocumentPage& page) const
    {
        // Loading a page that is loaded already does no harm, so this serves pages in either
        // state. The order matters: a page in write-out refuses to unload, so EndWriteOut has to
        // come before UnloadPage.
        structure.LoadPage(page);
        page.BeginWriteOut();
        page.EndWriteOut();
        EXPECT_TRUE(structure.UnloadPage(page));
    }

    // Must stay declared before the structure, which is a reference taken from the document when
    // the fixture is built.
    const Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
    IDocumentStructure& structure = document->GetStructure();
};

TEST_F(Document, PageIdentitiesSurviveInsertionRemovalAndReordering)
{
    // A copy of the ids from before the edits, so the check on it below shows the starting order
    // and not the present one.
    const Tsl::CArray<PageId> before = Ids();
    // The ids go from 1 2 3 to 1 4 2 3 with the insertion at index 1, to 4 2 3 when index 0 is
    // removed, and to 3 4 2 when index 2 moves to the front.
    document->AddNewPage({1000, 1400}, 300, 1);
    const PageId inserted = Ids()[1];
    document->RemovePage(0);
    document->MovePage(2, 0);

    EXPECT_THAT(before, ElementsAre(1, 2, 3));
    EXPECT_THAT(Ids(), ElementsAre(3, inserted, 2));
    EXPECT_EQ(inserted, 4);
    EXPECT_EQ(structure.FindPage(3)->GetIndex(), 0);
    // An id that is gone gives null, where a bad index given to GetPage throws. A caller that
    // looks up by id has to test the result.
    EXPECT_EQ(structure.FindPage(1), nullptr);
    EXPECT_EQ(&structure.GetPage(1), structure.FindPage(inserted));
}

TEST_F(Document, BlocksOfDifferentPagesHaveDifferentIdentities)
{
    const auto blockOf = [&](int index) { return Page(index).GetContent().ListBlocks()[0]->GetId(); };

    EXPECT_NE(blockOf(0), blockOf(1));
    // Different ids could still fold to one key, so the keys are compared as well: the blocks of
    // two pages must not meet in a table that is keyed by them.
    EXPECT_NE(blockOf(0).HashKey(), blockOf(1).HashKey());
}

TEST_F(Document, APageCountsAsChangedUntilItIsWrittenAndTheOutputCompletes)
{
    // Pages that were never written count as changed from the moment they are added.
    EXPECT_THAT(Changed(), ElementsAre(1, 2, 3));

    Write(Page(0));
    Write(Page(2));
    // Writing a page does not yet take it off the list. That waits for Complete, which then leaves
    // id 2, the page that was not written.
    EXPECT_THAT(Changed(), ElementsAre(1, 2, 3));
    structure.Complete();
    EXPECT_THAT(Changed(), ElementsAre(2));

    // Write left this page unloaded, and its content cannot be reached until it is loaded again.
    structure.LoadPage(Page(0));
    Page(0).EditContent().AddText({100, 400, 900, 500});
    // This page is still unloaded. A change can be reported for it without loading it first.
    structure.NotifyPageChanged(Page(2));
    // The list follows the present order of the pages and not the order in which they changed:
    // with id 3 moved to the front it reads 3 1 2.
    document->MovePage(2, 0);
    EXPECT_THAT(Changed(), ElementsAre(3, 1, 2));

    Write(Page(0));
    Write(Page(1));
    Write(Page(2));
    structure.Complete();
    EXPECT_THAT(Changed(), IsEmpty());
}

TEST_F(Document, AStoppedOutputLeavesItsPagesChanged)
{
    // Complete is not called in this test, so the written page has to stay in the list along with
    // the two that were not written.
    Write(Page(0));

    EXPECT_THAT(Changed(), ElementsAre(1, 2, 3));
    // Index 1 holds id 2. A removed page leaves the list of changed pages as well, or a caller
    // would be given an id that no longer finds a page.
    document->RemovePage(1);
    EXPECT_THAT(Changed(), ElementsAre(1, 3));
}

TEST_F(Document, LoadingFollowsTheStructureAndGivesBackTheSameIdentities)
{
    Host::CDocumentPage& page = Page(1);
    const CBlockId block = page.GetContent().ListBlocks()[0]->GetId();
    IText* text = page.GetContent().GetElementStore().FindText(block);
    // The bookmark marks the text, so that a reload that gave back a fresh text under the same
    // block id would be noticed.
    text->GetParagraph(0).AddBookmark(u"Kept", {0, 1});

    EXPECT_TRUE(structure.UnloadPage(page));
    EXPECT_FALSE(page.IsLoaded());
    EXPECT_EQ(page.GetPage(), nullptr);
    // Content of an unloaded page throws and does not load the page behind the caller's back. The
    // caller has to ask the structure for it.
    EXPECT_THROW(page.GetContent(), Tsl::CInternalError);
    structure.LoadPage(page);
    // The second call finds the page loaded and must leave it as it is.
    structure.LoadPage(page);

    ASSERT_TRUE(page.IsLoaded());
    // Looked up afresh by the block id. The pointer from before the unload is not used again, as
    // the test holds no counted reference to that text.
    const IText* loaded = page.GetContent().GetElementStore().FindText(block);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetParagraph(0).GetBookmark(0).name, u"Kept");
    EXPECT_EQ(loaded->GetParagraph(0).GetPageId(0), page.GetId());
}

TEST_F(Document, WhatAnUnloadedPageKeepsStillAnswers)
{
    Host::CDocumentPage& page = Page(0);
    // Set through the content while the page is loaded and read below through the page itself,
    // which has to lead to the same structure and named objects.
    page.GetContent().GetStructure().SetPageRect({0, 0, 24000, 33600}, {});
    page.GetContent().GetNamedObjects().SetValue(u"Lumora.PageInfo", Tsl::MakeObject<Tsl::CPropertySetImpl>());
    page.GetStoredPageInfo().SetPageNumber(7);

    ASSERT_TRUE(structure.UnloadPage(page));

    EXPECT_EQ(page.GetStructure().GetPageRect(), (Tsl::CRect{0, 0, 24000, 33600}));
    EXPECT_NE(page.GetNamedObjects().GetValue(u"Lumora.PageInfo"), nullptr);
    // Compares addresses: both ways must reach one object, or a value set by one way would be
    // missed by the other.
    EXPECT_EQ(&page.GetStructure().GetNamedObjects(), &page.GetNamedObjects());
    EXPECT_EQ(page.GetStoredPageInfo().GetPageNumber(), 7);
    // Resolution and image size were not set in this test. They come from the AddNewPage call of
    // the fixture.
    EXPECT_EQ(page.GetStoredPageInfo().GetResolution(), 300);
    EXPECT_EQ(page.GetStoredPageInfo().GetImageSize(), (Tsl::CSize{1000, 1400}));
}

TEST_F(Document, APageInWriteOutDoesNotUnload)
{
    Host::CDocumentPage& page = Page(0);
    page.BeginWriteOut();

    // The refusal is a plain false and no exception, and the page stays loaded, so a caller must
    // look at the result before it takes the page as gone.
    EXPECT_FALSE(structure.UnloadPage(page));
    EXPECT_TRUE(page.IsLoaded());
    // Write-outs do not nest. The refused call must not count as begun either: a single
    // EndWriteOut closes the first one, and the next EndWriteOut already throws.
    EXPECT_THROW(page.BeginWriteOut(), Tsl::CInternalError);
    page.EndWriteOut();
    EXPECT_THROW(page.EndWriteOut(), Tsl::CInternalError);
    EXPECT_TRUE(structure.UnloadPage(page));
}

TEST_F(Document, PagesShareTheDocumentsStyles)
{
    // Addresses are compared here, so pages with equal copies of the styles would fail: a style
    // changed through one page has to show in the others.
    IStyleCollection* pageStyles = Page(0).GetContent().GetElementStore().GetStyles();

    EXPECT_EQ(pageStyles, &structure.GetStyles());
    EXPECT_EQ(Page(2).GetContent().GetElementStore().GetStyles(), pageStyles);
}

TEST_F(Document, TheCreatorIsFoundByNameAndGivesTheOneStructureWithPagesUnloaded)
{
    // The creator is made by its class name, so the classes have to be registered before it is
    // asked for.
    Host::RegisterHostClasses();
    const auto creator = Tsl::CreateObject<IDocumentStructureCreator>(IDocumentStructureCreator::ClassName);

    // Asking the creator for the structure has the side effect that the pages, loaded until now,
    // are unloaded. Asking again gives the same structure object.
    EXPECT_EQ(creator->GetStructure(*document).Get(), &structure);
    EXPECT_FALSE(Page(0).IsLoaded() || Page(1).IsLoaded() || Page(2).IsLoaded());
    EXPECT_EQ(creator->GetStructure(*document).Get(), &structure);
}

TEST_F(Document, ABadPageIndexIsAnInternalErrorAndChangesNothing)
{
    // Three pages make 0 to 2 the valid indexes. A move cannot target 3, since it does not
    // lengthen the list, and an insertion at 5 would leave a gap after the last page.
    EXPECT_THROW(structure.GetPage(3), Tsl::CInternalError);
    EXPECT_THROW(document->RemovePage(-1), Tsl::CInternalError);
    EXPECT_THROW(document->MovePage(0, 3), Tsl::CInternalError);
    EXPECT_THROW(document->AddNewPage({10, 10}, 300, 5), Tsl::CInternalError);

    // The check for a bad index must come before any edit, so the ids are as they were after all
    // four refusals.
    EXPECT_THAT(Ids(), ElementsAre(1, 2, 3));
}

// Counts how the document hands its pages back to an archiving store.
class CCountingStore final : public Host::IPageStore {
public:
    int archiveCount = 0;

    void Keep(PageId id, Tsl::CPtr<Host::CPage> page) override
    {
        // Of the four calls just this one is counted. The document is expected to use it for a
        // page that may differ from what the store has, and KeepUnchanged for the others.
        ++archiveCount;
        store->Keep(id, std::move(page));
    }
    void KeepUnchanged(PageId id, Tsl::CPtr<Host::CPage> page) override { store->KeepUnchanged(id, std::move(page)); }
    Tsl::CPtr<Host::CPage> Restore(PageId id) override { return store->Restore(id); }
    void Forget(PageId id) override { store->Forget(id); }

private:
    // A working store stands behind the counter, so that Restore gives back real pages and the
    // block counts can be checked after the reloads.
    const Tsl::CPtr<Host::CArchivingPageStore> store = Tsl::MakeObject<Host::CArchivingPageStore>();
};

TEST(DocumentPages, AreArchivedAgainOnlyWhenTheyMayHaveChangedSinceTheyWereLoaded)
{
    using CAction = std::function<void(Host::CDocumentPage&, IDocumentStructure&)>;
    struct CCase {
        const char* name;
        CAction act;
        bool isArchived;
        int blockCount;
    };
    // Writing or reporting a change counts as a possible change even though the blocks stay the
    // same, hence true with one block. The edited page has two: the one from the setup and the one
    // added by the action.
    const CCase cases[] = {
        {"read", [](Host::CDocumentPage&, IDocumentStructure&) {}, false, 1},
        {"edited",
         [](Host::CDocumentPage& page, IDocumentStructure&) {
             page.EditContent().AddText({100, 500, 900, 700});
         },
         true, 2},
        {"written",
         [](Host::CDocumentPage& page, IDocumentStructure&) {
             page.BeginWriteOut();
             page.EndWriteOut();
         },
         true, 1},
        {"reported changed",
         [](Host::CDocumentPage& page, IDocumentStructure& structure) { structure.NotifyPageChanged(page); }, true, 1},
    };
    for (const CCase& test : cases) {
        const auto store = Tsl::MakeObject<CCountingStore>();
        const auto document = Tsl::MakeObject<Host::CDocument>(store);
        IDocumentStructure& structure = document->GetStructure();
        Host::CDocumentPage& page = document->AddNewPage({1000, 1400}, 300);
        page.EditContent().AddText({100, 100, 900, 300});
        // The page is new to the store, so this first unload archives it in every case and brings
        // the count to 1.
        ASSERT_TRUE(structure.UnloadPage(page));
        structure.LoadPage(page);

        test.act(page, structure);
        ASSERT_TRUE(structure.UnloadPage(page));
        structure.LoadPage(page);
        // A round without any action must not archive again. If the mark of a change outlived the
        // unload that dealt with it, the changed cases would count 3 here and not 2.
        ASSERT_TRUE(structure.UnloadPage(page));
        structure.LoadPage(page);

        EXPECT_EQ(store->archiveCount, test.isArchived ? 2 : 1) << test.name;
        EXPECT_EQ(page.GetContent().ListBlocks().size(), test.blockCount) << test.name;
    }
}

// Fills a text with a paragraph of the same characters as its recognised text.
void WriteText(IText& text, int length)
{
    // The text must already have its first paragraph, whose mark stays behind the inserted
    // characters. With a length of 300 the paragraph therefore ends up at 301.
    IRecognizedText& recognized = text.GetRecognizedText();
    IParagraph& paragraph = text.GetParagraph(0);
    for (int i = 0; i < length; ++i) {
        CRecognizedCharParams params;
        params.rect = {i * 10, 0, i * 10 + 8, 30};
        // The letters run from a to z and start over, so index 27 gives b again.
        recognized.AppendChar(u'a' + i % 26, params);
        paragraph.InsertChar(i, u'a' + i % 26, Host::CCharParams());
        // Links the two characters by index, which needs both of them in place first.
        paragraph.SetRecognizedIndex(i, i);
    }
}

// The page structure of an unloaded page still lists its elements, so they stay; all that they held goes to the
// archive, since a long document has thousands of such pages.
TEST(DocumentPages, KeepOnlySmallShellsOfTheElementsThatOthersHoldWhileUnloaded)
{
    constexpr int TextCount = 200;
    constexpr int TextLength = 300;
    constexpr std::size_t MaxShellBytes = 480;
    const auto document = Tsl::MakeObject<Host::CDocument>(Host::CArchivingPageStore::InTemporaryFolder());
    // Taken before the page is added, so the figure per text below also carries its share of what
    // the page itself keeps.
    const std::size_t before = BytesOnHeap();
    Host::CDocumentPage& page = document->AddNewPage({2000, 3000}, 300);
    // Counted references keep the texts alive over the unload, which also makes the comparison of
    // addresses at the end a valid one.
    Tsl::CObjectArray<IText> held;
    for (int i = 0; i < TextCount; ++i) {
        const CBlockId block = page.EditContent().AddText({100, 100 + 10 * i, 1900, 108 + 10 * i}).GetId();
        IText* text = page.GetContent().GetElementStore().FindText(block);
        WriteText(*text, TextLength);
        held.Add(text);
    }

    ASSERT_TRUE(document->GetStructure().UnloadPage(page));
    const std::size_t bytes = (BytesOnHeap() - before) / TextCount;
    EXPECT_LE(bytes, MaxShellBytes);
    RecordProperty("bytes", std::to_string(bytes));

    document->GetStructure().LoadPage(page);
    const IText* reloaded = page.GetContent().GetElementStore().FindText(held[0]->GetBlockId());
    // The very object that was held must be filled again. A new text under the same id would leave
    // the other holders with an empty shell.
    EXPECT_EQ(reloaded, held[0].Get());
    EXPECT_EQ(reloaded->GetParagraph(0).GetLength(), TextLength + 1);
    EXPECT_EQ(reloaded->GetRecognizedText().GetLength(), TextLength);
}

Tsl::CArray<int> ItemPages(const IDocumentFlow& flow)
{
    Tsl::CArray<int> pages;
    // The next item is asked of the flow and not of the item. The page indexes are copied out, so
    // the result stays good after the flow lets its items go.
    for (const IFlowItem* item = flow.GetFirstItem(); item != nullptr; item = flow.GetNextItem(*item)) {
        pages.Add(item->GetPageIndex());
    }
    return pages;
}

// The main flow of a long document lists the elements of all its pages, and a walk makes an item for each paragraph
// or element of them. The items go when the output completes, and the next walk shows the same again.
TEST(DocumentFlows, LetGoOfTheirItemsWhenTheOutputCompletes)
{
    constexpr int PageCount = 60;
    const auto document = Tsl::MakeObject<Host::CDocument>();
    IDocumentStructure& structure = document->GetStructure();
    IDocumentFlow& flow = structure.AddSection().EditMainFlow();
    for (int i = 0; i < PageCount; ++i) {
        Host::CDocumentPage& page = document->AddNewPage({1000, 1400}, 300);
        const CBlockId block = page.EditContent().AddText({100, 100, 900, 300}).GetId();
        flow.AddElement(i, *page.GetContent().GetElementStore().FindElement(block), 0, nullptr);
        // Unloads the pages with odd indexes, so that the walk has to cross loaded and unloaded
        // pages in turn.
        if (i % 2 == 1) {
            ASSERT_TRUE(structure.UnloadPage(page));
        }
    }
    Tsl::CArray<int> walked(PageCount);
    const std::size_t beforeWalk = BytesOnHeap();
    walked = ItemPages(flow);
    const std::size_t walkBytes = BytesOnHeap() - beforeWalk;
    RecordProperty("walk_bytes", std::to_string(walkBytes));

    structure.Complete();
    // Less than before the walk, too, as the flow lets go of its index of the elements added.
    const auto left = static_cast<std::ptrdiff_t>(BytesOnHeap()) - static_cast<std::ptrdiff_t>(beforeWalk);
    RecordProperty("left_bytes", std::to_string(left));
    // A sanitizer's allocator keeps its own books, and the C library's heap figures then stay at nothing.
    if (walkBytes != 0) {
        // Less than half of what the walk added may remain: with 10000 bytes walked, 4999 pass and
        // 5000 do not. The figures are signed because the heap may end up below its level before
        // the walk.
        EXPECT_LT(2 * left, static_cast<std::ptrdiff_t>(walkBytes));
    }
    EXPECT_EQ(ItemPages(flow), walked);
    // The second item lies on page index 1, which was unloaded above. The flow must say so and
    // still give the item.
    EXPECT_TRUE(flow.GetNextItem(*flow.GetFirstItem())->GetFlags().Has(FlowItemFlag::PageNotLoaded));
    // A text was added to the flow, yet the item gives a paragraph, as the walk goes into the
    // text.
    EXPECT_NE(dynamic_cast<IParagraph*>(flow.GetFirstItem()->GetElement()), nullptr);
}

} // namespace

namespace {

COutlineEntry OutlineEntry(int index)
{
    // Each value follows from the index, so a mixed-up entry shows. Index 4 gives level 2, as 4 %
    // 3 is 1, a vertical position of 80 and the bookmark Heading:4.
    COutlineEntry entry;
    entry.level = 1 + index % 3;
    entry.title = Tsl::CUnicodeString(u"Chapter ") + Tsl::IntToString(index) + u" of the harbour records";
    entry.position = {100, 20 * index};
    entry.bookmarkNames.Add(Tsl::CUnicodeString(u"Heading:") + Tsl::IntToString(index));
    return entry;
}

// What a reader sees of a page's outline and header: the entries, and each item's rectangle and text.
std::vector<Tsl::CUnicodeString> OutlineAndHeader(const IPageStructure& structure)
{
    // Copies what it reads into strings, so that two calls can be compared after the structure has
    // put its parts away. Every entry needs at least one bookmark name, and the header must have
    // been made before.
    std::vector<Tsl::CUnicodeString> seen;
    for (const COutlineEntry& entry : structure.GetOutlineEntries()) {
        seen.push_back(entry.title + u"|" + Tsl::IntToString(entry.level) + u"|" + Tsl::IntToString(entry.position.y) +
                       u"|" + entry.bookmarkNames[0]);
    }
    const IRunningTitleContainer* header = structure.GetRunningTitle(RunningTitleSide::Header);
    for (const Tsl::CPtr<IRunningTitleItem>& item : header->GetItems()) {
        const IText& text = item->GetText();
        seen.push_back(Tsl::IntToString(item->GetRect().left) + u"|" +
                       Tsl::CUnicodeString(text.GetParagraph(0).GetChars()) + u"|" +
                       Tsl::IntToString(text.GetRecognizedText().GetLength()));
    }
    return seen;
}

} // namespace

// The document operation reads the sections of every unloaded page in every batch, but never their outline entries
// or the texts of their running titles, which a long document holds thousands of: those lie as bytes until someone
// asks for them, on disk when the pages are kept there, and come back as they were, while the page is unloaded and
// after it is loaded again.
TEST(DocumentPages, PutTheirOutlineAndTheTextsOfTheirRunningTitlesAwayWhileUnloaded)
{
    constexpr int EntryCount = 100;
    constexpr int ItemCount = 50;
    constexpr int TextLength = 40;
    struct CCase {
        const char* name;
        // A function and not a store, so each case makes its own store when its turn comes.
        std::function<Tsl::CPtr<Host::CArchivingPageStore>()> makeStore;
        // At most this share of what the parts held stays in memory.
        int keptShare;
    };
    // A share of 2 means that less than half of the bytes may stay and 8 that less than an eighth
    // may. The store in memory still holds the packed bytes on the heap, so it gets the looser
    // limit.
    const CCase cases[] = {
        {"in memory", [] { return Tsl::MakeObject<Host::CArchivingPageStore>(); }, 2},
        {"on disk", [] { return Host::CArchivingPageStore::InTemporaryFolder(); }, 8},
    };
    for (const CCase& test : cases) {
        const auto document = Tsl::MakeObject<Host::CDocument>(test.makeStore());
        Host::CDocumentPage& page = document->AddNewPage({2000, 3000}, 300);
        IDocumentStructure& structure = document->GetStructure();
        // Read after the page is made, so that the page itself is not counted with the outline and
        // the header.
        const std::size_t before = BytesOnHeap();
        IPageStructure& pageStructure = page.GetStructure();
        for (int i = 0; i < EntryCount; ++i) {
            pageStructure.AddOutlineEntry() = OutlineEntry(i);
        }
        IRunningTitleContainer& header = pageStructure.EditRunningTitle(RunningTitleSide::Header);
        header.SetRect({100, 50, 1900, 150});
        for (int i = 0; i < ItemCount; ++i) {
            IRunningTitleItem& item = header.AddTextItem();
            item.SetRect({100 + i, 50, 1900, 150});
            // WriteText works on paragraph 0 and puts its characters before the mark, so both are
            // made first.
            item.GetText().AddParagraph().InsertParagraphMark(0, Host::CCharParams());
            WriteText(item.GetText(), TextLength);
        }
        const std::vector<Tsl::CUnicodeString> written = OutlineAndHeader(pageStructure);
        const std::size_t held = BytesOnHeap() - before;

        ASSERT_TRUE(structure.UnloadPage(page)) << test.name;
        // Has to be measured before anything is read back, since reading brings the parts out of
        // their bytes again.
        const std::size_t stowed = BytesOnHeap() - before;
        // A sanitizer's allocator keeps its own books, and the C library's heap figures then stay at nothing.
        if (held != 0) {
            EXPECT_LT(stowed * test.keptShare, held) << test.name << ": held " << held << ", stowed " << stowed;
        }
        // The rectangle of the header is read through the reference from before the unload, which
        // must stay valid.
        EXPECT_EQ(header.GetRect(), (Tsl::CRect{100, 50, 1900, 150})) << test.name;
        EXPECT_EQ(OutlineAndHeader(page.GetStructure()), written) << test.name;

        structure.LoadPage(page);
        // A second round after the parts were read while unloaded: they have to be put away and
        // brought back once more without loss.
        ASSERT_TRUE(structure.UnloadPage(page)) << test.name;
        structure.LoadPage(page);
        EXPECT_EQ(&page.GetContent().GetStructure(), &pageStructure) << test.name;
        EXPECT_EQ(OutlineAndHeader(pageStructure), written) << test.name;
        // What was cleared on the loaded page must stay cleared. The entries put away by an
        // earlier unload must not return with the next one.
        pageStructure.ClearOutlineEntries();
        ASSERT_TRUE(structure.UnloadPage(page)) << test.name;
        EXPECT_THAT(page.GetStructure().GetOutlineEntries(), IsEmpty()) << test.name;
    }
}

// Only the page's own output and a saved document read the order; the document operation writes it for loaded pages.
TEST(DocumentPages, PutTheirReadingOrderAwayWhileUnloaded)
{
    constexpr int BlockCount = 10000;
    const auto document = Tsl::MakeObject<Host::CDocument>(Host::CArchivingPageStore::InTemporaryFolder());
    Host::CDocumentPage& page = document->AddNewPage({2000, 3000}, 300);
    IDocumentStructure& structure = document->GetStructure();
    Tsl::CArray<CBlockId> order;
    for (int i = 0; i < BlockCount; ++i) {
        // The ids name no blocks of this page; the order is kept as given. The running first
        // number makes each id different.
        order.Add(CBlockId{{static_cast<std::uint32_t>(i), 7, 0, 0}});
    }
    // The array of ids is filled by now, so its memory stays out of both figures.
    const std::size_t before = BytesOnHeap();
    page.GetStructure().SetReadingOrder(order.Span());
    page.GetStructure().AddOutlineEntry() = OutlineEntry(1);
    const std::size_t held = BytesOnHeap() - before;

    ASSERT_TRUE(structure.UnloadPage(page));
    const std::size_t stowed = BytesOnHeap() - before;
    if (held != 0) {
        EXPECT_LT(stowed * 8, held) << "held " << held << ", stowed " << stowed;
    }
    EXPECT_THAT(page.GetStructure().GetReadingOrder(), testing::ElementsAreArray(order.Span()));
    // Clearing the outline leaves the order, which lay in the same bytes.
    page.GetStructure().ClearOutlineEntries();
    structure.LoadPage(page);
    ASSERT_TRUE(structure.UnloadPage(page));
    EXPECT_THAT(page.GetStructure().GetReadingOrder(), testing::ElementsAreArray(order.Span()));
    EXPECT_THAT(page.GetStructure().GetOutlineEntries(), IsEmpty());
    structure.LoadPage(page);
    // An empty order has to replace the one put away before. Taking empty as nothing to store
    // would bring the old order back.
    page.GetStructure().SetReadingOrder({});
    ASSERT_TRUE(structure.UnloadPage(page));
    EXPECT_THAT(page.GetStructure().GetReadingOrder(), IsEmpty());
}
