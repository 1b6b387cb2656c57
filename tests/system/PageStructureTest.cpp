/*
 * Checks the page structure that the document operation writes: sections, columns, frames,
 * containers and reading order. Pages are analysed one by one, added to a document and unloaded
 * before the operation runs over the whole document. One fixture does this with the logical
 * structure switched off, the other with it on, where results are also compared between one batch
 * of pages and batches of a single page. For such comparisons, structures are turned into numbers
 * or short strings. The batch limits are global settings, which have to be reset before they are
 * changed and after each test.
 */
#include "hostapi/textlayout/PageStructure.h"
#include "host/objects/blocks/TextBlock.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "hostapi/document/DocumentSection.h"
#include "hostapi/textlayout/Text.h"
#include "hostapi/textlayout/TextTable.h"
#include "tessil/SettingsStore.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

// The document operation without the logical structure: what it writes into the pages.
class PageStructureWithoutLogicalStructure : public CLibraryTest {
protected:
    // Set on construction, so it holds for the page analysis as well as for the document
    // operation.
    PageStructureWithoutLogicalStructure() { params->SetFlag(QF_NeedDetectLogicalStructure, false); }

    // Analyses each page and then the document, whose pages it leaves unloaded.
    const TextLayout::IPageStructure& Written(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        for (Tsl::CPtr<Host::CPage>& page : pages) {
            // Unloads each page before the next is analysed, so the document operation cannot rely
            // on pages that happen to be in memory.
            document->GetStructure().UnloadPage(document->AddPage(Analyse(std::move(page))));
        }
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        // The reference points into the fixture's document and lasts as long as the test. The
        // document is shared, so a second call would add to it and still return the first page.
        return document->GetPage(0).GetStructure();
    }

    const Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
};

TEST_F(PageStructureWithoutLogicalStructure, PutsAllBlocksInOneFrameOfOneSection)
{
    const TextLayout::IPageStructure& page = Written({Typeset::CPageBuilder()
                                                          .Text({300, 300}, {"The harbour master keeps a log."})
                                                          .Text({300, 600}, {"Readings are taken twice a day."})
                                                          .Text({1300, 600}, {"The last one at dusk."})
                                                          .Build()});
    // Asserted, since the next line takes the first section.
    ASSERT_EQ(page.GetSections().size(), 1U);
    const TextLayout::IPageSection& section = *page.GetSections()[0];
    EXPECT_TRUE(section.GetColumns().empty());
    ASSERT_EQ(section.GetFrameGroups().size(), 1U);
    // Each of the three texts gets a frame of its own, and the frames share one group; the text at
    // the right, level with the second one, makes no column.
    EXPECT_EQ(section.GetFrameGroups()[0]->GetFrames().size(), 3U);
    EXPECT_EQ(section.GetFrameGroups()[0]->GetProperties().placement, TextLayout::FramePlacement::TopAndBottom);
    EXPECT_EQ(page.GetReadingOrder().size(), 3U);
    EXPECT_FALSE(page.IsRightToLeft());
}

TEST_F(PageStructureWithoutLogicalStructure, GivesAPageOfArtefactsNoFrame)
{
    Tsl::CPtr<Host::CPage> artefacts = Typeset::CPageBuilder().Text({300, 300}, {"Scanned by a copier"}).Build();
    for (DocumentProcessing::IBlock* block : artefacts->ListBlocks()) {
        auto& text = dynamic_cast<Host::CTextBlock&>(*block);
        DocumentProcessing::CTextBlockProperties properties = text.GetProperties();
        // The role is set on the host's block before the analysis, as a user's marking would be;
        // the changed copy has to be set back to take effect.
        properties.role = DocumentProcessing::TextBlockRole::Artefact;
        text.SetProperties(properties);
    }
    const TextLayout::IPageStructure& page = Written({artefacts});
    ASSERT_EQ(page.GetSections().size(), 1U);
    // The section is still written, but empty; the block is found in a container of the page
    // instead.
    EXPECT_TRUE(page.GetSections()[0]->GetFrameGroups().empty());
    ASSERT_EQ(page.GetContainers().size(), 1U);
    EXPECT_EQ(page.GetContainers()[0]->GetKind(), TextLayout::PageContainerKind::Artefacts);
}

