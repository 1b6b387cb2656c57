/*
 * Checks the model built from what a recogniser read: the words, spaces, tabs and breaks it holds,
 * where they lie, and what it passes on to the host text. Most cases make lines with Word,
 * EdgeLetter and Line, hand them to Build and examine the text it returns. The fixture keeps one
 * set of models at a time, so a reference from one Build is dead after the next. Orientation must
 * be set before the lines are made, since Line converts their rectangles with it.
 */
#include "host/objects/recognition/RecognizerOutput.h"
#include "hostapi/textlayout/TextTable.h"
#include "tests/src/textmodel/builder/RecognizedBlock.h"
#include "textmodel/BlockOverlap.h"

#include <sstream>

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using testing::ElementsAre;
using Tsl::CRect;

using TextBuilder = CRecognizedBlockTest;

// Gives positions rather than elements, so that one expectation shows both which elements have the
// flag and that the others lack it.
template<class Range, class Flag>
std::vector<int> IndexesWith(const Range& elements, Flag flag)
{
    std::vector<int> indexes;
    for (int i = 0; i < elements.Size(); i++) {
        if (elements[i].Has(flag)) {
            indexes.push_back(i);
        }
    }
    return indexes;
}

// All that does not depend on how the text lies on the image.
std::string DescribeUpright(const IPreOutText& text)
{
    // Only upright rectangles, baselines, flags, strings and x-heights go in; image rectangles are
    // left out because they differ with the orientation. The result is a string, so it outlives
    // the models it was taken from.
    std::ostringstream out;
    const auto describe = [&out](const auto& element) {
        const CRect& rect = element.TextRect();
        out << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom << " on "
            << element.GetBaseline() << " flags " << element.GetFlags().Bits() << '\n';
    };
    for (const IPreOutLine& line : text.Lines()) {
        out << Tsl::ToUtf8(line.GetString()) << "x-height " << line.GetXHeight() << '\n';
        describe(line);
        std::for_each(line.Words().begin(), line.Words().end(), describe);
        std::for_each(line.Letters().begin(), line.Letters().end(), describe);
    }
    return out.str();
}

// The second space only moves "jump" to x = 100 + 3 * 20 = 160; the model still holds one space.
// The first line spans 72 to 108: the capital's top is 100 - 28, the descender's bottom 100 + 8.
TEST_F(TextBuilder, WritesWordsSingleSpacesAndABreakForEachLine)
{
    const CPreOutText& text = Build({Line(u"I  jump", {100, 100}), Line(u"over", {100, 150})});

    const TextLayout::IRecognizedText& hostText = text.GetHostText();
    EXPECT_EQ(Tsl::ToUtf8(hostText.GetChars()), "I jump\nover\n");
    EXPECT_EQ(hostText.GetLine(0).rect, CRect(100, 72, 240, 108));
    EXPECT_EQ(hostText.GetLine(1).rect, CRect(100, 129, 180, 150));
    EXPECT_EQ(text.ImageRect(), CRect(100, 72, 240, 150));
    EXPECT_EQ(text.GetParagraphCount(), 1);

    const IPreOutLine& line = text.GetLine(0);
    EXPECT_THAT(WordsOf(line), ElementsAre("I", " ", "jump"));
    EXPECT_EQ(line.GetBaseline(), 100);
    EXPECT_EQ(line.GetXHeight(), XHeight);
    // The gap between the words runs from 120 to 160; the space leaves one pixel free on either
    // side and is as high as the line.
    EXPECT_EQ(line.GetLetter(1).ImageRect(), CRect(121, 72, 159, 108));
    EXPECT_THAT(IndexesWith(line.Words(), WordFlag::FirstInLine), ElementsAre(0));
    EXPECT_THAT(IndexesWith(line.Words(), WordFlag::LastInLine), ElementsAre(2));
    // The letters are I, space, j, u, m, p and break, so the two that were not read are 1 and 6.
    // The break is a letter but not a word.
    EXPECT_THAT(IndexesWith(line.Letters(), LetterFlag::Inserted), ElementsAre(1, 6));
}

