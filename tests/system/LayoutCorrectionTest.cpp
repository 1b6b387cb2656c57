/*
 * Checks when text blocks that were cut apart are merged again: pieces of one line, parts of one
 * paragraph, and list markers beside their items. CutLine, CutParagraph and MarkersBesideItems
 * each build a page that merges as it stands, and most tests change one thing about such a page to
 * see whether the merge still happens. Blocks analyses the page and returns one string for each
 * text block left, so both the number of blocks and the order of their lines can be compared.
 */
#include "tests/system/LibraryTest.h"

#include "hostapi/textlayout/RecognizedText.h"
#include "tessil/SettingsStore.h"

#include <functional>

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using namespace TextLayout;
using namespace Typeset;
using testing::ElementsAre;
using testing::SizeIs;

class LayoutCorrection : public CLibraryTest {
protected:
    // Leaves the paragraphs as the merges made them.
    LayoutCorrection() { params->SetParagraphExtractionMode(ParagraphExtractionMode::Rough); }

    // The lines of each text block that is left after the analysis, parted by "|".
    std::vector<std::string> Blocks(const Tsl::CPtr<Host::CPage>& page) const
    {
        // The analysis changes the given page itself, which lets a caller go on to inspect its
        // blocks and elements afterwards.
        Analyse(page);
        std::vector<std::string> blocks;
        for (const IBlock* block : page->ListBlocks()) {
            // Blocks without text, such as rules, give null here and are passed over, so the
            // expected counts are of text blocks alone.
            if (const IText* text = page->GetElementStore().FindText(block->GetId())) {
                blocks.push_back(Join(ParagraphsOf(*text)));
            }
        }
        return blocks;
    }
    std::vector<std::string> Blocks(const CPageBuilder& page) const { return Blocks(page.Build()); }

private:
    // Whether a wide gap is a tab is another analysis' business.
    static std::string Join(const std::vector<std::string>& paragraphs)
    {
        std::string joined;
        for (const std::string& paragraph : paragraphs) {
            joined += (joined.empty() ? "" : "|") + paragraph;
        }
        std::ranges::replace(joined, '\t', ' ');
        return joined;
    }
};

// The index follows the order of the page's block list, so it must be used before a merge shortens
// that list.
CTextBlockProperties& PropertiesOf(Host::CPage& page, int blockIndex)
{
    return Tsl::CheckCast<Host::CTextBlock>(*page.ListBlocks()[blockIndex]).Properties();
}

// Eleven characters of 30 pixels end the first piece at 630. One space puts the second at 660,
// where they join; three put it at 720.
CPageBuilder CutLine(int spacesInGap = 1)
{
    return CPageBuilder().Text({300, 300}, {"a line that"}).Text({630 + 30 * spacesInGap, 300}, {"was cut in two"});
}

// Two lines of 60 pixels from 300 end at 420, just where the second block starts by default. Each
// blank line moves it down by another 60.
CPageBuilder CutParagraph(int blankLines = 0)
{
    return CPageBuilder()
        .Text({300, 300}, {"the top of a page", "holding the upper"})
        .Text({300, 420 + 60 * blankLines}, {"half, plainly, of", "a long paragraph"});
}

// A marker of two characters ends at 360 and the items start at 480. That gap of 120 is wider than
// the 90 at which CutLine stays cut, so these blocks join because they are markers. An empty
// string leaves its row without a marker.
CPageBuilder MarkersBesideItems(const CTexts& markers = {"1.", "2.", "3."})
{
    return CPageBuilder().Text({300, 300}, markers).Text({480, 300}, {"Apples", "Pears", "Plums"});
}

