/*
 * Runs single pages through the page operation and checks what it writes: texts tied to their
 * recognised characters, elements for each kind of block, named objects and progress. Most tests
 * go through the fixture's Analyse; those that need a callback, a context, a part of the blocks or
 * a host of their own call ProcessPage directly. Options are set on the shared parameters before a
 * page is analysed. The last test lets the host fail at one call after another to see that its
 * exception comes through and that no reference to it is kept.
 */
#include "tests/system/LibraryTest.h"

#include "host/objects/services/PageContext.h"
#include "hostapi/services/ProgressCallback.h"
#include "hostapi/textlayout/PageInfo.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "hostapi/textlayout/TextBarcode.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"
#include "lumora/TextLumorizer.h"
#include "tessil/Archive.h"
#include "tessil/PropertySet.h"
#include "tessil/Registry.h"
#include "tessil/SettingsStore.h"

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using namespace TextLayout;
using namespace Typeset;
using testing::ElementsAre;

// Answers false to every report, the request to stop, and keeps the positions to show how far the
// run went all the same.
struct CStoppingProgress : IProgressCallback {
    bool OnProgress(int position) override
    {
        positions.push_back(position);
        return false;
    }

    std::vector<int> positions;
};

// A type of its own, so the catch in the test takes this failure and lets anything else the
// library throws fail the test.
struct CHostFailure {};

// A host whose page and progress callback fail after a given number of calls.
class CFailingHost final : public IPage, public IProgressCallback {
public:
    // With callsLeft at 0 the first call fails; with 2, two calls succeed and the third fails.
    CFailingHost(Tsl::CPtr<IPage> page, int callsLeft) : page(std::move(page)), callsLeft(callsLeft) {}

    // Progress goes through Page() too, so reports and page calls share one counter and a failure
    // can also strike inside the callback.
    bool OnProgress(int /*position*/) override { return Page().IsValid(); }
    bool IsValid() const override { return Page().IsValid(); }
    PageKind GetKind() const override { return Page().GetKind(); }
    int GetResolution() const override { return Page().GetResolution(); }
    Tsl::CSize GetImageSize() const override { return Page().GetImageSize(); }
    bool IsPhoto() const override { return Page().IsPhoto(); }
    bool IsSynthetic() const override { return Page().IsSynthetic(); }
    const Image::CPageImage& GetImage() const override { return Page().GetImage(); }
    IBlockLayout& GetLayout() const override { return Page().GetLayout(); }
    IElementStore& GetElementStore() const override { return Page().GetElementStore(); }
    IPageStructure& GetStructure() const override { return Page().GetStructure(); }
    Tsl::IPropertySet& GetNamedObjects() const override { return Page().GetNamedObjects(); }

    // The counter drops below zero only with the call that throws; a run that uses up its calls
    // exactly ends at 0 and has not failed.
    bool HasFailed() const { return callsLeft < 0; }

private:
    IPage& Page() const
    {
        // Tests before it decrements: at 0 it throws and leaves -1. Later calls then pass again,
        // so code that still touches the page while the exception unwinds does not meet a second
        // one.
        if (callsLeft-- == 0) {
            throw CHostFailure();
        }
        return *page;
    }

    Tsl::CPtr<IPage> page;
    // Mutable because the const getters of the page have to count as well.
    mutable int callsLeft;
};

class PagePipeline : public CLibraryTest {
protected:
    const Tsl::CPtr<ITextLumorizer> lumorizer = Tsl::CreateObject<ITextLumorizer>(ITextLumorizer::ClassName);
};

// The cell must exist, as the result of FindCell is used without a check.
IText& CellText(const ITextTable& table, int row, int column)
{
    return *Tsl::CheckCast<IText>(table.FindCell(row, column)->GetElement());
}

TEST_F(PagePipeline, WritesATextBlockLinkedToItsRecognizedCharacters)
{
    const auto page = Analyse(PageFromText({"   The only paragraph of this", //
                                            "page is long enough to take up", "three lines."}));

    const IText& text = TextOf(*page);
    // The three spaces before the first word are not part of the paragraph, so its positions
    // differ from those in the built text. The bars stand for line breaks inside the one
    // paragraph.
    ASSERT_THAT(ParagraphsOf(text),
                ElementsAre("The only paragraph of this|page is long enough to take up|three lines."));
    const IParagraph& paragraph = text.GetParagraph(0);
    // Follows each written character back to its recognised one. They must be equal except at line
    // ends, where the paragraph has the separator and the recognised text a newline.
    for (int i = 0; i < paragraph.GetLength(); ++i) {
        const char16_t written = paragraph.GetChars()[i];
        EXPECT_EQ(text.GetRecognizedText().GetChar(paragraph.GetRecognizedIndex(i)),
                  written == LineSeparatorChar ? u'\n' : written);
    }
    // One for each of the three lines; the loop checks that each stands at the start of its line.
    EXPECT_EQ(paragraph.GetBookmarkCount(), 3);
    for (const CTextRange line : paragraph.GetLineRanges()) {
        EXPECT_NE(paragraph.FindBookmarkAt(line.start, u"ListProbabilityBookmark"), nullptr);
    }
    EXPECT_TRUE(page->GetNamedObjects().GetValue(u"Lumora.PageInfo"));
}

