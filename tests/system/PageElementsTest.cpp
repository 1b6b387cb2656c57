/*
 * Analyses built pages, runs the document operation over them, and checks which blocks, captions,
 * sections, lines and containers come out. The fixture owns one document and one warning log, so a
 * test processes its pages first and reads the results afterwards. Pages are unloaded on the way
 * in; block content is loaded again when a test asks for it, while the page structure is read from
 * the document's own entry. Texts start with telling words such as Alpha or Below, by which the
 * checks recognise a block.
 */
#include "host/objects/Page.h"
#include "host/objects/blocks/SeparatorBlocks.h"
#include "host/objects/blocks/TextBlock.h"
#include "host/objects/document/Document.h"
#include "host/objects/document/DocumentStructure.h"
#include "host/ocr/HostPageBuilder.h"
#include "hostapi/services/ProgressCallback.h"
#include "hostapi/textlayout/PageStructure.h"
#include "hostapi/textlayout/TextPicture.h"
#include "tests/system/LibraryTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;

class CWarningLog final : public DocumentProcessing::IProgressCallback {
public:
    // Code and text of each warning in the order they were raised, so a test can check that
    // nothing else was reported.
    std::vector<std::pair<int, std::u16string>> warnings;

    bool OnProgress(int) override { return true; }
    void OnWarning(int code, std::u16string_view text) override { warnings.emplace_back(code, text); }
};

class PageElements : public CLibraryTest {
protected:
    // Each page is analysed, added and unloaded before the next one is touched, so the document
    // operation starts with no page loaded and has to fetch what it needs.
    void Process(std::vector<Tsl::CPtr<Host::CPage>> pages)
    {
        for (Tsl::CPtr<Host::CPage>& page : pages) {
            document->GetStructure().UnloadPage(document->AddPage(Analyse(std::move(page))));
        }
        // The log goes in as the callback here alone; the analysis above does not write to it
        // through this call.
        library.ProcessDocument(*document, *params, &log, fonts.Get());
    }

    // The host's text blocks of a page, their first lines, in the order of the page's blocks.
    std::vector<std::string> TextBlocks(int pageIndex) const
    {
        std::vector<std::string> texts;
        for (DocumentProcessing::IBlock* block : Page(pageIndex).ListBlocks()) {
            // Blocks of other kinds, such as pictures, fail the cast and are skipped, so an index
            // into the result is not an index into the page's blocks.
            if (const auto* text = dynamic_cast<const DocumentProcessing::ITextBlock*>(block)) {
                texts.push_back(FirstLineOf(*text));
            }
        }
        return texts;
    }

    // Gives the first word of the first line: "Figure 3. The harbour" comes back as "Figure". The
    // block must have at least one line, and the cast to char keeps ASCII letters only.
    static std::string FirstLineOf(const DocumentProcessing::ITextBlock& block)
    {
        std::string line;
        for (const auto& word : block.GetRecognitionResult().lines[0].words) {
            for (const auto& letter : word->FirstVariant().chars) {
                line += static_cast<char>(letter.code);
            }
            // The space after every word, the last included, gives the search below an end to find
            // in a line of a single word.
            line += ' ';
        }
        return line.substr(0, line.find(' '));
    }

    // Loads the page on first use and leaves it loaded, as the document operation is started with
    // unloaded pages and the content is needed here.
    const Host::CPage& Page(int pageIndex) const
    {
        Host::CDocumentPage& entry = document->GetPage(pageIndex);
        if (!entry.IsLoaded()) {
            entry.Load();
        }
        return entry.GetContent();
    }

    // Unlike Page(), this does not load the page: the structure is reached through the document's
    // entry.
    const TextLayout::IPageStructure& Structure(int pageIndex) const
    {
        return document->GetPage(pageIndex).GetStructure();
    }

    const Tsl::CPtr<Host::CDocument> document = Tsl::MakeObject<Host::CDocument>();
    CWarningLog log;
};

