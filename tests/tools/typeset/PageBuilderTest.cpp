/*
 * Checks how text given as source lines is set on a page: its places, alignment, wrapping, tabs,
 * styles, direction and turning. Expected places are worked out by hand from type whose characters
 * are 30 pixels wide and whose lines are 60 pixels apart. The tests look either at the printed
 * lines or at the page as recognised from them. Left and right edges are compared with a
 * tolerance, since ink doesn't fill the room of a letter, while baselines must match exactly.
 */
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

namespace Typeset {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// A letter's ink lies up to this many pixels inside the room that it takes.
constexpr int Bearing = 7;

// Near(390) accepts 383 to 397. That is well under the 30 pixels of a character, so a line off by
// one character still fails.
auto Near(int pixels)
{
    return AllOf(Ge(pixels - Bearing), Le(pixels + Bearing));
}

// Returns a copy of the lines, because the printed page is a temporary that is gone when the
// function returns. Only the first text of the page is looked at.
std::vector<CPrintedLine> LinesOf(const CPageBuilder& builder)
{
    return builder.Print().Texts().at(0)->lines;
}

// The property may be a function, a lambda or a pointer to a member function such as
// &CPrintedLine::Text, as both invoke_result and the ranges algorithm call it through std::invoke.
template<class Property>
auto OfEach(const std::vector<CPrintedLine>& lines, Property property)
{
    std::vector<std::invoke_result_t<Property, CPrintedLine>> values;
    std::ranges::transform(lines, std::back_inserter(values), property);
    return values;
}

int Left(const CPrintedLine& line)
{
    return line.Box().left;
}

int Right(const CPrintedLine& line)
{
    return line.Box().right;
}

TEST(PageFromText, GivesAHostPageWithOneTextBlock)
{
    const auto page = PageFromText({"Two words", "", "and a line."});

    ASSERT_EQ(page->ListBlocks().Size(), 1);
    const auto& block = Tsl::CheckCast<DocumentProcessing::ITextBlock>(*page->ListBlocks()[0]);
    // The empty source line leaves a gap but gives no line, so three strings make two lines.
    EXPECT_EQ(std::ssize(block.GetRecognitionResult().lines), 2);
}

TEST(PageBuilder, SetsTextAsItLooksInTheSource)
{
    CPageBuilder builder;
    const auto lines = LinesOf(builder.Text({300, 300}, {"   Indented", "Name      value", "", "below"}));

    // Three leading spaces of 30 pixels move the first line from 300 to 390. In the second, "Name"
    // and six spaces take ten characters, which puts "value" at 600.
    EXPECT_THAT(OfEach(lines, Left), ElementsAre(Near(390), Near(300), Near(300)));
    EXPECT_THAT(lines[1].words[1].Box().left, Near(600));
    // The empty line still takes its 60 pixels, so the last baseline lies 120 below the one
    // before.
    EXPECT_THAT(OfEach(lines, [](const auto& line) { return line.words[0].baseline; }), ElementsAre(345, 405, 525));
}

TEST(PageBuilder, AlignsLinesInTheirBlock)
{
    // The lines have 16, 14 and 4 characters, so they are 480, 420 and 120 pixels wide in a block
    // of 500. Centring the first leaves 10 on either side. Justified lines reach 500 except the
    // last, which keeps its width.
    const std::tuple<Alignment, std::array<int, 3>, std::array<int, 3>> cases[] = {
        {Alignment::Start, {0, 0, 0}, {480, 420, 120}},
        {Alignment::Center, {10, 40, 190}, {490, 460, 310}},
        {Alignment::End, {20, 80, 380}, {500, 500, 500}},
        {Alignment::Justified, {0, 0, 0}, {500, 500, 120}}};
    for (const auto& [alignment, lefts, rights] : cases) {
        CPageBuilder builder;
        builder.Text({0, 0}, {"when two women m", "women woman wm", "womw"}, {.width = 500, .alignment = alignment});
        EXPECT_THAT(OfEach(LinesOf(builder), Left), ElementsAre(Near(lefts[0]), Near(lefts[1]), Near(lefts[2])));
        EXPECT_THAT(OfEach(LinesOf(builder), Right), ElementsAre(Near(rights[0]), Near(rights[1]), Near(rights[2])));
    }
}

TEST(PageBuilder, WrapsParagraphsAtSpacesAndHyphensOrWhereItMust)
{
    CPageBuilder builder;
    builder.Paragraphs({0, 0}, {"One well-known way", "abcdefghijklm"}, {.width = 310, .firstLineIndent = 30});

    // The indent leaves 280 of the 310 pixels for a first line, room for nine characters: "One
    // well-" just fits, breaking after its hyphen. The word without a break is cut after nine
    // letters for the same reason.
    EXPECT_THAT(OfEach(LinesOf(builder), &CPrintedLine::Text),
                ElementsAre("One well-", "known way", "abcdefghi", "jklm"));
}

TEST(PageBuilder, FillsATabWithItsLeader)
{
    CPageBuilder builder;
    const auto lines =
        LinesOf(builder.Text({0, 0}, {"Preface\t7", "Index\t98"}, {.tabs = {{450, TabAlignment::End, '.'}}}));

    // The tab stop at 450 is 15 characters in. "Preface" and "7" with a space on each side of the
    // leader leave room for five dots, the shorter "Index" and the longer "98" for six.
    EXPECT_THAT(OfEach(lines, &CPrintedLine::Text), ElementsAre("Preface ..... 7", "Index ...... 98"));
    EXPECT_THAT(OfEach(lines, Right), Each(Near(450)));
}

TEST(PageBuilder, ReportsStylesAsARecognizerDoes)
{
    const Host::COcrPage page =
        CPageBuilder().Text({0, 0}, {"n<b>n</b><i>n</i><sup>n</sup><sc>n</sc><color=FF8000>n</color><x>"}).Recognize();

    const auto& letters = page.blocks.at(0).text.lines.at(0).words.at(0).letters;
    // Six letters n and the three characters of the unknown tag make nine.
    ASSERT_EQ(letters.size(), 9) << "what is no tag is text";
    // Bold type isn't reported by a mark but shows in its strokes, which must be over a quarter
    // thicker than those of the plain letter.
    EXPECT_FALSE(letters[1].marks.isBold);
    EXPECT_GT(Host::OwnLevel(letters[1].strokes).stemThickness,
              Host::OwnLevel(letters[0].strokes).stemThickness * 5 / 4);
    EXPECT_TRUE(letters[2].marks.isItalic);
    EXPECT_TRUE(letters[3].marks.isSuperscript);
    EXPECT_LT(letters[3].box.bottom, letters[0].box.bottom - 10);
    EXPECT_TRUE(letters[4].marks.isSmallCapital);
    EXPECT_EQ(letters[5].color, Image::CColor(255, 128, 0));
    EXPECT_TRUE(page.hasColor);
}

TEST(PageBuilder, LetsLinesFlowRoundADropCapital)
{
    CPageBuilder builder;
    const auto lines = LinesOf(builder.Text({0, 0}, {"Here is", "more and", "more"}, {.dropCapitalLines = 2}));

    const CPrintedLetter& capital = lines[0].words[0].letters[0];
    EXPECT_TRUE(capital.isDropCapital);
    // The capital spans two lines, so it stands on the baseline of the second; the third line
    // starts at the margin again.
    EXPECT_EQ(capital.Box().bottom, lines[1].words[0].baseline);
    EXPECT_GT(Left(lines[1]), capital.Box().right);
    EXPECT_THAT(Left(lines[2]), Near(0));
}

TEST(PageBuilder, SetsRightToLeftTextWithItsNumbersLeftToRight)
{
    CPageBuilder builder;
    const auto words = LinesOf(builder.Text({0, 0}, {"ספר 12"}, {.width = 900, .language = "he"}))[0].words;

    // The text starts at the right edge of the block and its letters run leftwards. The number
    // follows to the left of the word, but its own digits still run from left to right.
    EXPECT_THAT(words[0].letters[0].Box().right, Near(900));
    EXPECT_LT(words[0].letters[1].Box().left, words[0].letters[0].Box().left);
    EXPECT_LT(words[1].Box().right, words[0].Box().left);
    EXPECT_LT(words[1].letters[0].Box().left, words[1].letters[1].Box().left);
}

TEST(PageBuilder, KeepsATurnedBlockAtItsCorner)
{
    for (const TextTop top : {TextTop::Up, TextTop::Left, TextTop::Down, TextTop::Right}) {
        const Tsl::CRect box = CPageBuilder().Text({500, 700}, {"Monopoly"}, {.top = top}).Recognize().blocks.at(0).box;
        const bool isSideways = top == TextTop::Left || top == TextTop::Right;
        // Eight characters take 240 pixels and a line takes 60. Turned sideways, the two sides
        // change places while the corner stays at 500, 700.
        EXPECT_TRUE(
            Tsl::CRect::FromSize(isSideways ? Tsl::CSize(60, 241) : Tsl::CSize(241, 60), {500, 700}).Contains(box));
    }
}

TEST(PageBuilder, KeepsEachTextInItsCellHoweverThePageIsTurned)
{
    for (const TextTop top : {TextTop::Up, TextTop::Left, TextTop::Down, TextTop::Right}) {
        const Host::COcrPage page = CPageBuilder()
                                        .Table({300, 300}, {300, 200, 200}, {{"tall", "wide", "<"}, {"^", "a\nb", "c"}})
                                        .Turn(top)
                                        .Recognize();
        const auto& [columns, rows, cells, isRuled] = page.blocks.at(0).table;
        // The sign "<" joins a place to the cell on its left and "^" to the one above, so six
        // places make four cells, two of them covering two places each.
        ASSERT_EQ(cells.size(), 4);
        EXPECT_EQ(cells[0].span.Area(), 2);
        EXPECT_EQ(cells[1].span.Area(), 2);
        for (const auto& [span, text] : cells) {
            const Tsl::CRect box(columns[span.left], rows[span.top], columns[span.right], rows[span.bottom]);
            // Testing the last line of each cell also covers the second line of "a\nb".
            EXPECT_TRUE(box.Contains(text.lines.back().words.at(0).letters.at(0).box));
        }
    }
}

} // namespace
} // namespace Typeset