TEST_F(PageStructureWithoutLogicalStructure, ReadsAHebrewPageAndItsTableFromTheRight)
{
    const TextLayout::IPageStructure& page =
        Written({Typeset::CPageBuilder()
                     .Text({300, 300}, {"שלום לכל יושבי העיר"})
                     .Table({300, 600}, {600, 600}, {{"שם", "מספר"}, {"דוד", "שלוש"}})
                     .Build()});
    EXPECT_TRUE(page.IsRightToLeft());
    // Counted, because the loop would pass without a single check if the table were missing from
    // the frames.
    int tableCount = 0;
    for (const Tsl::CPtr<TextLayout::IPageFrame>& frame : page.GetSections()[0]->GetFrameGroups()[0]->GetFrames()) {
        for (const Tsl::CPtr<TextLayout::IPageElement>& element : frame->GetStream().GetElements()) {
            // The Hebrew line above the table is an element too and is passed over by the cast.
            if (const auto* table = dynamic_cast<const TextLayout::ITextTable*>(element.Get())) {
                ++tableCount;
                EXPECT_TRUE(table->IsRightToLeft());
            }
        }
    }
    EXPECT_EQ(tableCount, 1);
}

// The document operation with the logical structure, through the loaded library.
class PageStructureWithLogicalStructure : public CLibraryTest {
protected:
    // Clears what earlier tests may have set, since the default batch limits are expected in the
    // first run of each test.
    PageStructureWithLogicalStructure() { Tsl::ResetSettings(); }
    // In the destructor, so that the settings are cleared even when a failed assertion leaves the
    // test early.
    ~PageStructureWithLogicalStructure() override { Tsl::ResetSettings(); }

    // Makes a new document for each call, unlike the fixture above, so one test can process the
    // same pages under different settings and compare. The caller holds the document and must keep
    // it while it reads structures from it.
    Tsl::CPtr<Host::CDocument> Processed(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        auto document = Tsl::MakeObject<Host::CDocument>();
        for (Tsl::CPtr<Host::CPage>& page : pages) {
            document->GetStructure().UnloadPage(document->AddPage(Analyse(std::move(page))));
        }
        library.ProcessDocument(*document, *params, nullptr, fonts.Get());
        return document;
    }

    // The number of columns of each section of every page, after the document operation over the pages.
    std::vector<std::vector<int>> ColumnCounts(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        // Holds the document for the loops below, which go through references into it.
        const Tsl::CPtr<Host::CDocument> document = Processed(std::move(pages));
        std::vector<std::vector<int>> counts;
        for (int i = 0; i < document->GetPageCount(); ++i) {
            std::vector<int>& page = counts.emplace_back();
            for (const auto& section : document->GetPage(i).GetStructure().GetSections()) {
                // A section made of frames alone counts as 0, so {{1, 2}} is one page with a
                // section of one column and then one of two.
                page.push_back(static_cast<int>(section->GetColumns().size()));
            }
        }
        return counts;
    }

    // The left and right side of the first column of each page, in 1/7200 inch.
    std::vector<std::pair<int, int>> FirstColumns(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        const Tsl::CPtr<Host::CDocument> document = Processed(std::move(pages));
        std::vector<std::pair<int, int>> columns;
        for (int i = 0; i < document->GetPageCount(); ++i) {
            const auto& sections = document->GetPage(i).GetStructure().GetSections();
            if (sections.empty() || sections[0]->GetColumns().empty()) {
                // A page without columns gets a pair that no real column has, which keeps the
                // result's index equal to the page's.
                columns.emplace_back(-1, -1);
                continue;
            }
            // Takes the first section alone, which is enough for pages of a single text.
            const Tsl::CRect& column = sections[0]->GetColumns()[0];
            columns.emplace_back(column.left, column.right);
        }
        return columns;
    }