// The number at the end keeps the lines distinct: Lines(2, "Alpha") gives "Alpha keeps a record of
// 0" and "Alpha keeps a record of 1".
Typeset::CTexts Lines(int count, const std::string& word)
{
    Typeset::CTexts lines;
    for (int index = 0; index < count; ++index) {
        lines.push_back(word + " keeps a record of " + std::to_string(index));
    }
    return lines;
}

TEST_F(PageElements, ANumberedFirstParagraphUnderAPictureBecomesABlockOfItsOwn)
{
    // Caption and body are built as one text block with an empty line between them, so the second
    // text block expected below is the work of the processing.
    Process({Typeset::CPageBuilder()
                 .Picture({300, 300, 1500, 900})
                 .Text({300, 930}, {"Figure 3. The harbour at dawn", "", "The harbour master keeps a record of every",
                                    "vessel that comes in, with its cargo and crew."})
                 .Build()});
    EXPECT_THAT(TextBlocks(0), ElementsAre("Figure", "The"));
    EXPECT_TRUE(log.warnings.empty());
    // The picture, then its caption, then the text.
    std::vector<DocumentProcessing::CBlockId> blocks;
    for (const DocumentProcessing::IBlock* block : Page(0).ListBlocks()) {
        blocks.push_back(block->GetId());
    }
    // Asserted rather than expected, because the next check indexes three ids.
    ASSERT_EQ(blocks.size(), 3U);
    EXPECT_THAT(Structure(0).GetReadingOrder(), ElementsAre(blocks[0], blocks[1], blocks[2]));
    // The picture holds the caption below it, whose text is told that it is one.
    const auto& picture = ElementOf<TextLayout::ITextPicture>(Page(0), 0);
    ASSERT_EQ(picture.GetCaptions().size(), 1U);
    EXPECT_EQ(picture.GetCaptions()[0].position, 1);
    // Compares addresses: the picture must refer to the very text object of block 1, not to an
    // equal copy.
    EXPECT_EQ(picture.GetCaptions()[0].text.Get(), &TextOf(Page(0), 1));
    EXPECT_EQ(TextOf(Page(0), 1).GetRole(), TextLayout::TextRole::Caption);
}

TEST_F(PageElements, AMarkedCaptionWithoutPictureOrTableIsReportedWithItsPage)
{
    Tsl::CPtr<Host::CPage> marked = Typeset::CPageBuilder().Text({300, 300}, {"Figure 3. The harbour"}).Build();
    for (DocumentProcessing::IBlock* block : marked->ListBlocks()) {
        auto& text = dynamic_cast<Host::CTextBlock&>(*block);
        // The properties are taken as a copy, so the changed role has to be set back on the block.
        DocumentProcessing::CTextBlockProperties properties = text.GetProperties();
        properties.role = DocumentProcessing::TextBlockRole::Caption;
        text.SetProperties(properties);
    }
    Process({Typeset::PageFromText({"The harbour master keeps a log."}), marked});
    // The marked page is the second one given to Process, so the text "1" is its index counted
    // from zero.
    EXPECT_THAT(log.warnings, ElementsAre(std::pair{19, std::u16string(u"1")}));
}

TEST_F(PageElements, ARuleInTheGutterSeparatesTheColumns)
{
    // The rule stands at x = 1150, left of the second text at 1300, and must show up twice: as a
    // setting of the section's columns and as a line of the page.
    Process({Typeset::CPageBuilder()
                 .Text({300, 300}, Lines(12, "Alpha"))
                 .Text({1300, 300}, Lines(12, "Gamma"))
                 .Rule({1150, 300}, {1150, 1000})
                 .Build()});
    const TextLayout::IPageStructure& page = Structure(0);
    ASSERT_EQ(page.GetSections().size(), 1U);
    EXPECT_EQ(page.GetSections()[0]->GetColumns().size(), 2U);
    EXPECT_TRUE(page.GetSections()[0]->GetColumnSettings().hasSeparators);
    ASSERT_EQ(page.GetLines().size(), 1U);
    EXPECT_EQ(page.GetLines()[0].kind, TextLayout::PageLineKind::ColumnSeparator);
}