// With words of one letter, starts of words and inserted letters alternate: a, space, b, break.
// The two answers must agree on each of them.
TEST_F(TextBuilder, NeitherASpaceNorABreakStartsAWordAfterAWordOfOneLetter)
{
    const IPreOutLine& line = Build({Line(u"a b", {100, 100})}).GetLine(0);
    for (const IPreOutLetter& letter : line.Letters()) {
        EXPECT_EQ(letter.IsFirstOfWord(), letter.HasHostWord());
    }
}

// Build also checks here that the host text has no lines and a length of zero.
TEST_F(TextBuilder, ABlockWithoutLinesGivesAnEmptyText)
{
    const CPreOutText& text = Build({});
    EXPECT_EQ(text.GetLineCount(), 0);
    EXPECT_EQ(text.GetParagraphCount(), 0);
}

// A join needs both marks: isContinued on the earlier line and continuesPrevious on the later one.
TEST_F(TextBuilder, JoinsOnlyLinesWithWordsThatContinueEachOther)
{
    Host::RecognizedLines lines = {Line(u"one", {100, 100}), Line(u"two", {400, 100}), Line(u"three", {700, 100})};
    lines[0].isContinued = lines[1].continuesPrevious = lines[1].isContinued = lines[2].continuesPrevious = true;
    const IPreOutLine& joined = Build(lines).GetLine(0);
    EXPECT_THAT(LinesOf(joined.GetText()), ElementsAre("one two three"));
    EXPECT_EQ(joined.GetFragmentCount(), 3);
    // Letter 7 is the space after "two", and it belongs to the fragment before it, which starts at
    // letter 4. For the same reason words 1 and 3, both spaces, end their fragments.
    EXPECT_EQ(joined.GetFragmentStart(7), 4);
    EXPECT_THAT(IndexesWith(joined.Words(), WordFlag::LastInFragment), ElementsAre(1, 3, 4));

    lines[2].continuesPrevious = false;
    EXPECT_THAT(LinesOf(Build(lines)), ElementsAre("one two", "three"));
    lines[2].continuesPrevious = true;
    // Both pairs of marks are set again, but a line without words joins neither neighbour and
    // stays as an empty line.
    lines[1].words.DeleteAll();
    EXPECT_THAT(LinesOf(Build(lines)), ElementsAre("one", "", "three"));
}

TEST_F(TextBuilder, CutsWordsAtSpacesAndEdgeLettersAndKeepsUnspacedOnesTogether)
{
    CWord opening = Word(u"Once", {100, 100});
    opening.chars[0].flags = CharFlag::EdgeLetter;
    const IPreOutLine& line =
        Build({Line({opening, Word(u"a b", {200, 100}, WordVariantFlag::NoSpaceAfter), Word(u"c\uFFFD", {260, 100})})})
            .GetLine(0);

    // The edge letter is cut off without a space, the space inside "a b" cuts that word in two,
    // and U+FFFD comes out as ^.
    EXPECT_THAT(WordsOf(line), ElementsAre("O", "nce", " ", "a", " ", "b", "c^"));
    // When a word is cut, the flag goes to its last piece: "b" has index 5, "a" does not get it.
    EXPECT_THAT(IndexesWith(line.Words(), WordFlag::NoSpaceAfter), ElementsAre(5));
}

