/*
 * Checks how white squares and small pictures become objects within a text, and when they stay
 * outside it. The tests build a page at exact pixel positions, analyse it and compare the string
 * made by Show, in which the place of each "@" tells where an object went. CheckmarksOf and
 * ElementOf look at the same page from the side of its blocks, because an object in the text goes
 * together with a block on the page.
 */
#include "tests/system/LibraryTest.h"

#include "host/objects/blocks/CheckmarkBlock.h"
#include "host/ocr/HostPageBuilder.h"
#include "hostapi/textlayout/TextPicture.h"
#include "hostapi/textlayout/TextTable.h"
#include "hostapi/textlayout/Units.h"

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using namespace TextLayout;
using namespace Typeset;
using testing::IsEmpty;
using testing::SizeIs;

class InlineObjects : public CLibraryTest {
protected:
    InlineObjects() { params->SetParagraphExtractionMode(ParagraphExtractionMode::Rough); }
};

// The lines parted by "|", with "@" for an object and a space for a tab.
std::string Show(const IText& text)
{
    // The bar is added only once something has been written, so an empty first paragraph leaves no
    // trace. U+FFFC is the character that stands for an object in the text.
    Tsl::CUnicodeString shown;
    for (const std::string& paragraph : ParagraphsOf(text)) {
        shown += Tsl::FromUtf8((shown.IsEmpty() ? "" : "|") + paragraph);
    }
    shown.ReplaceAll(u"\uFFFC", u"@");
    shown.ReplaceAll(u"\t", u" ");
    return Tsl::ToUtf8(shown);
}

std::vector<Tsl::CRect> CheckmarksOf(const Host::CPage& page)
{
    std::vector<Tsl::CRect> rects;
    for (const IBlock* block : page.ListBlocks()) {
        if (block->GetType() == BlockType::Checkmark) {
            rects.push_back(block->GetRegion().GetBoundingRect());
        }
    }
    return rects;
}

// A page of one line, whose white squares are that many pixels high.
Tsl::CPtr<Host::CPage> PageWithSquares(const std::string& line, int height)
{
    Host::COcrPage page = CPageBuilder().Text({300, 300}, {line}).Recognize();
    for (Host::COcrWord& word : page.blocks[0].text.lines[0].words) {
        for (Host::COcrLetter& letter : word.letters) {
            if (letter.code == U'□') {
                // Sets the square on the baseline with a fixed width of 24, so that height alone
                // decides between the tests. The page is changed after recognition but before the
                // host page is built from it.
                letter.box = {letter.box.left, word.baseline - height, letter.box.left + 24, word.baseline};
            }
        }
    }
    return Host::BuildHostPage(page);
}

TEST_F(InlineObjects, AWhiteSquareBecomesACheckBoxAndACheckmarkBlock)
{
    const auto page = Analyse(PageWithSquares("Pay □ now□or□□ soon", 32));

    ASSERT_EQ(Show(TextOf(*page)), "Pay @ now@or@@ soon");
    // The object is at offset 4, after "Pay ", and takes its size from the square's height of 32,
    // not from its width of 24.
    EXPECT_THAT(*TextOf(*page).GetParagraph(0).GetObject(4),
                testing::VariantWith<CCheckBoxObject>(CCheckBoxObject{PixelsToUnits(32, 300)}));
    // Each square gets a block of its own, even the two that touch in "or□□".
    ASSERT_THAT(CheckmarksOf(*page), SizeIs(4));
    EXPECT_EQ(CheckmarksOf(*page)[0].Size(), Tsl::CSize(24, 32));
}

TEST_F(InlineObjects, ASmallSquareStaysACharacter)
{
    const auto page = Analyse(PageWithSquares("Pay □ now", 20));

    EXPECT_EQ(Show(TextOf(*page)), "Pay □ now");
    EXPECT_THAT(CheckmarksOf(*page), IsEmpty());
}

TEST_F(InlineObjects, ASquareIsLeftToTheHostsCheckmarkThatCoversMoreThanHalf)
{
    // A first analysis of an identical page tells where the square lies, so that the host's
    // checkmark can be laid on its top left corner.
    const Tsl::CRect square = CheckmarksOf(*Analyse(PageWithSquares("Pay □ now", 32))).at(0);
    // The square is 32 high and the checkmark equally wide, so 17 rows cover just over half and
    // the character stays, while 16 are exactly half and it still becomes an object.
    for (const auto& [height, text] : {std::pair{17, "Pay □ now"}, std::pair{16, "Pay @ now"}}) {
        const auto page = PageWithSquares("Pay □ now", 32);
        page->Add(Tsl::MakeObject<Host::CCheckmarkBlock>(Tsl::CRect::FromSize({24, height}, square.TopLeft())));

        EXPECT_EQ(Show(TextOf(*Analyse(page))), text);
    }
}

CPageBuilder TextWithGaps()
{
    return CPageBuilder().Text({300, 300}, {"Press the   key, then", //
                                            "   and go   on",        //
                                            "",                      //
                                            "till the page is full"});
}

TEST_F(InlineObjects, APictureBetweenTwoWordsBecomesAnObjectThere)
{
    const auto page = Analyse(TextWithGaps().Picture({595, 315, 635, 345}).Build());

    EXPECT_EQ(Show(TextOf(*page)), "Press the@ key, then|and go on|till the page is full");
    // Offset 9 is right after "Press the", in front of the space that is kept. The object refers
    // to the picture by the id of its block, which remains on the page.
    EXPECT_THAT(*TextOf(*page).GetParagraph(0).GetObject(9),
                testing::VariantWith<CInlinePicture>(CInlinePicture{page->ListBlocks()[1]->GetId()}));
    EXPECT_TRUE(ElementOf<ITextPicture>(*page, 1).IsInline());
}