    // A title over two columns of text.
    static Tsl::CPtr<Host::CPage> TitleOverTwoColumns()
    {
        const Typeset::CTexts left = {"Alpha keeps the harbour", "log of every ship that", "comes in or goes out",
                                      "and of the tides."};
        const Typeset::CTexts right = {"Gamma reads the log each", "morning and writes the", "numbers into the book",
                                       "of the harbour."};
        // The title is a single line above both texts, starting at the left edge of the first one
        // and long enough to reach over the second.
        return Typeset::CPageBuilder()
            .Text({300, 200}, {"Omega The harbour of the northern town and its ships"})
            .Text({300, 400}, left)
            .Text({1300, 400}, right)
            .Build();
    }
};

TEST_F(PageStructureWithLogicalStructure, GivesALastPageOfShortLinesTheColumnWidthOfThePageBefore)
{
    // Long lines that give the first page a wide column, against two very short ones on the last
    // page, whose own width would be far smaller.
    const Typeset::CTexts full = {"The harbour master keeps a record of every vessel that comes in",
                                  "or goes out, with its name, its flag, its cargo and the hour at",
                                  "which it passed the light at the end of the long northern pier,",
                                  "and he reads the tide tables twice a day to the waiting pilots."};
    // Builds new pages for every run, because processing takes them over and writes into them.
    const auto pages = [&] {
        return std::vector{Typeset::CPageBuilder().Text({300, 300}, full).Build(),
                           Typeset::CPageBuilder().Text({300, 300}, {"The end.", "Of the log."}).Build()};
    };
    const std::vector<std::pair<int, int>> inOneBatch = FirstColumns(pages());
    ASSERT_EQ(inOneBatch.size(), 2U);
    // 40000 units are a little over five and a half inches, so the width compared below is that of
    // the full lines and not of the short ones.
    EXPECT_GT(inOneBatch[0].second - inOneBatch[0].first, 40000);
    EXPECT_EQ(inOneBatch[1], inOneBatch[0]);
    // A batch of the last page alone takes the width from what the first page stored.
    Tsl::ResetSettings();
    // Set after the reset, which would otherwise clear it again.
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"1");
    EXPECT_EQ(FirstColumns(pages()), inOneBatch);
}

TEST_F(PageStructureWithLogicalStructure, PutsAWideTitleOverTwoColumnsInASectionOfItsOwn)
{
    // One page with two sections: the title in one column, then the text in two.
    EXPECT_EQ(ColumnCounts({TitleOverTwoColumns()}), (std::vector<std::vector<int>>{{1, 2}}));
}

// A story in a ruled box, set into the right column of a two-column page.
TEST_F(PageStructureWithLogicalStructure, MakesABoxedSideStoryOneFrameGroupAndKeepsTheColumns)
{
    // Eight lines on the left against four on the right: the box takes up the lower part of the
    // right column, beside the left one's last lines.
    const Typeset::CTexts left = {"Alpha keeps the harbour", "log of every ship that", "comes in or goes out",
                                  "and of the tides that",   "run along the northern", "pier in the spring and",
                                  "in the autumn, and of",   "the winds that blow."};
    const Typeset::CTexts right = {"Gamma reads the log each", "morning and writes the", "numbers into the book",
                                   "of the harbour."};
    // The four rules close a box of 720 by 200, from (1280, 560) to (2000, 760), and the last text
    // starts inside it at (1320, 600).
    const Tsl::CPtr<Host::CDocument> document =
        Processed({Typeset::CPageBuilder()
                       .Text({300, 300}, left)
                       .Text({1300, 300}, right)
                       .Rule({1280, 560}, {2000, 560})
                       .Rule({1280, 760}, {2000, 760})
                       .Rule({1280, 560}, {1280, 760})
                       .Rule({2000, 560}, {2000, 760})
                       .Text({1320, 600}, {"A tide table is", "kept by the gate."})
                       .Build()});
    const auto& sections = document->GetPage(0).GetStructure().GetSections();
    // One section shows that the box did not cut the columns into a part above and a part below.
    ASSERT_EQ(sections.size(), 1U);
    EXPECT_EQ(sections[0]->GetColumns().size(), 2U);
    ASSERT_EQ(sections[0]->GetFrameGroups().size(), 1U);
    const auto& frames = sections[0]->GetFrameGroups()[0]->GetFrames();
    ASSERT_EQ(frames.size(), 1U);
    // The two lines of the story make one element.
    EXPECT_EQ(frames[0]->GetStream().GetElements().size(), 1U);
}