TEST_F(TextBuilder, ATabIsOneLetterThatRemembersItsLeader)
{
    using enum TextLayout::TabLeader;
    // Characters that are no known leader, such as "xxx", count as dots. Each case has three
    // characters, which become one tab letter with a leader count of 3.
    const std::pair<const char16_t*, TextLayout::TabLeader> cases[] = {
        {u"   ", None}, {u"...", Dots}, {u"•••", MiddleDots}, {u"---", Hyphens}, {u"___", Underscores}, {u"xxx", Dots}};
    for (const auto& [characters, leader] : cases) {
        const CPreOutText& text =
            Build({Line({Word(characters, {100, 100}, WordVariantFlag::Tab), Word(u"7", {160, 100})})});
        const IPreOutWord& tab = text.GetLine(0).GetWord(0);
        EXPECT_THAT(LinesOf(text), ElementsAre("\t7"));
        EXPECT_EQ(tab.GetLeaderKind(), leader);
        EXPECT_EQ(tab.GetLeaderCount(), 3);
        EXPECT_EQ(text.GetHostText().GetParams(0).tab.stopPosition, tab.GetTabEnd());
        // The letter after the tab must have default tab settings, so nothing leaks from its
        // neighbour.
        EXPECT_EQ(text.GetHostText().GetParams(1).tab, TextLayout::CRecognizedTab());
    }
}

// Underline is on both sides and passes to the space; Italic and Bold are on one side each and do
// not. Rotated is on both and still stays off.
TEST_F(TextBuilder, ASpaceHasWhatBothOfItsNeighboursHave)
{
    constexpr Image::CColor Yellow(255, 255, 0);
    CWord left = Word(u"a", {100, 100}, WordVariantFlag::UncertainSpaceAfter);
    left.chars[0].flags = {CharFlag::Underline, CharFlag::Italic, CharFlag::Rotated};
    left.chars[0].backgroundColor = Yellow;
    CWord right = Word(u"c", {120, 100}, WordVariantFlag::BackgroundStarts);
    right.chars[0].flags = {CharFlag::Underline, CharFlag::Bold, CharFlag::Rotated};

    const IPreOutLetter& space = Build({Line({left, right})}).GetLine(0).GetLetter(1);
    EXPECT_EQ(space.GetFlags(), LetterFlag::Underline | LetterFlag::Inserted | LetterFlag::Corrected);
    EXPECT_EQ(space.GetBackgroundColor(), Yellow);
    EXPECT_EQ(space.ImageRect().Width(), 1) << "even between words that touch";

    // The assignment replaces the uncertain-space flag as well. With the background ending at the
    // left word, the space no longer takes its yellow.
    left.flags = WordVariantFlag::BackgroundEnds;
    EXPECT_EQ(Build({Line({left, right})}).GetLine(0).GetLetter(1).GetBackgroundColor(), Image::NoColor);
}

// Letter 0 is the leftmost, which is the end of a right-to-left word, so it takes the final form
// and letter 1 the initial one.
TEST_F(TextBuilder, ShapesARightToLeftWordFromItsRightEnd)
{
    constexpr char16_t Beh = 0x0628;
    constexpr char16_t InitialBeh = 0xFE91;
    constexpr char16_t FinalBeh = 0xFE90;
    const IPreOutLine& line =
        Build({Line({Word(std::u16string(2, Beh), {100, 100}, WordVariantFlag::RightToLeft)})}).GetLine(0);
    EXPECT_EQ(line.GetLetter(0).GetShapedChar(), FinalBeh);
    EXPECT_EQ(line.GetLetter(1).GetShapedChar(), InitialBeh);
}

TEST_F(TextBuilder, TakesColourAndGlyphBoxesFromATextLayer)
{
    const auto run = Tsl::MakeObject<CPdfTextRun>();
    run->color = Image::CColor(200, 0, 0);
    // The x-height is a fraction: 33 / 2 = 16.5, which the line gives as 17.
    run->xHeight = {33, 2};
    run->glyphRects = {CRect(98, 60, 122, 110)};
    CWord word = Word(u"a", {100, 100});
    word.chars[0].pdfRun = run;
    word.chars[0].glyphIndex = 0;
    block.GetRecognitionResult().lines = {Line({word})};

    // Made without Build, so the comparison of model and host rectangles is not run. The host line
    // takes the glyph box, 98 to 122, not the character's 100 to 120.
    const CTextModels built(page);
    const IPreOutLine& line = built[0].GetLine(0);
    EXPECT_EQ(line.GetLetter(0).GetColor(), run->color);
    EXPECT_TRUE(line.GetLetter(0).HasSureColor());
    EXPECT_EQ(line.GetXHeight(), 17);
    EXPECT_EQ(built[0].GetHostText().GetLine(0).rect, run->glyphRects[0]);
    EXPECT_TRUE(built[0].GetHostText().GetLine(0).hasGlyphRects);
}

