/*
 * Checks single letters: what a change of character, colour or rectangle does to the letter's
 * other data, what reaches the host text, and how a letter is judged as a check mark or a drop
 * capital. Letters mostly come from texts made by the fixture, and a few are built on a bare line
 * to show how a letter without a host character or a text behaves.
 */
#include "tests/src/textmodel/HandMadeText.h"

namespace Lumora {
namespace {

using PreOutLetter = CHandMadeTextTest;
using TextLayout::CRecognizedCharParams;
using Tsl::CRect;

constexpr CLetterBinding SmallLetter(CharacterClass::Lowercase, TopClass::OnLine, BottomClass::OnBaseline);

// The bottom edge stays, so the letter gets lower without leaving its baseline.
void SetHeight(IPreOutLetter& letter, int height)
{
    const CRect rect = letter.ImageRect();
    letter.SetImageRect({rect.left, rect.bottom - height, rect.right, rect.bottom}, {});
}

TEST_F(PreOutLetter, LosesItsBindingWithItsCharacter)
{
    IPreOutLetter& letter = MakeText({u"a"}).GetLine(0).GetFirstLetter();
    letter.SetBinding(SmallLetter);
    // Setting the same character again keeps the binding; only a different one resets it.
    letter.SetChar(u'a', u'a');
    EXPECT_EQ(letter.GetBinding(), SmallLetter);
    EXPECT_EQ(letter.SetChar(u'b', u'b'), u'a');
    EXPECT_EQ(letter.GetBinding(), CLetterBinding());
}

TEST_F(PreOutLetter, AReplacementIsShapedBetweenItsNeighboursAndStaysInTheModel)
{
    constexpr char16_t Beh = u'\u0628';
    CPreOutText& text = MakeText({u"???"});
    const auto letters = text.GetLine(0).GetFirstWord().Letters();
    // The order decides the shapes. The middle letter is replaced while both neighbours are still
    // question marks and so stays isolated. The outer two then find a joining letter beside them,
    // and their replacement does not reshape the middle one.
    for (const int index : {1, 0, 2}) {
        letters[index].ReplaceChar(Beh);
    }
    EXPECT_EQ(letters[0].GetShapedChar(), u'\uFE91'); // initial
    EXPECT_EQ(letters[1].GetShapedChar(), u'\uFE8F'); // isolated, as it was when it was replaced
    EXPECT_EQ(letters[2].GetShapedChar(), u'\uFE90'); // final
    EXPECT_TRUE(letters[0].IsCorrected());
    EXPECT_EQ(HostCharsOf(text), u"???\n");
}

TEST_F(PreOutLetter, WritesToItsOwnHostCharacterIfItHasOne)
{
    CPreOutText& text = MakeText({u"a b"});
    CPreOutLine& line = text.LineAt(0);
    line.GetLetter(1).ModifyHostCharParams([](CRecognizedCharParams& params) {
        params.fontSize = 240;
        params.font = {.inkArea = 70, .binding = SmallLetter.Code()};
    });
    // The write replaces both characters and marks the host character as inserted. It keeps the
    // font size and the binding but drops the ink area of 70, which described the old shape.
    line.GetLetter(1).SetCharAndWriteToHost(TabChar, u'_');

    EXPECT_EQ(HostCharsOf(text), u"a\tb\n");
    const CRecognizedCharParams& params = text.GetHostText().GetParams(1);
    EXPECT_EQ(params.shapedChar, u'_');
    EXPECT_EQ(params.fontSize, 240);
    EXPECT_EQ(params.font, TextLayout::CRecognizedFontRecord{.binding = SmallLetter.Code()});
    EXPECT_TRUE(params.flags.Has(TextLayout::RecognizedCharFlag::Inserted));
    // The last letter is the line break, whose host character may not be overwritten.
    EXPECT_THROW(line.GetLastLetter().SetCharAndWriteToHost(u'x', u'x'), Tsl::CInternalError);

    // A letter made directly has no host character: changes meant for the host are skipped without
    // calling the function, but reading one is an error.
    CPreOutLetter unbound(line);
    unbound.ModifyHostCharParams([](CRecognizedCharParams&) { ADD_FAILURE(); });
    unbound.SetCharAndWriteToHost(u'x', u'x');
    EXPECT_EQ(HostCharsOf(text), u"a\tb\n");
    EXPECT_THROW(unbound.GetHostChar(), Tsl::CInternalError);
}

TEST_F(PreOutLetter, AGuessDoesNotReplaceASureColour)
{
    IPreOutLetter& letter = MakeText({u"a"}).GetLine(0).GetFirstLetter();
    letter.SetColor(Image::WhiteColor, ColorCertainty::Sure);
    letter.SetColor(Image::BlackColor, ColorCertainty::Guessed);
    EXPECT_EQ(letter.GetColor(), Image::WhiteColor);
    letter.SetColor(Image::BlackColor, ColorCertainty::Sure);
    EXPECT_EQ(letter.GetColor(), Image::BlackColor);
}

TEST_F(PreOutLetter, AnEmptyRectangleClearsBothFramesOfATurnedText)
{
    const CPreOutText& text = MakeEmptyText({}, {.rotation = DocumentProcessing::Rotation::Clockwise});
    EXPECT_EQ(text.GetUprightImageSize(), Tsl::CSize(3000, 4000));

    CPreOutLine line;
    IPreOutLetter& letter = line.AddNewLetter();
    // The turned frame is 3000 wide. A text x becomes 3000 - x as image y, so 2950 to 2980 gives
    // 20 to 50, and the text y of 10 to 30 becomes the image x.
    letter.SetTextRect({2950, 10, 2980, 30}, text.GetTextToImageConverter());
    EXPECT_EQ(letter.ImageRect(), CRect(10, 20, 30, 50));
    // Zero width is enough to count as empty, though the height is still 30. Both rectangles are
    // reset, not just the one that was set.
    letter.SetImageRect({10, 20, 10, 50}, text.GetImageToTextConverter());
    EXPECT_EQ(letter.ImageRect(), CRect());
    EXPECT_EQ(letter.TextRect(), CRect());
}

TEST_F(PreOutLetter, ACheckMarkIsALowCrossWithoutOtherLettersOrACorrectedOne)
{
    const auto isCheckMark = [&](const char16_t* word, int height, LetterFlags flags = {}) {
        IPreOutLetter& letter = MakeText({word}).GetLine(0).GetFirstLetter();
        SetHeight(letter, height);
        letter.SetFlags(flags);
        return letter.IsCheckMarkLike();
    };
    // A cross of height 10 passes and one of 11 fails. Another letter in the word rules it out, a
    // bracket does not. For a corrected cross neither height nor neighbours matter, but the
    // character must still be a cross.
    EXPECT_TRUE(isCheckMark(u"x", 10));
    EXPECT_TRUE(isCheckMark(u"\u0425]", 10));
    EXPECT_TRUE(isCheckMark(u"Xa", 20, LetterFlag::Corrected));
    EXPECT_FALSE(isCheckMark(u"x", 11));
    EXPECT_FALSE(isCheckMark(u"xa", 10));
    EXPECT_FALSE(isCheckMark(u"v", 10, LetterFlag::Corrected));
}

TEST_F(PreOutLetter, ADropCapCandidateIsALargeCapitalThatOpensAParagraph)
{
    CPreOutText& text = MakeText({u"AB", u"Cd", u"ef"});
    // The second paragraph begins at "ef". So B fails for not being first in its line, C for not
    // being in the first line of its paragraph, and e for being small.
    text.SplitParagraph(0, 2, {});
    EXPECT_TRUE(text.GetLine(0).GetLetter(0).IsDropCapCandidate());
    EXPECT_FALSE(text.GetLine(0).GetLetter(1).IsDropCapCandidate());
    EXPECT_FALSE(text.GetLine(1).GetLetter(0).IsDropCapCandidate());
    EXPECT_FALSE(text.GetLine(2).GetLetter(0).IsDropCapCandidate());

    // A has just the size needed at the default x-height, so one unit more disqualifies it.
    // CalcXHeight carries the word's new value to the line.
    text.GetLine(0).GetFirstWord().SetXHeight(XHeight + 1);
    text.GetLine(0).CalcXHeight();
    EXPECT_FALSE(text.GetLine(0).GetLetter(0).IsDropCapCandidate());
}

} // namespace
} // namespace Lumora