TEST_F(PageStructureWithLogicalStructure, MakesOnlyFramesWithoutColumns)
{
    params->SetFlag(QF_DetectColumns, false);
    // The same page that gives {{1, 2}} with columns: now title and texts share one section, which
    // has none.
    EXPECT_EQ(ColumnCounts({TitleOverTwoColumns()}), (std::vector<std::vector<int>>{{0}}));
}

// Only the first page has the title: one that stood atop the content of every page would be a running title.
TEST_F(PageStructureWithLogicalStructure, FindsTheSameSectionsInBatchesOfOnePage)
{
    const auto twoColumns = [] {
        return Typeset::CPageBuilder()
            .Text({300, 200}, {"Beta keeps the harbour", "log of every ship that", "comes in or goes out"})
            .Text({1300, 200}, {"Delta reads the log each", "morning and writes the", "numbers into the book"})
            .Build();
    };
    // The title page comes first, so the later pages are cut off from it when each page is a batch
    // of its own.
    const auto pages = [&] { return std::vector{TitleOverTwoColumns(), twoColumns(), twoColumns()}; };
    const std::vector<std::vector<int>> inOneBatch = ColumnCounts(pages());
    // Stated in full for the single batch, so that the comparison below cannot pass on two equally
    // wrong results.
    EXPECT_EQ(inOneBatch, (std::vector<std::vector<int>>{{1, 2}, {2}, {2}}));
    // The batch limit is read once per reset of the settings.
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"1");
    EXPECT_EQ(ColumnCounts(pages()), inOneBatch);
}

// What a written page shows of its structure: for each section its columns with the column of each element of their
// stream, and the frames of each frame group with the elements of each frame.
std::vector<std::string> StructureOf(const TextLayout::IPageStructure& page)
{
    // Each section adds a line for its columns, a line for its stream and one for each frame
    // group. The first two are written even when there is nothing to list, so "columns" marks
    // where a section begins.
    std::vector<std::string> lines;
    for (const Tsl::CPtr<TextLayout::IPageSection>& section : page.GetSections()) {
        std::string columns = "columns";
        for (const Tsl::CRect& column : section->GetColumns()) {
            columns += " " + std::to_string(column.left) + ".." + std::to_string(column.right);
        }
        lines.push_back(columns);
        std::string stream = "stream";
        for (const Tsl::CPtr<TextLayout::IPageElement>& element : section->GetColumnStream().GetElements()) {
            // Column numbers count from 0 in stream order: two texts on the left and one on the
            // right read "stream 0 0 1".
            stream += " " + std::to_string(element->GetColumn());
        }
        lines.push_back(stream);
        for (const Tsl::CPtr<TextLayout::IPageFrameGroup>& group : section->GetFrameGroups()) {
            std::string frames = "group";
            for (const Tsl::CPtr<TextLayout::IPageFrame>& frame : group->GetFrames()) {
                // A group gets one number for each frame, so "group 1" is a single frame with one
                // element.
                frames += " " + std::to_string(frame->GetStream().GetElements().size());
            }
            lines.push_back(frames);
        }
    }
    return lines;
}

