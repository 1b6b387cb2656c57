/*
 * Applies long chains of random edits to a text and checks after each one that the model and its
 * host text still agree. Edit picks the operation, EditLine changes a line, and merging or
 * appending brings in another text that was itself edited first. ExpectConsistent then walks the
 * paragraphs and lines and has two helpers check the words and the host characters. Random choices
 * come from one generator that is seeded anew for each run, and every rectangle made here gets a
 * place not used before.
 */
#include "tests/src/textmodel/HandMadeText.h"

#include <random>
#include <set>

namespace Lumora {
namespace {

void ExpectWordsCoverLetters(const IPreOutLine& line)
{
    int position = 0;
    for (const IPreOutWord& word : line.Words()) {
        ASSERT_EQ(&word.GetLine(), &line);
        ASSERT_EQ(word.GetFirstLetterIndex(), position);
        // The texts use only small letters, blanks, tabs and objects, so a word is ordinary
        // exactly when it begins with a small letter.
        ASSERT_EQ(word.IsOrdinary(),
                  word.GetFirstLetter().GetChar() >= u'a' && word.GetFirstLetter().GetChar() <= u'z');
        position = word.GetEndLetterIndex();
    }
    // The words end one letter short, because the break belongs to none.
    ASSERT_EQ(position, line.GetLetterCount() - 1);
    ASSERT_EQ(line.GetLastLetter().GetChar(), LineFeedChar);
}

// No two visible letters have the same rectangle, so it tells whose character an index names.
void ExpectOwnHostCharacters(const IPreOutLine& line, int lineIndex)
{
    const TextLayout::IRecognizedText& hostText = line.GetText().GetHostText();
    std::set<int> taken;
    for (const IPreOutLetter& letter : line.Letters()) {
        const int index = letter.GetHostIndex();
        // Blanks, tabs and objects may lack a host character, for instance after an insertion next
        // to a letter without one. A small letter comes with its own and must not lose it.
        if (index == NoHostIndex) {
            ASSERT_FALSE(letter.GetChar() >= u'a' && letter.GetChar() <= u'z');
            continue;
        }
        // Two letters must not name the same host character. The reverse is not checked: deleting
        // with Keep leaves host characters that no letter names.
        ASSERT_TRUE(taken.insert(index).second);
        ASSERT_EQ(hostText.FindLine(index), lineIndex);
        ASSERT_EQ(hostText.GetParams(index).rect, letter.ImageRect());
        // For an object the host holds a tab or a space instead, so the characters differ there.
        if (letter.GetChar() != ObjectReplacementChar) {
            ASSERT_EQ(hostText.GetChar(index), letter.GetChar());
        }
    }
}

void ExpectConsistent(const IPreOutText& text)
{
    ASSERT_EQ(text.GetHostText().GetLineCount(), text.GetLineCount());
    int lineIndex = 0;
    // The line index runs on across paragraphs, which shows that they follow each other without
    // gaps or overlaps.
    for (const IPreOutParagraph& paragraph : text.Paragraphs()) {
        ASSERT_EQ(paragraph.GetFirstLineIndex(), lineIndex);
        for (const IPreOutLine& line : paragraph.Lines()) {
            ASSERT_EQ(&line.GetText(), &text);
            ExpectWordsCoverLetters(line);
            ExpectOwnHostCharacters(line, lineIndex++);
        }
    }
    ASSERT_EQ(lineIndex, text.GetLineCount());
}

class RandomEdits : public CHandMadeTextTest {
protected:
    std::mt19937 random;

    // Some of its lines run from right to left.
    CPreOutText& MakeRandomText()
    {
        // The space is there twice, so it is drawn twice as often as any one letter.
        constexpr std::u16string_view Alphabet = u"abcdefgh  \t";
        std::vector<std::u16string> lines(1 + Below(2));
        for (std::u16string& line : lines) {
            for (int count = 1 + Below(8); count > 0; --count) {
                line += Alphabet[Below(Alphabet.size())];
            }
        }
        CPreOutText& text = MakeText(lines, NextFreePlace());
        for (int index = 0; index < text.GetLineCount(); ++index) {
            if (Below(2) == 0) {
                ReverseLine(text, index);
            }
        }
        return text;
    }

