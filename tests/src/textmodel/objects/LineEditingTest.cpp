#include "tests/src/textmodel/HandMadeText.h"

#include "tests/support/TextModels.h"

namespace Lumora {
namespace {

using LineEditing = CHandMadeTextTest;
using testing::ElementsAre;
using TextLayout::TabLeader;
using Tsl::CRect;

constexpr CRect SomeRect(500, 100, 540, 120);

// A letter starts a fragment when its fragment start is its own index. Comparing the number of
// starts with GetFragmentCount also exposes a fragment that is left without letters.
std::vector<int> FragmentStartsOf(const IPreOutLine& line)
{
    std::vector<int> starts;
    for (int index = 0; index < line.GetLetterCount(); ++index) {
        if (line.GetFragmentStart(index) == index) {
            starts.push_back(index);
        }
    }
    EXPECT_EQ(line.GetFragmentCount(), std::ssize(starts));
    return starts;
}

TEST_F(LineEditing, ASplitMeasuresBothPartsAndHandsTheHyphenMarkToTheTail)
{
    IPreOutLine& line = MakeText({u"abcd\u00AC"}).GetLine(0);
    // The word has five letters, so a split at 5 would leave an empty tail.
    EXPECT_THROW(line.SplitWord(0, 5), Tsl::CInternalError);
    line.SplitWord(0, 2);
    EXPECT_THAT(WordsOf(line), ElementsAre("ab", "cd\u00AC"));
    EXPECT_EQ(line.GetWord(0).ImageRect(), CRect(100, 100, 120, 120));
    EXPECT_EQ(line.GetWord(1).ImageRect(), CRect(120, 100, 150, 120));
    EXPECT_FALSE(line.GetWord(0).Has(WordFlag::EndsWithHyphenMark));
    EXPECT_TRUE(line.EndsWithHyphenMark());
}

TEST_F(LineEditing, DeletingShrinksOrRemovesAWordAndMayKeepTheHostCharacter)
{
    CPreOutText& text = MakeText({u"abc d", u"e"});
    IPreOutLine& line = text.GetLine(0);
    // Keep takes c out of the line but leaves it in the host text. The next call hits the space,
    // which has moved down to index 2, and removes it from both. The host then reads "abcd", so d
    // has index 3 while index 2 belongs to no letter, and the second line moves from 6 to 5.
    line.DeleteLetter(2, HostChar::Keep);
    EXPECT_EQ(line.GetWord(0).ImageRect(), CRect(100, 100, 120, 120));
    line.DeleteLetter(2, HostChar::Delete);
    EXPECT_THAT(WordsOf(line), ElementsAre("ab", "d"));
    EXPECT_EQ(HostCharsOf(text), u"abcd\ne\n");
    EXPECT_THAT(HostIndicesOf(line), ElementsAre(0, 1, 3, 4));
    EXPECT_THAT(HostIndicesOf(text.GetLine(1)), ElementsAre(5, 6));
}

TEST_F(LineEditing, ATabCutsAWordAndShowsItsLeader)
{
    CPreOutText& text = MakeText({u"abcd"});
    IPreOutLine& line = text.GetLine(0);
    // The new tab takes its language from the letter in front of it, so letter 1 is the one to
    // mark.
    line.GetLetter(1).SetLanguage(Glotta::NoLanguage);
    const TextLayout::CRecognizedTab tab{.leader = TabLeader::MiddleDots, .stopPosition = 540};
    const IPreOutWord& word = line.InsertTab(2, SomeRect, tab);

    EXPECT_THAT(WordsOf(line), ElementsAre("ab", "\t", "cd"));
    EXPECT_EQ(word.GetTabEnd(), 540);
    // The letter shows the leader, while the host text holds a real tab character.
    EXPECT_EQ(word.GetFirstLetter().GetShapedChar(), u'.');
    EXPECT_EQ(word.GetFirstLetter().GetLanguage(), Glotta::NoLanguage);
    EXPECT_EQ(line.GetWord(2).GetXHeight(), XHeight);
    EXPECT_EQ(HostCharsOf(text), u"ab\tcd\n");
    EXPECT_EQ(text.GetHostText().GetParams(2).tab, tab);
}

TEST_F(LineEditing, TheHostHoldsATabForAFieldAndASpaceForAPicture)
{
    constexpr DocumentProcessing::CBlockId Picture{{7}};
    CPreOutText& text = MakeText({u"x", u"ab"});
    IPreOutLine& line = text.GetLine(1);
    // Position 1 lies inside "ab", and an object does not cut a word as a tab does. It may go in
    // front of a word or, as at position 3 below, in front of the break.
    EXPECT_THROW(line.InsertObject(Picture, SomeRect, 1), Tsl::CInternalError);
    EXPECT_TRUE(line.InsertTab(0, SomeRect, {}, TabLetter::Object).IsObject());
    line.InsertObject(Picture, SomeRect, 3);

    EXPECT_THAT(WordsOf(line), ElementsAre("\uFFFC", "ab", "\uFFFC"));
    EXPECT_EQ(HostCharsOf(text), u"x\n\tab \n");
    EXPECT_EQ(line.GetLastWord().GetObjectRecord().blockId, Picture);
    EXPECT_EQ(line.ImageRect(), CRect(100, 100, 540, 150));
}

TEST_F(LineEditing, InARightToLeftLineOnlyTheLaterHostCharactersMove)
{
    CPreOutText& text = MakeText({u"abcd"});
    ReverseLine(text, 0);
    IPreOutLine& line = text.GetLine(0);
    // The reversed letters own host characters 3, 2, 1, 0 and the break 4. The tab goes between
    // the owners of 2 and 1 and takes index 2, so just the characters from 2 upwards move by one.
    line.InsertTab(2, SomeRect, {});
    EXPECT_THAT(HostIndicesOf(line), ElementsAre(4, 3, 2, 1, 0, 5));

    // The last letter and the break are no neighbours in the host text.
    line.InsertTab(5, SomeRect, {});
    EXPECT_THAT(HostIndicesOf(line), ElementsAre(4, 3, 2, 1, 0, NoHostIndex, 5));
    EXPECT_EQ(HostCharsOf(text), u"ab\tcd\n");
}

TEST_F(LineEditing, ASpaceIsCutOnlyWhenBothHalvesKeepAWidth)
{
    CPreOutText& text = MakeText({u"a b"});
    CPreOutLine& line = text.LineAt(0);
    // The space spans 110 to 120, and the rectangle is the part to cut out of it. Starting at 110
    // or ending at 120 leaves one half without width. Only the horizontal edges count: both halves
    // keep the height 100 to 120, although the rectangle reaches from 90 to 130.
    EXPECT_FALSE(line.SplitSpaceLetter(1, {110, 90, 119, 130}));
    EXPECT_FALSE(line.SplitSpaceLetter(1, {111, 90, 120, 130}));
    EXPECT_TRUE(line.SplitSpaceLetter(1, {111, 90, 119, 130}));

    EXPECT_EQ(HostCharsOf(text), u"a  b\n");
    EXPECT_THAT(HostIndicesOf(line), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(line.GetWord(1).ImageRect(), CRect(110, 100, 111, 120));
    EXPECT_EQ(line.GetWord(2).ImageRect(), CRect(119, 100, 120, 120));
    EXPECT_EQ(text.GetHostText().GetParams(1).rect, CRect(110, 100, 111, 120));
}

TEST_F(LineEditing, InsertedWordsBecomeAFragmentWithSpacesWhereThereAreNone)
{
    CPreOutText& text = MakeText({u"ab cd", u"e"});
    CPreOutLine& line = text.LineAt(0);

    // WriteWords gets a character position, here 3, and InsertWordsOfLine a word index, here 2.
    // There is already a space on the left, so one is added on the right, and the returned index 4
    // is that of "cd".
    CInsertedWords result = line.InsertWordsOfLine(*WriteWords(text, u"WXYZ", {300, 100}, 3), 2);
    EXPECT_EQ(result.nextWordIndex, 4);
    EXPECT_EQ(result.addedSpaceCount, 1);
    EXPECT_EQ(HostCharsOf(text), u"ab WXYZ cd\ne\n");

    result = line.InsertWordsOfLine(*WriteWords(text, u"Q", {400, 100}, 10), 5);
    EXPECT_EQ(result.nextWordIndex, 7);
    // The added space fills the gap from the right edge of "cd" to the left edge of Q.
    EXPECT_EQ(line.GetWord(5).ImageRect(), CRect(150, 100, 400, 120));

    line.GetLastWord().SetFlags(WordFlag::NoSpaceAfter);
    EXPECT_EQ(line.InsertWordsOfLine(*WriteWords(text, u"R", {410, 100}, 12), 7).addedSpaceCount, 0);

    EXPECT_EQ(line.GetString(), u"ab WXYZ cd QR\n");
    EXPECT_EQ(HostCharsOf(text), u"ab WXYZ cd QR\ne\n");
    // An added space belongs to the fragment in front of it: the one at 7 goes with WXYZ, the one
    // at 10 with "cd".
    EXPECT_THAT(FragmentStartsOf(line), ElementsAre(0, 3, 8, 11, 12));
    EXPECT_THAT(HostIndicesOf(line), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(HostIndicesOf(text.GetLine(1)), ElementsAre(14, 15));
}

TEST_F(LineEditing, AMergeAtTheEndJoinsMarksGeometryAndRegion)
{
    CPreOutText& text = MakeText({u"ab\u00AC", u"z"});
    IPreOutLine& line = text.GetLine(0);
    // This flag, like the hyphen and last-in-line flags of the word, holds only at the end of a
    // line, so the merge has to clear it. The mark itself stays in the text.
    line.GetLetter(2).SetFlags(LetterFlag::ContinuesOnNextLine);
    const IPreOutLine& other = MakeText({u"y", u"c\td"}, {200, 73}).GetLine(1);
    text.MergeLine(0, other, LineSide::End);

    EXPECT_THAT(WordsOf(line), ElementsAre("ab\u00AC", " ", "c", "\t", "d"));
    EXPECT_EQ(HostCharsOf(text), u"ab\u00AC c\td\nz\n");
    EXPECT_THAT(HostIndicesOf(line), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(HostIndicesOf(text.GetLine(1)), ElementsAre(8, 9));

    EXPECT_EQ(line.GetWord(0).GetFlags(), WordFlag::FirstInLine);
    EXPECT_EQ(line.GetWord(2).GetFlags(), WordFlags());
    EXPECT_EQ(line.GetWord(4).GetFlags(), WordFlag::LastInLine);
    EXPECT_FALSE(line.GetLetter(2).Has(LetterFlag::ContinuesOnNextLine));

    // The space spans the gap between the lines, 130 to 200, and the height of both, 100 to 103 at
    // the top and 120 to 123 at the bottom.
    EXPECT_EQ(line.GetWord(1).ImageRect(), CRect(130, 100, 200, 123));
    EXPECT_EQ(line.GetBaseline(), 122);
    EXPECT_EQ(text.ImageRect(), CRect(100, 100, 230, 150));
    EXPECT_TRUE(text.GetRegion().Contains(CRect(100, 103, 230, 123)));
}

TEST_F(LineEditing, AMergeAtTheStartMovesTheFragments)
{
    CPreOutText& text = MakeText({u"ab "});
    CPreOutLine& line = text.LineAt(0);
    // "cd" starts a fragment at 3. The merge puts "1." and a space in front, three letters, which
    // moves that start to 6.
    line.InsertWordsOfLine(*WriteWords(text, u"cd", {130, 100}, 3), 2);
    text.MergeLine(0, MakeText({u"1."}, {50, 100}).GetLine(0), LineSide::Start);

    EXPECT_EQ(HostCharsOf(text), u"1. ab cd\n");
    EXPECT_THAT(FragmentStartsOf(line), ElementsAre(0, 6));
}

TEST_F(LineEditing, AFragmentGoesWithItsLastLetter)
{
    CPreOutText& text = MakeText({u"cd"});
    CPreOutLine& line = text.LineAt(0);
    line.InsertWordsOfLine(*WriteWords(text, u"a ", {50, 100}, 0), 0);
    EXPECT_THAT(FragmentStartsOf(line), ElementsAre(0, 2));

    line.DeleteLetter(0, HostChar::Delete);
    line.DeleteLetter(0, HostChar::Delete);
    EXPECT_THAT(FragmentStartsOf(line), ElementsAre(0));
}

TEST_F(LineEditing, NextToALetterWithoutAHostCharacterTheHostTextStaysInOrder)
{
    CPreOutText& text = MakeText({u"ab"});
    CPreOutLine& line = text.LineAt(0);
    // The host keeps b at index 1, between a at 0 and the break at 2. A tab put there could stand
    // before or after b, so it gets no host character, and neither does the second tab, whose
    // right neighbour has none.
    line.DeleteLetter(1, HostChar::Keep);
    line.InsertTab(1, SomeRect, {});
    line.InsertTab(1, SomeRect, {});
    EXPECT_THAT(HostIndicesOf(line), ElementsAre(0, NoHostIndex, NoHostIndex, 2));

    line.DeleteLetter(0, HostChar::Delete);
    // The separating space also meets a letter without a host character and gets none itself, so
    // the host reads "1.b" with no space.
    text.MergeLine(0, MakeText({u"1."}, {50, 100}).GetLine(0), LineSide::Start);
    EXPECT_EQ(HostCharsOf(text), u"1.b\n");
    EXPECT_THAT(HostIndicesOf(line), ElementsAre(0, 1, NoHostIndex, NoHostIndex, NoHostIndex, 3));
}

TEST_F(LineEditing, AMergeTakesEntryFieldsAndKeepsTheBaselineWhenNoWordHasOne)
{
    CPreOutText& text = MakeText({u""});
    text.GetLine(0).InsertTab(0, SomeRect, {}, TabLetter::Object);
    IPreOutLine& other = MakeText({u"___"}, {600, 200}).GetLine(0);
    // The field is turned into an object by hand and loses its baseline. The inserted tab object
    // has none either, so the line keeps its own 120 and does not take one from the line at 200.
    IPreOutWord& field = other.GetFirstWord();
    field.SetKind(WordKind::Object);
    field.SetBaseline(NoBaseline);
    field.SetObjectRecord(CWordObjectInfo{.kind = WordObjectKind::EntryField, .width = 30});
    field.GetFirstLetter().SetChar(ObjectReplacementChar, TabChar);

    text.MergeLine(0, other, LineSide::End);
    EXPECT_THAT(WordsOf(text.GetLine(0)), ElementsAre("\uFFFC", " ", "\uFFFC__"));
    EXPECT_EQ(text.GetLine(0).GetLastWord().GetObjectRecord().width, 30);
    EXPECT_EQ(text.GetLine(0).GetBaseline(), 120);
}

} // namespace
} // namespace Lumora
