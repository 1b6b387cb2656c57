/*
 * Checks what words and lines derive from their letters: kind, marks, baseline, rectangles,
 * x-height and weight. Words get their data when they are created, while a line's rectangle and
 * x-height are brought up to date by CalcRects and CalcXHeight after its parts were changed. Both
 * suite names stand for the same fixture.
 */
#include "tests/src/textmodel/HandMadeText.h"

#include "host/objects/recognition/RecognizerOutput.h"

namespace Lumora {
namespace {

using PreOutWord = CHandMadeTextTest;
using PreOutLine = CHandMadeTextTest;
using Tsl::CRect;

struct CRecognizedLetter {
    char16_t code;
    CRect rect;
    int reportedBaseline = 0;
    BottomClass bottom = BottomClass::OnBaseline;
};

// Makes all letters into one word. Each letter has a host word of its own, so letters of one word
// can report different baselines.
int BaselineOf(std::initializer_list<CRecognizedLetter> letters)
{
    CPreOutLine line;
    for (const auto& [code, rect, reportedBaseline, bottom] : letters) {
        CPreOutLetter& letter = line.AddNewLetter();
        letter.SetChar(code, code);
        letter.SetImageRect(rect, {});
        letter.SetBinding({CharacterClass::None, TopClass::None, bottom});
        letter.SetHostWord(Host::MakeWord({.baseline = reportedBaseline, .chars = {{.code = code}}}).Get(), 0);
    }
    return line.CreateWord({}, line.GetLetterCount()).GetBaseline();
}

TEST_F(PreOutWord, TakesItsKindAndItsMarksFromItsLetters)
{
    CPreOutLine& line = MakeText({u"\uFFFC a\tb\u00AC"}).LineAt(0);
    EXPECT_TRUE(line.GetWord(0).IsObject());
    EXPECT_TRUE(line.GetWord(1).IsSpace());
    EXPECT_EQ(line.GetWord(1).GetBaseline(), NoBaseline);
    EXPECT_TRUE(line.GetWord(2).IsOrdinary());
    EXPECT_THROW(line.GetWord(2).GetTabStart(), Tsl::CInternalError);
    EXPECT_EQ(line.GetWord(3).GetTabStart(), 130);
    EXPECT_TRUE(line.EndsWithHyphenMark());

    // A tab starts at its right edge, 140, when its letter runs right to left. The test builds a
    // new word over letter 3 to have the flag taken into account.
    line.GetLetter(3).SetFlags(LetterFlag::RightToLeft);
    EXPECT_EQ(CPreOutWord(line, CCoordsConverter(), 3, 1).GetTabStart(), 140);
    // Letters 2 and 3 are an a and a tab, which cannot share a word.
    EXPECT_THROW(CPreOutWord(line, CCoordsConverter(), 2, 2), Tsl::CInternalError);
}

TEST_F(PreOutWord, BelievesTheReportedBaselineUnlessCjkLettersPrevail)
{
    constexpr CRect Square(0, 60, 40, 100);
    constexpr CRect LowerSquare(40, 64, 80, 104);
    constexpr CRect Flat(40, 76, 80, 84);
    constexpr char16_t FullStop = u'\u3002';
    // The reported 100, 101 and 101 give 101, although the rectangles end at 100.
    EXPECT_EQ(BaselineOf({{u'a', Square, 100}, {u'b', Square, 101}, {u'c', Square, 101}}), 101);
    // With CJK letters the reported 90 is ignored and the rectangles decide: bottoms of 100 and
    // 104 give 102. The flat stroke below ends at 84 but lowers the result only to 99, not to the
    // mean of 92. A letter that is not on the baseline is left out.
    EXPECT_EQ(BaselineOf({{u'亮', Square, 90}, {u'亮', LowerSquare, 90}}), 102);
    EXPECT_EQ(BaselineOf({{u'亮', Square, 90}, {u'一', Flat, 90}}), 99);
    EXPECT_EQ(BaselineOf({{u'亮', Square, 90}, {u'亮', LowerSquare, 90, BottomClass::None}}), 100);
    // A tie goes to the CJK letters, two against one does not. An ideographic full stop does not
    // count as a CJK letter, so the reported value stands.
    EXPECT_EQ(BaselineOf({{u'亮', Square, 90}, {u'a', Square, 90}}), 100);
    EXPECT_EQ(BaselineOf({{u'亮', Square, 90}, {u'a', Square, 90}, {u'b', Square, 90}}), 90);
    EXPECT_EQ(BaselineOf({{FullStop, Square, 90}}), 90);
}

TEST_F(PreOutWord, ItsLettersMustAgreeOnBeingAnInset)
{
    IPreOutWord& word = MakeText({u"ab"}).GetLine(0).GetFirstWord();
    EXPECT_FALSE(word.IsInsetWord());
    word.GetLastLetter().SetFlags(LetterFlag::Inset);
    EXPECT_THROW(word.IsInsetWord(), Tsl::CInternalError);
    word.GetFirstLetter().SetFlags(LetterFlag::Inset);
    EXPECT_TRUE(word.IsInsetWord());
}

TEST_F(PreOutLine, EdgeLettersWidenItButGiveItsHeightOnlyWhenAlone)
{
    IPreOutLine& line = MakeText({u"Ab"}).GetLine(0);
    // The edge letter reaches from 70 to 170, but while b is an ordinary letter only the left edge
    // of 40 affects the line. Once both are edge letters their heights count.
    line.GetLetter(0).SetImageRect({40, 70, 90, 170}, {});
    line.GetLetter(0).SetFlags(LetterFlag::EdgeLetter);
    line.CalcRects({});
    EXPECT_EQ(line.ImageRect(), CRect(40, 100, 120, 120));

    line.GetLetter(1).SetFlags(LetterFlag::EdgeLetter);
    line.CalcRects({});
    EXPECT_EQ(line.ImageRect(), CRect(40, 70, 120, 170));
}

TEST_F(PreOutLine, WeighsTheXHeightsOfItsWordsByTheirLetters)
{
    IPreOutLine& line = MakeText({u"abc d"}).GetLine(0);
    for (IPreOutWord& word : line.Words()) {
        word.SetXHeight(NoXHeight);
    }
    line.CalcXHeight();
    // Without any x-height to go by, the line falls back on the height of its letters.
    EXPECT_EQ(line.GetXHeight(), CellHeight);

    line.GetFirstWord().SetXHeight(10);
    line.GetLastWord().SetXHeight(17);
    line.CalcXHeight();
    // Three letters at 10 and one at 17 make 47 / 4 = 11.75, rounded to 12. The space has no
    // x-height and is left out.
    EXPECT_EQ(line.GetXHeight(), 12);
}

TEST_F(PreOutLine, SettingTheWeightMarksEveryLetterButTheBreak)
{
    IPreOutLine& line = MakeText({u"ab"}).GetLine(0);
    line.GetLetter(0).SetFlags(LetterFlag::Bold);
    // Bold and NotBold exclude each other, so setting one has to clear the other.
    line.SetLettersBold(false);
    EXPECT_EQ(line.GetLetter(0).GetFlags(), LetterFlag::NotBold);
    EXPECT_EQ(line.GetLetter(1).GetFlags(), LetterFlag::NotBold);
    EXPECT_EQ(line.GetLastLetter().GetFlags(), LetterFlags());

    line.SetLettersBold(true);
    EXPECT_EQ(line.GetLetter(0).GetFlags(), LetterFlag::Bold);
    EXPECT_EQ(line.GetLastLetter().GetFlags(), LetterFlags());
}

TEST_F(PreOutLine, ANewWordMustStartWhereTheLastOneEnds)
{
    CPreOutLine line;
    line.AddNewLetter().SetChar(u'a', u'a');
    line.AddNewLetter().SetChar(u'b', u'b');
    // The count is taken from the end of the line. One letter would cover only b and leave a
    // without a word; two reach back to the start.
    EXPECT_THROW(line.CreateWord({}, 1), Tsl::CInternalError);
    EXPECT_EQ(line.CreateWord({}, 2).GetString(), u"ab");
}

} // namespace
} // namespace Lumora