TEST_F(InlineObjects, APictureGoesWhereItStandsWhicheverWayThePageIsTurned)
{
    // The boxes are given for the upright page. In turn they lie in the indent of the second line,
    // past its end at 720, and in the empty row. A picture over "and" gets a paragraph of its own,
    // while the last two stay out of the text; the final one straddles the block's right edge at
    // 930.
    const std::pair<Tsl::CRect, std::string> cases[] = {
        {{320, 375, 360, 405}, "Press the key, then|@and go on|till the page is full"},
        {{800, 375, 840, 405}, "Press the key, then|and go on@|till the page is full"},
        {{500, 430, 560, 470}, "Press the key, then|and go on|@|till the page is full"},
        // Over a word
        {{400, 375, 440, 405}, "Press the key, then|and go on|@|till the page is full"},
        // Across two lines, and half outside the block
        {{595, 315, 635, 405}, "Press the key, then|and go on|till the page is full"},
        {{890, 375, 970, 405}, "Press the key, then|and go on|till the page is full"}};
    // The expected text is the same for each direction, so places must be judged along the lines
    // of the text and not along the axes of the page.
    for (const TextTop top : {TextTop::Up, TextTop::Left, TextTop::Down}) {
        for (const auto& [box, text] : cases) {
            EXPECT_EQ(Show(TextOf(*Analyse(TextWithGaps().Picture(box).Turn(top).Build()))), text);
        }
    }
}

TEST_F(InlineObjects, APictureFollowsTheReadingOrderOfRightToLeftText)
{
    const CPageBuilder page =
        CPageBuilder().Text({300, 300}, {"שלום      עולם", "שלום לכל העולם הגדול"}, {.language = "he"});
    // The block's edges are taken from the recognized page, since the positions below are measured
    // from them.
    const Tsl::CRect block = page.Recognize().blocks[0].box;
    const auto withPictureAt = [&](int left) {
        const Tsl::CRect box = Tsl::CRect::FromSize({20, 20}, {left, block.top + 10});
        return Show(TextOf(*Analyse(CPageBuilder(page).Picture(box).Build())));
    };

    // The line begins at the right, so 200 pixels from that edge is the gap behind the first word.
    // The second line is longer, which puts the block's left edge past the last word of the first
    // line.
    EXPECT_EQ(withPictureAt(block.right - 200), "שלום@ עולם|שלום לכל העולם הגדול");
    EXPECT_EQ(withPictureAt(block.left), "שלום עולם@|שלום לכל העולם הגדול");
}

TEST_F(InlineObjects, APictureTakesTheSpaceBeforeItOnlyFromTheLineThatItJoins)
{
    // Behind words that run the other way, the picture stands at the far end of the space.
    const CPageBuilder page = CPageBuilder().Text({300, 300}, {"go שלום עולם   and go on", //
                                                               "go שלום עולם   and go on"});
    // Lines meet at 360, so the picture reaches 7 pixels into the first line and 40 into the
    // second. It joins the second, and the first must keep its space.
    const Tsl::CRect touchingBothLines(685, 353, 725, 400);

    EXPECT_EQ(Show(TextOf(*Analyse(CPageBuilder(page).Picture(touchingBothLines).Build()))),
              "go שלום עולם and go on|go שלום עולם@and go on");
}

TEST_F(InlineObjects, APictureFindsAPlaceBetweenWordsThatOverlapOthers)
{
    Host::COcrPage page = CPageBuilder().Text({300, 300}, {"a b     c d"}).Picture({440, 315, 480, 345}).Recognize();
    // Each outer word reaches over the inner one, and is thus nearer to the picture.
    std::vector<Host::COcrWord>& words = page.blocks[0].text.lines[0].words;
    // "a" now ends at 400, beyond "b" at 390, and "d" starts at 530, before "c" at 540. The
    // picture from 440 to 480 must still land at a boundary between words, here in front of "d".
    words[0].letters[0].box.right = 400;
    words[3].letters[0].box.left = 530;

    EXPECT_EQ(Show(TextOf(*Analyse(Host::BuildHostPage(page)))), "a b c@d");
}

TEST_F(InlineObjects, APictureInATableGoesToTheCellUnderItsCentre)
{
    const auto page =
        Analyse(CPageBuilder().Table({300, 300}, {400, 400}, {{"one", "two"}}).Picture({600, 320, 760, 355}).Build());

    const auto& table = ElementOf<ITextTable>(*page, 0);
    EXPECT_EQ(Show(Tsl::CheckCast<IText>(*table.FindCell(0, 0)->GetElement())), "one@");
    EXPECT_EQ(Show(Tsl::CheckCast<IText>(*table.FindCell(0, 1)->GetElement())), "two");
}

TEST_F(InlineObjects, APictureStaysOnThePageWhenTheHostOrTheModeSaysSo)
{
    const CPageBuilder builder = TextWithGaps().Picture({595, 315, 635, 345});
    const auto fixed = builder.Build();
    // The same picture does become inline in an earlier test, so the host's refusal, set before
    // the analysis, is what makes the difference.
    Tsl::CheckCast<Host::CRasterPictureBlock>(*fixed->ListBlocks()[1]).SetMayBeInline(false);
    EXPECT_FALSE(ElementOf<ITextPicture>(*Analyse(fixed), 1).IsInline());

    params->SetParagraphExtractionMode(ParagraphExtractionMode::SingleLineWithWordSeparationOnly);
    EXPECT_FALSE(ElementOf<ITextPicture>(*Analyse(builder.Build()), 1).IsInline());
}

} // namespace
} // namespace Lumora