TEST_F(TextBuilder, KeepsOtherReadingsOnlyWhenTheRecognizerWasAskedTo)
{
    const auto source = Tsl::MakeObject<CCharVariantsSource>();
    source->variants = {{u'e', 60}, {u'c', 55}};
    const auto word = Host::MakeWord(Word(u"cat", {100, 100}));
    word->variants.Add(Word(u"eat", {100, 100}));
    // Both readings share one source, whose entry 1 is the c of "cat". The test later expects them
    // to share one host object too.
    word->variants[0].chars[0].variantsSource = word->variants[1].chars[0].variantsSource = source;
    word->variants[0].chars[0].variantIndex = 1;
    const CLine line{.words = {word}};
    // Without recognition parameters only the chosen reading is kept, though the word has two.
    EXPECT_EQ(Build({line}).GetHostText().GetParams(0).wordVariants->GetVariantCount(), 1);

    const auto recognition = Tsl::MakeObject<CRecognitionParams>();
    recognition->savesWordVariants = true;
    recognition->wordVariantCount = 2;
    block.Properties().recognitionParams = recognition;
    const TextLayout::IRecognizedText& hostText = Build({line}).GetHostText();
    const TextLayout::CRecognizedCharParams& first = hostText.GetParams(0);
    EXPECT_EQ(first.charVariants->GetVariants()[first.charVariantIndex].code, u'c');
    EXPECT_EQ(first.wordVariants->GetCharacterVariants(1, 0), first.charVariants.Get());
    // The a has no source of variants, and letter 3 is the line break, which belongs to no word.
    EXPECT_FALSE(hostText.GetParams(1).charVariants);
    EXPECT_FALSE(hostText.GetParams(3).wordVariants);
}

// Letters 1 to 3, "ffi", get the same rectangle. The first of them is marked too, not just those
// that repeat it.
TEST_F(TextBuilder, MarksTheLettersOfALigature)
{
    CWord word = Word(u"office", {100, 100});
    word.chars[2].rect = word.chars[3].rect = word.chars[1].rect;
    const CPreOutText& text = Build({Line({word})});
    EXPECT_THAT(IndexesWith(text.GetLine(0).Letters(), LetterFlag::SharedRect), ElementsAre(1, 2, 3));
    EXPECT_TRUE(text.GetHostText().GetParams(3).flags.Has(CharFlag::SharedRect));
}

// The capital reaches down to 200, so lines with baselines 100, 150 and 200 stand beside it, while
// the one at 250 starts below it.
TEST_F(TextBuilder, ADropCapitalMarksTheLinesBesideIt)
{
    const CRect capital(100, 72, 190, 200);
    CPreOutText& text = Build({Line({EdgeLetter(u'O', capital), Word(u"nce", {200, 100})}), Line(u"upon a", {200, 150}),
                               Line(u"time", {200, 200}), Line(u"there was", {200, 250})});

    EXPECT_THAT(IndexesWith(text.Lines(), LineFlag::LeadingEdgeLetters), ElementsAre(0, 1, 2));
    EXPECT_EQ(text.LineAt(2).GetEdgeRect(), capital);
    const IPreOutLine& first = text.GetLine(0);
    // The capital widens its line to the left, to 100, but its height does not count: 79 is 100 -
    // 21, from "nce". Nor does its bottom at 200 move the baseline.
    EXPECT_EQ(first.ImageRect(), CRect(100, 79, 260, 100));
    EXPECT_EQ(first.GetBaseline(), 100);
}