TEST_F(LayoutCorrection, JoinsFragmentsToBothEndsOfTheirLines)
{
    EXPECT_THAT(Blocks(CutLine()), ElementsAre("a line that was cut in two"));
    // The pieces are added out of order around a middle block of two lines. "end" continues its
    // first line, "a start" comes before its second, and "or two" adjoins only "end", so one merge
    // has to build on another.
    EXPECT_THAT(Blocks(CPageBuilder()
                           .Text({900, 300}, {"end"})
                           .Text({300, 360}, {"a start"})
                           .Text({540, 300}, {"this has an", "has this"})
                           .Text({1020, 300}, {"or two"})),
                ElementsAre("this has an end or two|a start has this"));
}

TEST_F(LayoutCorrection, JoinsTheBlocksOfAParagraphFromTopToBottom)
{
    EXPECT_THAT(Blocks(CutParagraph()),
                ElementsAre("the top of a page|holding the upper|half, plainly, of|a long paragraph"));
    // Two columns are added in mixed order, and the left one starts with its lowest block. Each
    // must come out sorted by height without taking lines from the other.
    EXPECT_THAT(Blocks(CPageBuilder()
                           .Text({300, 420}, {"left, third", "left, deepest"})
                           .Text({1300, 360}, {"right, deeper"})
                           .Text({300, 300}, {"left, top"})
                           .Text({1300, 300}, {"right, top"})
                           .Text({300, 360}, {"left, deeper"})),
                ElementsAre("left, top|left, deeper|left, third|left, deepest", "right, top|right, deeper"));
}

TEST_F(LayoutCorrection, LeavesOneBlockThatCoversBothAndOwnsTheirCharacters)
{
    for (const CPageBuilder& builder : {CutLine(), CutParagraph(), MarkersBesideItems()}) {
        const auto page = builder.Build();
        const auto blocks = page->ListBlocks();
        // The union and the ids are read before the analysis, because one of the two blocks is
        // gone after it.
        const Tsl::CRect both = blocks[0]->GetRegion().GetBoundingRect() | blocks[1]->GetRegion().GetBoundingRect();
        const CBlockId ids[] = {blocks[0]->GetId(), blocks[1]->GetId()};

        ASSERT_THAT(Blocks(page), SizeIs(1));

        const IBlock& block = *page->ListBlocks()[0];
        EXPECT_TRUE(block.GetRegion().IsRect());
        EXPECT_EQ(block.GetRegion().GetBoundingRect(), both);
        // Either block may be the one that survives, so the test looks up the id that is no longer
        // used and expects its element to be gone too.
        EXPECT_EQ(page->GetElementStore().FindElement(ids[block.GetId() == ids[0] ? 1 : 0]), nullptr);
        const IText& text = TextOf(*page);
        EXPECT_TRUE(text.GetRegion().GetBoundingRect().Contains(both));
        const IParagraph& last = text.GetParagraph(text.GetParagraphCount() - 1);
        for (int i = 0; i < last.GetLength(); ++i) {
            // Each written character must lead through its recognized index to the same character
            // in the merged text. Spaces are left out, as one put in between two pieces need not
            // have been recognized.
            if (const char16_t written = last.GetChars()[i]; !Tsl::IsSpace(written)) {
                EXPECT_EQ(text.GetRecognizedText().GetChar(last.GetRecognizedIndex(i)), written);
            }
        }
    }
}

TEST_F(LayoutCorrection, KeepsBlocksThatAreFarApart)
{
    // Each case widens a gap that is otherwise bridged: 90 pixels instead of 30 within a line, a
    // blank line between paragraphs, and 340 instead of 120 between markers and items.
    EXPECT_THAT(Blocks(CutLine(3)), SizeIs(2));
    EXPECT_THAT(Blocks(CutParagraph(1)), SizeIs(2));
    EXPECT_THAT(Blocks(CPageBuilder().Text({300, 300}, {"1.", "2."}).Text({700, 300}, {"Apples", "Pears"})), SizeIs(2));
}

TEST_F(LayoutCorrection, KeepsTwoColumnsHoweverNarrowTheGapBetweenThem)
{
    // The left block ends at 480, so the gap is the same 30 pixels at which CutLine joins. What
    // differs is that both blocks have two lines, side by side.
    EXPECT_THAT(Blocks(CPageBuilder().Text({300, 300}, {"on the", "left a"}).Text({510, 300}, {"on the", "right"})),
                SizeIs(2));
}

