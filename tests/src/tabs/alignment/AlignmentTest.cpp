/*
 * Lays out texts from strings whose leading spaces place each line, runs the alignment expert over
 * the whole set, and reads back the alignments and indents that it wrote into the paragraphs. A
 * character of the default type takes 30 pixels, so an expected indent can be counted off in the
 * strings. Paragraph breaks, reflection, flags and preset alignments have to be in place before
 * the run. The edge histogram is tested on its own with bare numbers.
 */
#include "tabs/alignment/TableAlignmentExpert.h"

#include "hostapi/textlayout/TextTable.h"
#include "tabs/alignment/EdgeHistogram.h"
#include "tests/src/tabs/TabsTesting.h"
#include "util/NumberTools.h"

namespace Lumora {
namespace {

using namespace testing;
using enum PreOutAlignment;
using TextLayout::VerticalAlignment;
using Typeset::CPageBuilder;
using Typeset::CTexts;
using Typeset::PageFromText;

std::vector<PreOutAlignment> AlignmentsOf(const IPreOutText& text)
{
    return ForParagraphs(text, &IPreOutParagraph::GetAlignment);
}

// The left, first-line and right indent of each paragraph, in characters of the default type.
std::vector<std::string> IndentsOf(const IPreOutText& text)
{
    const auto inCharacters = [](int pixels) { return std::to_string(RoundDiv(pixels, 30)); };
    return ForParagraphs(text, [&](const IPreOutParagraph& paragraph) {
        return inCharacters(paragraph.GetLeftIndent()) + " " + inCharacters(paragraph.GetFirstLineIndent()) + " " +
               inCharacters(paragraph.GetRightIndent());
    });
}

TEST(EdgeHistogram, DropsTheOutliersFarthestFromTheMean)
{
    CEdgeHistogram histogram(0, 1000);
    const std::array edges{100, 300, 104, 102, 20};

    // The mean of the five edges is 125.2, so 300 goes first and 20 next. That leaves 100, 104 and
    // 102, which span 4 and have the mean 102.
    EXPECT_EQ(histogram.FindCommonEdge(edges, 4, 2), 102);
    // With one removal 20 stays in; with a limit of 3 the span of 4 is too wide; and a single edge
    // has nothing to agree with.
    EXPECT_EQ(histogram.FindCommonEdge(edges, 4, 1), std::nullopt);
    EXPECT_EQ(histogram.FindCommonEdge(edges, 3, 2), std::nullopt);
    EXPECT_EQ(histogram.FindCommonEdge(std::span(edges).first(1), 4, 2), std::nullopt);
}

class TextAlignment : public Test {
protected:
    // The block is 35 characters wide, as set by the second and third lines. The title has 14
    // characters free on either side, and the last three lines all end at 32.
    const CTextModels models{PageFromText(
        {"              A Title", "   An indented paragraph whose ends", "are straight on both of their sides",
         "but the last.", "A hanging one is ragged on", "    the right, and its other lines", "    start further in.",
         "                          With love", "          three lines", "      that are centred on",
         "           something", "                  and three more", "        that end in the one spot",
         "                      of the day"})};
    CPreOutText& text = models[0];