TEST_F(PagePipeline, LeavesNamedObjectsThatCanBeSavedAndLoaded)
{
    const auto page = Analyse(CPageBuilder(200).Text({300, 400}, {"Word"}).Build());
    // The page that is loaded into has no text, and the resolution of 200 is given to the first
    // page alone, so the values checked below come from the stored objects.
    const auto reloaded = CPageBuilder().Build();

    Tsl::LoadFromMemory(Tsl::StoreToMemory(page->GetNamedObjects()), reloaded->GetNamedObjects());

    EXPECT_EQ(reloaded->GetNamedObjects().GetNames(), page->GetNamedObjects().GetNames());
    const auto* info = dynamic_cast<IPageInfo*>(reloaded->GetNamedObjects().GetValue(u"Lumora.PageInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetResolution(), 200);
    EXPECT_EQ(info->GetImageSize(), page->GetImageSize());
    EXPECT_EQ(info->GetContentRect(), page->ListBlocks()[0]->GetRegion().GetBoundingRect());
}

TEST_F(PagePipeline, ReportsItsProgressAndRunsToTheEndThoughAskedToStop)
{
    const auto page = PageFromText({"Word"});
    const auto context = Tsl::MakeObject<Host::CPageContext>();
    context->SetPageLabel(u"iv");
    CStoppingProgress progress;

    // Called directly, as this test needs a context for the page label and a callback, and checks
    // both.
    lumorizer->ProcessPage(page.Get(), page->ListBlocks(), params.Get(), context.Get(), &progress);

    // The callback answers false from position 0 on, yet the reports go up to 100 and the text is
    // written.
    EXPECT_THAT(progress.positions, ElementsAre(0, 5, 10, 80, 90, 100));
    EXPECT_THAT(ParagraphsOf(TextOf(*page)), ElementsAre("Word"));
    EXPECT_EQ(Tsl::ToUtf8(page->GetStructure().GetPageLabel()), "iv");
}

TEST_F(PagePipeline, GivesEveryKindOfBlockItsElement)
{
    const auto page = Analyse(CPageBuilder()
                                  .Table({300, 300}, {500, 500}, {{"Name", "Town"}, {"Ada", ""}})
                                  .Picture({300, 900, 1300, 1500})
                                  .Barcode({300, 1700, 900, 1900}, "4711")
                                  .Build());

    const auto& table = ElementOf<ITextTable>(*page, 0);
    EXPECT_THAT(ParagraphsOf(CellText(table, 0, 0)), ElementsAre("Name"));
    EXPECT_THAT(ParagraphsOf(CellText(table, 0, 1)), ElementsAre("Town"));
    EXPECT_THAT(ParagraphsOf(CellText(table, 1, 0)), ElementsAre("Ada"));
    // An empty cell still has a text, with one paragraph of no characters.
    EXPECT_THAT(ParagraphsOf(CellText(table, 1, 1)), ElementsAre(""));
    EXPECT_FALSE(table.IsRightToLeft());
    EXPECT_FALSE(ElementOf<ITextPicture>(*page, 1).IsInline());
    EXPECT_THAT(ParagraphsOf(ElementOf<ITextBarcode>(*page, 2).GetText()), ElementsAre("4711"));
}

TEST_F(PagePipeline, ProcessingOneBlockAgainLeavesTheOthersAlone)
{
    const auto page = Analyse(CPageBuilder().Text({300, 300}, {"Listed"}).Text({300, 2000}, {"Unlisted"}).Build());
    // Marks both texts by hand: a block that is written again loses its mark, and one that is left
    // alone keeps it.
    TextOf(*page, 0).GetParagraph(0).ReplaceChar(0, u'#');
    TextOf(*page, 1).GetParagraph(0).ReplaceChar(0, u'#');
    IRecognizedText& unlisted = TextOf(*page, 1).GetRecognizedText();
    // Character 7 is the last letter of "Unlisted".
    CRecognizedCharParams styled = unlisted.GetParams(7);
    styled.fontStyleIndex = 3;
    unlisted.SetParams(7, styled);

    // The span holds the first block alone; the page itself still lists both.
    lumorizer->ProcessPage(page.Get(), page->ListBlocks().Span(0, 1), params.Get(), nullptr, nullptr);

    EXPECT_THAT(ParagraphsOf(TextOf(*page, 0)), ElementsAre("Listed"));
    EXPECT_EQ(TextOf(*page, 0).GetRecognizedText().GetChars(), u"Listed\n");
    EXPECT_THAT(ParagraphsOf(TextOf(*page, 1)), ElementsAre("#nlisted"));
    // The written text of the unlisted block stays, but the style index of its recognised
    // characters does not: the 3 set above is back at -1.
    EXPECT_EQ(unlisted.GetParams(7).fontStyleIndex, -1);
}

TEST_F(PagePipeline, RatesLinesAsListItemsOnlyOnRequest)
{
    // Builds and analyses a fresh page on each call, so the result follows the flags as they are
    // at that moment.
    const auto firstBookmark = [this] {
        const auto page = Analyse(PageFromText({"1. Apples", "2. Pears"}));
        return Tsl::ToUtf8(TextOf(*page).GetParagraph(0).GetBookmark(0).name);
    };
    EXPECT_NE(firstBookmark(), "ListProbabilityBookmark0");
    params->SetFlag(QF_DetectLists, false);
    // With list detection switched off, the first line gets the bookmark that ends in 0.
    EXPECT_EQ(firstBookmark(), "ListProbabilityBookmark0");
}

TEST_F(PagePipeline, TheTaskOptionOverrulesTheModeForParagraphsAlone)
{
    params->SetParagraphExtractionMode(ParagraphExtractionMode::SingleLineWithWordSeparationOnly);
    const CPageBuilder page = CPageBuilder()
                                  .Text({300, 300}, {"   The only paragraph of this", //
                                                     "page is long enough to take up", "three lines."})
                                  .Picture({900, 430, 940, 460});
    // The mode makes each of the three lines a paragraph; with the option set below, the same
    // lines become one.
    EXPECT_EQ(TextOf(*Analyse(page.Build())).GetParagraphCount(), 3);

    // Settings are cleared before the option is set, so that a value read earlier does not hold,
    // and again right after the run, before any check, so that the option does not reach other
    // tests.
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Rk\\TaskOptions", u"UseNlpParagraphExtraction", u"true");
    const auto overruled = Analyse(page.Build());
    Tsl::ResetSettings();

    EXPECT_EQ(TextOf(*overruled).GetParagraphCount(), 1);
    // The small picture of 40 by 30 beside the text stays out of the line, so the option has not
    // changed how pictures are treated.
    EXPECT_FALSE(ElementOf<ITextPicture>(*overruled, 1).IsInline());
}

TEST_F(PagePipeline, TakesPagesWithLittleOrConfusedText)
{
    EXPECT_TRUE(Analyse(CPageBuilder().Build())->GetNamedObjects().GetValue(u"Lumora.PageInfo"));
    // This call and the last one have no expectation: it is enough that overlapping blocks get
    // through without an exception.
    Analyse(CPageBuilder().Picture({300, 300, 900, 900}).Picture({800, 800, 1500, 1500}).Build());
    EXPECT_THAT(ParagraphsOf(TextOf(*Analyse(PageFromText({"I"})))), ElementsAre("I"));
    const auto withoutArea = PageFromText({"No area"});
    withoutArea->ListBlocks()[0]->SetRegion(*Tsl::CreateObject<Image::IRegion>(Image::IRegion::ClassName));
    EXPECT_THAT(ParagraphsOf(TextOf(*Analyse(withoutArea))), ElementsAre("No area"));
    Analyse(
        CPageBuilder().Text({300, 300}, {"One block lies", "over"}).Text({420, 330}, {"the other", "one."}).Build());
}

TEST_F(PagePipeline, AnExceptionOfTheHostReachesTheCallerFromAnyStep)
{
    // Adds the detection of entry fields to the run, for which the text has a line with a blank to
    // fill in.
    params->SetFlag(QF_DetectEntryFields);
    const auto description = CPageBuilder()
                                 .Text({300, 300}, {"1. See www.example.com", "Name: ________"})
                                 .Table({300, 900}, {500}, {{"Cell"}})
                                 .Picture({300, 1500, 900, 1900});
    // Each round allows one call more than the last, so the failure moves through the run call by
    // call until a run needs no more calls than it has.
    for (int calls = 0;; ++calls) {
        // A fresh page for each round, as a run that broke off may have left the last one half
        // written.
        const auto page = description.Build();
        const auto host = Tsl::MakeObject<CFailingHost>(page, calls);
        try {
            // The host serves as page and as callback at once. The blocks come from the page
            // behind it, so listing them costs no call.
            lumorizer->ProcessPage(host.Get(), page->ListBlocks(), params.Get(), nullptr, host.Get());
        } catch (const CHostFailure&) {
            // The test's own pointer is the one reference left: whatever the run held of the host
            // must be released when the exception arrives.
            EXPECT_EQ(host->RefCount(), 1);
            continue;
        }
        // Reached when nothing was thrown. If the library had swallowed the exception, the counter
        // would stand below zero here.
        EXPECT_FALSE(host->HasFailed());
        break;
    }
}

} // namespace
} // namespace Lumora