TEST_F(LayoutCorrection, MergesNothingAcrossARule)
{
    // Each rule lies inside the gap that the merge would close: at 644 between 630 and 660, at 421
    // where the two halves of the paragraph meet, and at 420 between 360 and 480.
    EXPECT_THAT(Blocks(CutLine().Rule({644, 280}, {644, 380})), SizeIs(2));
    EXPECT_THAT(Blocks(CutParagraph().Rule({300, 421}, {800, 421}, 2)), SizeIs(2));
    EXPECT_THAT(Blocks(MarkersBesideItems().Rule({420, 280}, {420, 500})), SizeIs(2));
}

TEST_F(LayoutCorrection, KeepsALineThatTheHostHasCutOnPurpose)
{
    const std::pair<const char*, std::function<void(Host::CPage&)>> reasons[] = {
        {"a form", [](Host::CPage& page) { page.SetKind(PageKind::Form); }},
        {"a spreadsheet", [](Host::CPage& page) { page.SetKind(PageKind::Spreadsheet); }},
        {"a slide", [](Host::CPage& page) { page.SetKind(PageKind::Slide); }},
        {"drawn by hand", [](Host::CPage& page) { page.GetLayout().SetAllowsCorrection(false); }},
        {"locked", [](Host::CPage& page) { PropertiesOf(page, 1).isLocked = true; }},
        {"another role", [](Host::CPage& page) { PropertiesOf(page, 1).role = TextBlockRole::Caption; }},
        {"inverted", [](Host::CPage& page) { PropertiesOf(page, 1).background = TextBackground::Inverted; }},
        {"a gutter", [](Host::CPage& page) {
             // The rule is built on another page, so that this page knows it only as a named
             // object of its layout and not as a block that could part the text by itself.
             const auto other = CPageBuilder().Rule({644, 280}, {644, 380}).Build();
             page.GetLayout().GetNamedObjects().SetValue(IBlockLayout::VertWhiteSeparatorsName, other->ListBlocks()[0]);
         }}};
    for (const auto& [reason, apply] : reasons) {
        // A fresh page for each reason keeps the changes from adding up, so each must prevent the
        // merge alone.
        const auto page = CutLine().Build();
        apply(*page);
        EXPECT_THAT(Blocks(page), SizeIs(2)) << reason;
    }
}

TEST_F(LayoutCorrection, MergesNothingWhenTheOrderOfBlocksIsToBeKept)
{
    params->SetFlag(QF_KeepBlocksOrder);
    for (const CPageBuilder& page : {CutLine(), CutParagraph(), MarkersBesideItems()}) {
        EXPECT_THAT(Blocks(page), SizeIs(2));
    }
}

TEST_F(LayoutCorrection, CanBeTurnedOffInTheSettings)
{
    // This fixture does not reset the settings when it ends, so the test does so before and after.
    // EXPECT rather than ASSERT lets the last reset run even if the count is wrong.
    Tsl::ResetSettings();
    Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"DisableLayoutCorrection", u"True");
    EXPECT_THAT(Blocks(CutLine()), SizeIs(2));
    Tsl::ResetSettings();
}

TEST_F(LayoutCorrection, MergesNoTextThatRunsAnotherWay)
{
    // The first page is the one that joins when upright. In the second, the gap is a single space
    // as well, and one word from right to left is enough to keep the blocks apart.
    EXPECT_THAT(Blocks(CutLine().Turn(TextTop::Down)), ElementsAre("a line that", "was cut in two"));
    EXPECT_THAT(Blocks(CPageBuilder().Text({300, 300}, {"a line that"}).Text({660, 300}, {"has שלום in it"})),
                SizeIs(2));
}