TEST_F(PageElements, ABoxRoundAParagraphBordersIt)
{
    Tsl::CPtr<Host::CPage> page =
        Typeset::CPageBuilder()
            .Text({300, 300}, {"The harbour master keeps a record of", "every vessel.", "",
                               "Readings are taken twice a day.", "", "The tide tables follow at the end."})
            .Build();
    const Tsl::CRect box{270, 476, 1340, 548};
    const Tsl::CPoint corners[] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    Tsl::CObjectArray<Host::CSeparatorBlock> sides;
    // Each side runs from one corner to the next, and the remainder closes the box: side 3 goes
    // from corner 3, bottom left, to corner (3 + 1) % 4 = 0, top left.
    for (int side = 0; side < 4; ++side) {
        sides.Add(Tsl::MakeObject<Host::CSeparatorBlock>(corners[side], corners[(side + 1) % 4], 3));
    }
    page->Add(Tsl::MakeObject<Host::CSeparatorsBoxBlock>(sides));
    Process({page});
    const TextLayout::IText& text = TextOf(Page(0));
    ASSERT_EQ(text.GetParagraphCount(), 3);
    EXPECT_EQ(text.GetParagraph(0).GetParams().boxSides, 0U);
    // 15 is binary 1111, four bits for a box closed on four sides; the paragraphs above and below
    // must stay at 0.
    EXPECT_EQ(text.GetParagraph(1).GetParams().boxSides, 15U);
    EXPECT_EQ(text.GetParagraph(2).GetParams().boxSides, 0U);
}

TEST_F(PageElements, ASpeckReadAsJunkGoesToTheGarbageAndIntoNoColumn)
{
    Typeset::CPageBuilder builder;
    builder.Text({300, 300}, Lines(8, "Alpha")).Text({1800, 2000}, {"'; ,"});
    // The page is taken in its recognised form, because the confidence of the words has to be
    // lowered before the host page is built from it. Block 1 is the speck, the second text added.
    Host::COcrPage recognized = builder.Recognize();
    for (Host::COcrLine& line : recognized.blocks[1].text.lines) {
        for (Host::COcrWord& word : line.words) {
            word.confidence = 0;
        }
    }
    Process({Host::BuildHostPage(recognized)});
    const TextLayout::IPageStructure& page = Structure(0);
    ASSERT_EQ(page.GetContainers().size(), 1U);
    EXPECT_EQ(page.GetContainers()[0]->GetKind(), TextLayout::PageContainerKind::Garbage);
    EXPECT_EQ(page.GetContainers()[0]->GetStream().GetElements().size(), 1U);
    ASSERT_EQ(page.GetSections().size(), 1U);
    // The one element left in the columns is the text of eight lines; the speck is counted in the
    // container above.
    EXPECT_EQ(page.GetSections()[0]->GetColumnStream().GetElements().size(), 1U);
}

TEST_F(PageElements, ATextBlockInterruptedByAPictureBecomesTwo)
{
    Typeset::CTexts lines = Lines(8, "Above");
    // Three empty lines between the eight above and the ten below leave a gap inside what is still
    // a single block of 21 lines.
    lines.insert(lines.end(), 3, "");
    const Typeset::CTexts below = Lines(10, "Below");
    lines.insert(lines.end(), below.begin(), below.end());
    Process({Typeset::CPageBuilder().Text({300, 300}, lines).Picture({1000, 790, 1600, 950}).Build()});
    EXPECT_THAT(TextBlocks(0), ElementsAre("Above", "Below"));
}

TEST_F(PageElements, TheFirstPageBreaksAndRunningTextRunsOn)
{
    // Both pages are filled with lines of the same form, so that the second can pass for a
    // continuation of the first.
    Process({Typeset::CPageBuilder().Text({300, 300}, Lines(20, "Alpha")).Build(),
             Typeset::CPageBuilder().Text({300, 300}, Lines(20, "Gamma")).Build()});
    EXPECT_TRUE(Structure(0).HasPageBreak());
    EXPECT_FALSE(Structure(1).HasPageBreak());
}

} // namespace
} // namespace Lumora