// For each section of the document: its columns, and the pages of the elements of its main flow and of its frames.
std::vector<std::string> DocumentSectionsOf(const Host::CDocument& document)
{
    // One line for each section. A section with two elements of page 0 in its main flow and one
    // frame of one element ends in "main 0 0 frames 1".
    std::vector<std::string> lines;
    for (const auto& section : document.GetStructure().GetSections()) {
        std::string line = "columns";
        for (const TextLayout::CColumnBounds& column : section->GetColumns().columns) {
            line += " " + std::to_string(column.left) + ".." + std::to_string(column.right);
        }
        line += " main";
        // A section may have no main flow; the word "main" is then followed directly by "frames".
        if (section->GetMainFlow() != nullptr) {
            for (const TextLayout::CFlowElement& element : section->GetMainFlow()->GetElements()) {
                line += " " + std::to_string(element.pageIndex);
            }
        }
        line += " frames";
        for (const auto& group : section->GetFrameGroups()) {
            for (const auto& frame : group->GetFrames()) {
                // Frames give their number of elements, whereas the main flow above gives the page
                // of each element.
                line += " " + std::to_string(frame->GetFlow().GetElements().size());
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// Two columns with a picture set into the left one, between two of its texts.
Tsl::CPtr<Host::CPage> TwoColumnsAndAPicture()
{
    const Typeset::CTexts upper = {"Alpha keeps the harbour", "log of every ship that", "comes in or goes out",
                                   "and of the tides."};
    const Typeset::CTexts lower = {"Beta keeps the harbour", "book of every ship that", "lies in the harbour",
                                   "over the winter."};
    // Fifteen lines, so the right column runs on beside the picture and the text below it.
    const Typeset::CTexts right = {"Gamma reads the log each", "morning and writes the", "numbers into the book",
                                   "of the harbour, which",    "is kept in the office",  "of the master by the",
                                   "door, under the clock,",   "for all to see there.",  "Delta reads it too,",
                                   "and so does Epsilon,",     "who keeps the keys",     "of the office and of",
                                   "the lighthouse at the",    "end of the long pier,",  "and its lamp."};
    // The picture starts at the left edge of the two texts and ends at x = 1100, short of the
    // right column at 1300, so it breaks the left column alone.
    return Typeset::CPageBuilder()
        .Text({300, 300}, upper)
        .Picture({300, 600, 1100, 900})
        .Text({300, 960}, lower)
        .Text({1300, 300}, right)
        .Build();
}

TEST_F(PageStructureWithLogicalStructure, WritesColumnsAndAnAnchoredFrameThatLaterBatchesReadBack)
{
    const Tsl::CPtr<Host::CDocument> document = Processed({TwoColumnsAndAPicture()});
    // The page comes out of the processing unloaded and has to be loaded before its content is
    // read.
    document->GetStructure().LoadPage(document->GetPage(0));
    const Host::CPage& page = document->GetPage(0).GetContent();
    const std::vector<std::string> written = StructureOf(page.GetStructure());
    // The stream holds the two left texts and the right one; the picture is missing from it and is
    // the one element of the frame. The exact column bounds are left open.
    EXPECT_THAT(written, testing::ElementsAre(testing::StartsWith("columns "), "stream 0 0 1", "group 1"));

    const auto& section = *page.GetStructure().GetSections()[0];
    ASSERT_EQ(section.GetColumns().size(), 2U);
    // The columns must be listed from left to right and must not overlap.
    EXPECT_LT(section.GetColumns()[0].right, section.GetColumns()[1].left);
    const Tsl::CUnicodeString& anchor = section.GetFrameGroups()[0]->GetProperties().referenceName;
    // An empty name would make the search for the bookmark below meaningless.
    ASSERT_FALSE(anchor.IsEmpty());
    // The bookmark stands on a paragraph of the left column, next to the picture.
    int bookmarked = 0;
    for (const Tsl::CPtr<TextLayout::IPageElement>& element : section.GetColumnStream().GetElements()) {
        // Bookmarks are looked up in texts; an element of another kind gives null here and is
        // skipped.
        const auto* text = dynamic_cast<const TextLayout::IText*>(element.Get());
        if (text != nullptr && text->FindBookmark(anchor.View()) != Tsl::NotFound) {
            ++bookmarked;
            EXPECT_EQ(element->GetColumn(), 0);
        }
    }
    // The name must lead to exactly one text, or the place of the frame would be unclear.
    EXPECT_EQ(bookmarked, 1);

    // Batches of one page, with one page loaded at a time: the second batch reads the first page's sections back
    // from its host page, and the document gets the sections that one batch of both pages gives it.
    const std::vector<std::string> inOneBatch =
        DocumentSectionsOf(*Processed({TwoColumnsAndAPicture(), TwoColumnsAndAPicture()}));
    // One reset before both limits: a second one between them would drop the first.
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"BriefPagesCountLimit", u"1");
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"LoadedPagesCountLimit", u"1");
    const Tsl::CPtr<Host::CDocument> inBatches = Processed({TwoColumnsAndAPicture(), TwoColumnsAndAPicture()});
    // Compared as strings, since the two results are separate documents with objects of their own.
    EXPECT_EQ(DocumentSectionsOf(*inBatches), inOneBatch);
    for (const int index : {0, 1}) {
        inBatches->GetStructure().LoadPage(inBatches->GetPage(index));
        // Each page of the pair must also look like the page processed alone, so neither its
        // neighbour nor the batches may change the columns, the stream or the frames.
        EXPECT_EQ(StructureOf(inBatches->GetPage(index).GetContent().GetStructure()), written) << index;
    }
}

// The blocks of a two-column page as the recogniser might list them: footer, right column, title, header, left
// column. The page reads header, title, left column, right column and footer; from right to left the right column
// comes first.
TEST_F(PageStructureWithLogicalStructure, ReadsShuffledBlocksByTheirPlaceOnThePage)
{
    struct CCase {
        std::string language;
        Typeset::CTexts header, title, left, right, footer;
        // The expected reading order, as positions in the order in which the blocks are added to
        // the page.
        std::vector<int> order;
    };
    // The blocks are added as 0 footer, 1 right, 2 title, 3 header and 4 left. English therefore
    // reads 3, 2, 4, 1, 0, and Arabic, with the right column first, 3, 2, 1, 4, 0.
    const std::vector<CCase> cases = {
        {"en",
         {"Annual report of the harbour"},
         {"Omega The harbour of the northern town"},
         {"Alpha keeps the harbour", "log of every ship that", "comes in or goes out", "and of the tides."},
         {"Gamma reads the log each", "morning and writes the", "numbers into the book", "of the harbour."},
         {"Page seven"},
         {3, 2, 4, 1, 0}},
        {"ar",
         {"التقرير السنوي للميناء"},
         {"ميناء المدينة الشمالية وسفنها"},
         {"يحفظ مدير الميناء سجل", "كل سفينة تدخل الميناء", "أو تخرج منه كل يوم", "مع ساعة وصولها."},
         {"يقرأ الكاتب السجل كل", "صباح ويكتب الأرقام في", "دفتر الميناء الكبير", "أمام الباب."},
         {"الصفحة السابعة"},
         {3, 2, 1, 4, 0}},
    };
    for (const CCase& test : cases) {
        // The language goes into the format of every block, the short header and footer included.
        const Typeset::CBlockFormat format{.language = test.language};
        Tsl::CPtr<Host::CPage> page = Typeset::CPageBuilder()
                                          .Text({300, 3200}, test.footer, format)
                                          .Text({1300, 500}, test.right, format)
                                          .Text({300, 300}, test.title, format)
                                          .Text({300, 150}, test.header, format)
                                          .Text({300, 500}, test.left, format)
                                          .Build();
        std::vector<DocumentProcessing::CBlockId> blocks;
        // The ids are noted before the page is processed, while the blocks are still in the order
        // in which they were added.
        for (const DocumentProcessing::IBlock* block : page->ListBlocks()) {
            blocks.push_back(block->GetId());
        }
        const Tsl::CPtr<Host::CDocument> document = Processed({page});
        std::vector<int> order;
        for (const DocumentProcessing::CBlockId& id : document->GetPage(0).GetStructure().GetReadingOrder()) {
            // Turns an id back into its position. An id that was not on the built page gives 5,
            // the number of blocks, which no expected order contains.
            order.push_back(static_cast<int>(std::find(blocks.begin(), blocks.end(), id) - blocks.begin()));
        }
        EXPECT_EQ(order, test.order) << test.language;
    }
}

} // namespace
} // namespace Lumora