    TextAlignment() { StartParagraphsAt(text, {1, 4, 7, 8, 11}); }
};

TEST_F(TextAlignment, ReadsAlignmentAndIndentsFromTheEdgesOfTheLines)
{
    CTableAlignmentExpert::Process(models.Texts());

    EXPECT_THAT(AlignmentsOf(text), ElementsAre(Center, Justified, Left, Right, Center, Right));
    // In the hanging paragraph the body starts at 4, the first line hangs back by 4, and the
    // longest line ends at 34 of 35, hence "4 -4 1". The centred lines take their indents from the
    // widest one, which runs from 6 to 25. The title has equal room on both sides and gets none.
    EXPECT_THAT(IndentsOf(text), ElementsAre("0 0 0", "0 3 0", "4 -4 1", "0 0 0", "6 0 10", "8 0 3"));
}

TEST_F(TextAlignment, MirrorsBothForRightToLeftText)
{
    Reflect(text);

    CTableAlignmentExpert::Process(models.Texts());

    EXPECT_THAT(AlignmentsOf(text), ElementsAre(Center, Justified, Right, Left, Center, Left));
    // Left and right indents change places, but the first-line indent keeps its sign, because it
    // is counted from the side where reading starts.
    EXPECT_THAT(IndentsOf(text), ElementsAre("0 0 0", "0 3 0", "1 -4 4", "0 0 0", "10 0 6", "3 0 8"));
}

TEST_F(TextAlignment, KeepsAGivenAlignmentAndTheMarkerSideOfAListItem)
{
    text.GetParagraph(0).SetAlignment(Left);
    text.GetLine(4).SetListItemProbability(0.9F);

    CTableAlignmentExpert::Process(models.Texts());

    EXPECT_EQ(text.GetParagraph(0).GetAlignment(), Left);
    // A title held to the left needs an indent of 14 to stay where it is, while a centred one
    // needs none.
    EXPECT_EQ(IndentsOf(text)[0], "14 0 0");
    // As a list item the paragraph is measured from the line with the marker, so the hanging "4 -4
    // 1" becomes "0 0 1".
    EXPECT_EQ(IndentsOf(text)[2], "0 0 1");
}

TEST(TextAlignmentOfShortParagraphs, TakesItsCueFromTheNeighbours)
{
    const CTextModels models(
        PageFromText({"A line that gives the text its whole width", "      A quotation that is justified",
                      "    between margins of its own, for", "    three lines.", "      Two lines in the same margins",
                      "    are like it.", "", "              an item of a list", "              in the middle"}));
    StartParagraphsAt(models[0], {1, 4, 6, 7});

    CTableAlignmentExpert::Process(models.Texts());

    // The paragraph of two lines has a single full line, too little to prove straight edges, but
    // it shares its margins with the justified quotation above: starts at 6 and 4, end at 35.
    EXPECT_THAT(AlignmentsOf(models[0]), ElementsAre(Justified, Justified, Justified, Left, Left));
}

TEST(TextAlignmentOfShortParagraphs, TellsAFullIndentedLineFromARightAlignedOneInBothDirections)
{
    for (const bool isReflected : {false, true}) {
        // The indented line ends at 6 + 30 = 36 characters, the full width, and the signature
        // reaches that edge too. The right edge alone cannot tell them apart, but the neighbour
        // starts at 6 as well, and the signature has no such companion.
        const CTextModels models(PageFromText({"A line that gives the text its width", //
                                               "      an indented line that is full.", //
                                               "      and its neighbour",              //
                                               "                         a signature"}));
        MakeEachLineAParagraph(models[0]);
        if (isReflected) {
            Reflect(models[0]);
        }

        CTableAlignmentExpert::Process(models.Texts());

        const auto [start, end] = isReflected ? std::pair(Right, Left) : std::pair(Left, Right);
        EXPECT_THAT(AlignmentsOf(models[0]), ElementsAre(Justified, start, start, end));
    }
}

TEST(TextAlignmentBesideAPicture, IgnoresTheLinesThatItDisplaces)
{
    const CTexts lines = {"          These lines run", "          round a picture", "          and so start in",
                          "the middle, but the other", "lines start at the margin", "of the block."};
    for (const bool isMarked : {false, true}) {
        const CTextModels models(PageFromText(lines));
        // Passing false clears the flag, so both rounds run the same code on the same lines.
        for (IPreOutLine& line : models[0].Lines().Slice(0, 3)) {
            line.SetFlags(LineFlag::BesideLeftCutOut, isMarked);
        }

        CTableAlignmentExpert::Process(models.Texts());

        // Unmarked, three lines start at 10 and three at 0, while all but the last end at 25,
        // which reads as right-aligned. With the displaced lines left out, the other starts agree
        // at 0 and both edges are straight.
        EXPECT_THAT(AlignmentsOf(models[0]), ElementsAre(isMarked ? Justified : Right));
    }
}

// Only the first paragraph of each cell is reported, in the order of the texts.
std::vector<PreOutAlignment> AlignCells(const CTextModels& models)
{
    CTableAlignmentExpert::Process(models.Texts());
    std::vector<PreOutAlignment> alignments;
    for (const IPreOutText* cell : models.Texts()) {
        alignments.push_back(cell->GetParagraph(0).GetAlignment());
    }
    return alignments;
}

TEST(TableAlignment, JudgesEachCellByItsColumnEvenOnAPageThatIsUpsideDown)
{
    for (const Host::TextTop top : {Host::TextTop::Up, Host::TextTop::Down}) {
        const CTextModels models(CPageBuilder()
                                     .Table({300, 300}, {495, 495, 495},
                                            {{"Bolts", "      few", "             12"},
                                             {"Wing nuts", "   plentiful", "          10450"},
                                             {"Pins", "     scant", "            300"}})
                                     .Turn(top)
                                     .Build());

        const std::vector<PreOutAlignment> alignments = AlignCells(models);

        // The middle row holds positions 3 to 5 whichever way the page is turned, but the order
        // within the row may change, so it is compared unordered.
        EXPECT_THAT(std::span(alignments).subspan(3, 3), UnorderedElementsAre(Left, Center, Right));
        EXPECT_THAT(alignments, AllOf(Contains(Center).Times(3), Contains(Right).Times(3)));
    }
}

TEST(TableAlignment, JustifiesRunningTextThatFillsItsCellsButNotAParagraphThatStandsOut)
{
    const CTextModels models(CPageBuilder()
                                 .Table({300, 300}, {495},
                                        {{"  Two cells are\nfull to the rim\nof text."},
                                         {"  Both reach to\nthe edges, left\nand right."},
                                         {"The last one is\nnot as full\nas the first is\nor the second."}})
                                 .Build());

    // In the first two cells every line but the last of its paragraph is 15 characters long,
    // counting the indent. The third cell has "not as full" with 11 in its middle, which breaks
    // the right edge.
    EXPECT_THAT(AlignCells(models), ElementsAre(Justified, Justified, Left));
    // Has to follow AlignCells, which does the run that sets the indents.
    EXPECT_THAT(IndentsOf(models[0]), ElementsAre("0 2 0"));
}

TEST(TableAlignment, LeavesALoneCellOnTheLeft)
{
    const CTextModels models(CPageBuilder().Table({300, 300}, {495}, {{"     middle"}}).Build());

    // The word stands five characters in, but no other cell of the column confirms that as a
    // centre or an edge.
    EXPECT_THAT(AlignCells(models), ElementsAre(Left));
}

TEST(TableAlignment, FindsHowHighTheTextOfEachCellStandsInItsRow)
{
    // The first cell gives the row a height of five lines, and the others put one line on the
    // first, third and fifth of them.
    const CTextModels models(CPageBuilder()
                                 .Table({300, 300}, {300, 300, 300, 300},
                                        {{"one\ntwo\nthree\nfour\nfive", "top", "\n\nmiddle", "\n\n\n\nbottom"}})
                                 .Build());

    CTableAlignmentExpert::Process(models.Texts());

    EXPECT_EQ(models[1].GetHostTableCell()->GetVerticalAlignment(), VerticalAlignment::Top);
    EXPECT_EQ(models[2].GetHostTableCell()->GetVerticalAlignment(), VerticalAlignment::Center);
    EXPECT_EQ(models[3].GetHostTableCell()->GetVerticalAlignment(), VerticalAlignment::Bottom);
}

} // namespace
} // namespace Lumora