// The letter starts at x = 200. "clear" ends exactly there, 100 + 5 * 20, and is marked; "too
// long" reaches 260 and is not.
TEST_F(TextBuilder, EdgeLettersAtTheEndOfALineMarkTheLinesThatStayClearOfThem)
{
    const CPreOutText& text = Build({Line({Word(u"end", {100, 100}), EdgeLetter(u'O', {200, 72, 290, 200})}),
                                     Line(u"clear", {100, 150}), Line(u"too long", {100, 200})});
    EXPECT_THAT(IndexesWith(text.Lines(), LineFlag::TrailingEdgeLetters), ElementsAre(0, 1));
}

TEST_F(TextBuilder, ATurnedOrMirroredBlockGivesTheSameUprightModel)
{
    const auto build = [this]() -> const IPreOutText& {
        // Each call adds the inset anew, so the one from the previous orientation has to go first.
        block.GetInsets().DeleteAll();
        AddInset({440, 130, 500, 150}, {Line(u"now", {440, 150})});
        return Build({Line({EdgeLetter(u'O', {100, 72, 190, 150}), Word(u"nce", {200, 100})}),
                      Line(u"upon a time", {200, 150}), CLine(), Line(u"in 1984", {100, 200})});
    };
    const std::string upright = DescribeUpright(build());

    for (const Rotation rotation :
         {Rotation::None, Rotation::Clockwise, Rotation::CounterClockwise, Rotation::HalfTurn}) {
        for (const bool isMirrored : {false, true}) {
            block.Properties().orientation = {.rotation = rotation, .isMirrored = isMirrored};
            const IPreOutText& text = build();
            EXPECT_EQ(DescribeUpright(text), upright) << static_cast<int>(rotation) << ' ' << isMirrored;
            // Image rectangles do change with the orientation, so they are checked against the
            // conversion of the upright one.
            EXPECT_EQ(text.ImageRect(), ToImage(text.TextRect()));
        }
    }
}

// The line is placed with the fixture's block, whose orientation is the one Line converts with,
// not that of the cell's content.
TEST_F(TextBuilder, ACellBelongsToItsTableAndAlwaysHasABackground)
{
    const auto content = Tsl::MakeObject<Host::CTextBlock>(CRect(), Host::RecognizedLines{Line(u"cell", {520, 160})});
    const Host::CTableBlock& table = page->AddTable({100, 500, 900}, {100, 200}, {{{1, 0, 2, 1}, content}});
    const CTextModels built(page);

    EXPECT_EQ(built[0].GetBackgroundColor(), Image::NoColor);
    const IPreOutText& cell = *built.Texts().back();
    EXPECT_THAT(LinesOf(cell), ElementsAre("cell"));
    EXPECT_EQ(cell.GetIdentity(), table.GetId());
    // This is the region of the whole table; the cell's own column runs only from 500 to 900.
    EXPECT_EQ(cell.GetRegion().GetBoundingRect(), CRect(100, 100, 900, 200));
    EXPECT_EQ(cell.GetHostTableCell()->GetGridRect(), CRect(1, 0, 2, 1));
    EXPECT_EQ(cell.GetBackgroundColor(), content->GetBackgroundColor());
}

// The page is made here because the fixture's block covers its whole page and would overlap both
// texts.
TEST(BlockOverlap, CountsSharedAreaButNeitherTouchingBlocksNorSeparators)
{
    const auto page = Tsl::MakeObject<Host::CPage>(Tsl::CSize(2000, 3000), 300);
    page->AddText({100, 100, 500, 500});
    page->AddText({500, 100, 900, 500});
    page->AddSeparator({0, 300}, {1000, 300}, 3);
    // One pixel is shared with the second text, 899 to 900 by 499 to 500. The separator crosses
    // both texts and does not count, nor does the edge they have in common at x = 500.
    page->AddPicture({899, 499, 1200, 800});

    const CTextModels models(page);
    EXPECT_FALSE(TextBlockIntersectsOtherBlocks(models[0]));
    EXPECT_TRUE(TextBlockIntersectsOtherBlocks(models[1]));
}

} // namespace
} // namespace Lumora