    void Edit(CPreOutText& text)
    {
        const int lineIndex = Below(text.GetLineCount());
        // Seven of ten edits change a single line; the other three merge, append or insert a line.
        switch (Below(10)) {
        case 0:
            return MergeInto(text, lineIndex);
        case 1:
            return text.Append(MakeEditedText());
        case 2:
            text.InsertEmptyLine(Below(text.GetLineCount() + 1), static_cast<EmptyLinePlace>(Below(2)), 0);
            return;
        default:
            return EditLine(text.LineAt(lineIndex));
        }
    }

private:
    int placeCount = 0;

    int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
    // The step is two line pitches because a random text has at most two lines, so no two places
    // overlap. The counter is not reset with the seed.
    Tsl::CPoint NextFreePlace() { return {100, 100 + ++placeCount * 2 * LinePitch}; }
    Tsl::CRect NextFreeRect() { return Tsl::CRect::FromSize({CellWidth, CellHeight}, NextFreePlace()); }

    CPreOutText& MakeEditedText()
    {
        CPreOutText& text = MakeRandomText();
        EditLine(text.LineAt(Below(text.GetLineCount())));
        return text;
    }

    void MergeInto(CPreOutText& text, int lineIndex)
    {
        const CPreOutText& source = MakeEditedText();
        const IPreOutLine& other = source.GetLine(Below(source.GetLineCount()));
        // The edit may have deleted the only letter of the line, which leaves nothing to merge.
        if (!other.HasNoWords()) {
            text.MergeLine(lineIndex, other, static_cast<LineSide>(Below(2)));
        }
    }

    void EditLine(CPreOutLine& line)
    {
        // The position may be that of the break, which is in no word. Only inserting is possible
        // there.
        const int position = Below(line.GetLetterCount());
        const int wordIndex = line.FindWordOfLetter(position);
        const bool isBreak = wordIndex == Tsl::NotFound;
        const int offset = isBreak ? 0 : position - line.GetWord(wordIndex).GetFirstLetterIndex();
        const IPreOutLetter& letter = line.GetLetter(position);
        const bool hasHostChar = letter.GetHostIndex() != NoHostIndex;

        const int choice = Below(4);
        // A split needs a letter on both sides. At the start of a word or at the break an object
        // is inserted instead, since it may not go inside a word.
        if (choice == 0 && offset > 0) {
            line.SplitWord(wordIndex, offset);
        } else if (choice == 0) {
            line.InsertObject({}, NextFreeRect(), position);
        } else if (choice == 1 && !isBreak) {
            // Without a host character there is nothing to delete in the host, so Keep is the only
            // choice. Otherwise three of four deletions remove it too.
            line.DeleteLetter(position, hasHostChar && Below(4) > 0 ? HostChar::Delete : HostChar::Keep);
        } else if (choice == 2 && !isBreak && hasHostChar && line.GetWord(wordIndex).IsSpaceOrTab()) {
            // On a cell 10 wide this cuts out the middle 4 and leaves 3 on each side. A narrower
            // space may be refused, which is a valid outcome, so the result is not looked at.
            line.SplitSpaceLetter(wordIndex, letter.TextRect().Inflated(-3, 0));
        } else {
            // Choices that do not fit the position also end here, since a tab can go anywhere,
            // even into a word.
            line.InsertTab(position, NextFreeRect(), {}, static_cast<TabLetter>(Below(2)));
        }
    }
};

TEST_F(RandomEdits, WordsCoverTheLettersAndEveryLetterKeepsItsHostCharacter)
{
    for (int seed = 0; seed < 200; ++seed) {
        random.seed(seed);
        CPreOutText& text = MakeRandomText();
        for (int step = 0; step < 40; ++step) {
            // The trace names the seed and step of a failure, as the checks run after each of the
            // 40 edits of all 200 seeds.
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            Edit(text);
            // A fatal failure only leaves the helper it occurs in. This wrapper ends the test too,
            // so that later steps do not edit a broken text.
            ASSERT_NO_FATAL_FAILURE(ExpectConsistent(text));
        }
    }
}

} // namespace
} // namespace Lumora