TEST_F(LayoutCorrection, JoinsABlockOfMarkersToItsItems)
{
    EXPECT_THAT(Blocks(MarkersBesideItems()), ElementsAre("1. Apples|2. Pears|3. Plums"));
    // The row without a marker keeps its item as it is, and the rows around it still pair up by
    // height.
    EXPECT_THAT(Blocks(MarkersBesideItems({"(a)", "", "(b)"})), ElementsAre("(a) Apples|Pears|(b) Plums"));
    // Here the markers are two blocks of one line each, and both must go into the one block of
    // items.
    EXPECT_THAT(
        Blocks(CPageBuilder().Text({300, 300}, {"•"}).Text({300, 360}, {"•"}).Text({390, 300}, {"Apples", "Pears"})),
        ElementsAre("• Apples|• Pears"));
}

TEST_F(LayoutCorrection, KeepsMarkersOfWhichOneHasNoItem)
{
    // The fourth marker stands at 480, below the last item at 420. The merge is all or nothing:
    // the three markers that do have items stay apart as well.
    EXPECT_THAT(Blocks(MarkersBesideItems({"1.", "2.", "3.", "4."})), ElementsAre("1.|2.|3.|4.", "Apples|Pears|Plums"));
}

TEST_F(LayoutCorrection, KeepsWholeItemsBesideAnotherColumn)
{
    // The left lines hold a marker and its text already, so they do not count as a block of
    // markers, and the gap of 90 pixels is not bridged.
    EXPECT_THAT(
        Blocks(CPageBuilder().Text({300, 300}, {"1. Apples", "2. Pears"}).Text({660, 300}, {"Another", "column"})),
        ElementsAre("1. Apples|2. Pears", "Another|column"));
}

TEST_F(LayoutCorrection, JoinsItemsAcrossAGapThatWouldPartOtherBlocks)
{
    // Each block ends 25 pixels above the next, for instance at 420 before 445. The distances are
    // the same in all four cases, so only the start of the first line decides: a number or a
    // bullet joins the blocks, a hyphen without a space or no marker does not.
    const auto stack = [](const std::string& first, const std::string& second, const std::string& third) {
        return CPageBuilder()
            .Text({300, 300}, {first + "plenty of apples", "   kept dry"})
            .Text({300, 445}, {second + "plenty of pears", "   kept dry"})
            .Text({300, 590}, {third + "plenty of plums", "   kept dry"});
    };
    EXPECT_THAT(Blocks(stack("1. ", "2. ", "3. ")), SizeIs(1));
    EXPECT_THAT(Blocks(stack("• ", "• ", "• ")), SizeIs(1));
    EXPECT_THAT(Blocks(stack("-", "-", "-")), SizeIs(3));
    EXPECT_THAT(Blocks(stack("", "", "")), SizeIs(3));
}

TEST_F(LayoutCorrection, JoinsRaisedSignsToTheLineThatTheyStandIn)
{
    // Alone, their baseline is at their feet, far above the line's, and they would join the block above instead.
    const auto page = [](Tsl::CPoint signsCorner, Tsl::CPoint lineCorner) {
        return CPageBuilder()
            .Text({300, 300}, {"the last row of a table", "that ends just here"})
            .Text(lineCorner, {"types marked with a"})
            .Text(signsCorner, {"***"}, {.size = 7});
    };
    // The line starts at 420, right below the block above, and joins that block too, which leaves
    // a single one. The signs go to whichever end of the line they stand at. Raised by just 10
    // pixels, to 410, they leave all three blocks apart.
    EXPECT_THAT(Blocks(page({900, 420}, {300, 420})),
                ElementsAre("the last row of a table|that ends just here|types marked with a ***"));
    EXPECT_THAT(Blocks(page({300, 420}, {390, 420})),
                ElementsAre("the last row of a table|that ends just here|*** types marked with a"));
    // Above the line's top they stand in no line.
    EXPECT_THAT(Blocks(page({900, 410}, {300, 420})),
                ElementsAre("the last row of a table|that ends just here", "types marked with a", "***"));
}

} // namespace
} // namespace Lumora
