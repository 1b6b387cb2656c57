// The edits of a line that bring in the words of another line.

#include "textmodel/objects/PreOutLine.h"

#include "hostapi/textlayout/RecognizedText.h"
#include "textmodel/objects/PreOutText.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

namespace {

// Gaps are found in the upright frame, the only one in which what follows lies to the right.
Tsl::CRect GapBetweenWords(const Tsl::CRect& left, const Tsl::CRect& right)
{
    // The gap takes the mean height of its neighbours: tops of 10 and 14 and bottoms of 30 and 34
    // give 12..32.
    return {left.right, (left.top + right.top) / 2, right.left, (left.bottom + right.bottom) / 2};
}

Tsl::CRect GapBetweenLines(const Tsl::CRect& left, const Tsl::CRect& right)
{
    return {left.right, left.top, right.left, right.bottom};
}

// The line of the host text that ends with this line's break.
TextLayout::CRecognizedTextLine HostLineOf(const IPreOutLine& line)
{
    const TextLayout::IRecognizedText& hostText = line.GetText().GetHostText();
    return hostText.GetLine(hostText.FindLine(line.GetLastLetter().GetHostIndex()));
}

// Tells the text about the letters' characters, which stand one after another in its host text.
void MakeRoomForHostChars(CPreOutText& text, CElementRange<const IPreOutLetter> letters)
{
    const auto hasHostChar = [](const IPreOutLetter& letter) { return letter.GetHostIndex() != NoHostIndex; };
    const auto first = std::ranges::find_if(letters, hasHostChar);
    if (first != letters.end()) {
        // Only letters with a host character count: host indexes 20, 21, none and 22 shift
        // everything from 20 on by 3.
        text.ShiftHostIndices(first->GetHostIndex(),
                              static_cast<int>(std::count_if(first, letters.end(), hasHostChar)));
    }
}

} // namespace

CInsertedWords CPreOutLine::InsertWordsOfLine(const CPreOutLine& source, int wordIndex)
{
    TSL_ASSERT(HasText() && !source.HasText());
    TSL_ASSERT(0 <= wordIndex && wordIndex <= words.Size());
    if (source.HasNoWords()) {
        return {wordIndex, 0};
    }

    const bool hasWordsBehind = wordIndex < words.Size();
    // The shift has to come before the copies. They arrive with their final host indexes, and a
    // later shift would move them a second time.
    MakeRoomForHostChars(*text, source.LettersOfWords());
    InsertWordCopies(source, wordIndex, 0);

    // Each added space pushes the following word one further. Three words inserted at index 2 give
    // 5, then 6 after the space in front of them and 7 after the one behind.
    CInsertedWords result{wordIndex + source.GetWordCount(), 0};
    const auto partFromPreviousWord = [&](int index) {
        // The start is set before the space goes in. The insertion then moves it by one, so the
        // space ends the previous fragment and the new one opens with its word.
        AddFragmentStart(WordStart(index));
        if (InsertSpaceBetweenWords(WordStart(index))) {
            ++result.nextWordIndex;
            ++result.addedSpaceCount;
        }
    };
    if (wordIndex > 0) {
        partFromPreviousWord(wordIndex);
    }
    if (hasWordsBehind) {
        partFromPreviousWord(result.nextWordIndex);
    }
    return result;
}

// Takes over the other line's words and host characters, but not its break. The other line must
// belong to a different text, and it is only read. Unlike InsertWordsOfLine, this copies the host
// characters itself and recalculates the line's measures at the end.
void CPreOutLine::MergeLine(const IPreOutLine& other, LineSide side)
{
    TSL_ASSERT(&other.GetText() != &Owner() && !other.HasNoWords());
    const TextLayout::CRecognizedTextLine source = HostLineOf(other);
    const bool isAtStart = side == LineSide::Start;
    const int ownWordCount = words.Size();

    if (ownWordCount > 0) {
        // The other line's text rectangle is in the frame of its own text, so its image rectangle
        // is converted into this one's.
        const Tsl::CRect otherRect = ImageToText().ConvertBox(other.ImageRect());
        if (isAtStart) {
            InsertSpaceLetter(0, GapBetweenLines(otherRect, textRect));
        } else {
            // The last letter is the line's break, so the space goes in front of it.
            InsertSpaceLetter(letters.Size() - 1, GapBetweenLines(textRect, otherRect));
        }
    }

    // The place is taken after the space has been inserted: at the start the copies go in front of
    // that space, at the end between it and the break.
    const int hostStart = HostIndexForMerge(side);
    const int charCountWithoutBreak = source.length - 1;
    text->CopyHostChars(other.GetText().GetHostText(), source.start, charCountWithoutBreak, hostStart);
    // The offset turns host indexes of the other text into this one's. With a source line at 30
    // copied to 100, a letter at 35 gets 105.
    InsertWordCopies(other, isAtStart ? 0 : words.Size(), hostStart - source.start);

    if (ownWordCount > 0) {
        // The space is the word right behind the part that now comes first, so that part's word
        // count is its index.
        ClearMarksAtSeam(isAtStart ? other.GetWordCount() : ownWordCount);
    } else if (isAtStart) {
        GetLastWord().GetLastLetter().ClearFlags(LetterFlag::ContinuesOnNextLine);
    }
    GetFirstWord().SetFlags(WordFlag::FirstInLine);
    GetLastWord().SetFlags(WordFlag::LastInLine);

    CalcBaselineFromWords();
    CalcRects(ImageToText());
    // This comes after CalcRects, because without a measured word it uses the height of the new
    // text rectangle.
    CalcXHeight();
}

bool CPreOutLine::InsertSpaceBetweenWords(int position)
{
    const IPreOutWord& left = GetWord(FindWordOfLetter(position - 1));
    // The position must not be 0, and the letters on both sides of it must belong to words.
    // Nothing is added where the left word forbids a space or one of the letters is whitespace
    // already.
    if (left.Has(WordFlag::NoSpaceAfter) || IsWhitespace(GetLetter(position - 1).GetChar()) ||
        IsWhitespace(GetLetter(position).GetChar())) {
        return false;
    }
    const IPreOutWord& right = GetWord(FindWordOfLetter(position));
    InsertSpaceLetter(position, GapBetweenWords(left.TextRect(), right.TextRect()));
    return true;
}

// The host text holds the characters of the copies already, at the source's host indexes plus the offset.
void CPreOutLine::InsertWordCopies(const IPreOutLine& source, int wordIndex, int hostIndexOffset)
{
    const int position = WordStart(wordIndex);
    const auto sourceLetters = source.LettersOfWords();
    // The letters go in first, so that the word copies made below refer to letters that are in
    // place.
    letters.InsertSpaceAt(position, sourceLetters.Size());
    for (int index = 0; index < sourceLetters.Size(); ++index) {
        letters[position + index] = sourceLetters[index].Clone(*this);
        if (const int hostIndex = sourceLetters[index].GetHostIndex(); hostIndex != NoHostIndex) {
            LetterAt(position + index).SetHostIndex(hostIndex + hostIndexOffset);
        }
    }

    MoveFragmentStarts(position, sourceLetters.Size());
    MoveWords(wordIndex, sourceLetters.Size());
    for (const IPreOutWord& word : source.Words()) {
        // Source words that start at letters 0 and 4 land at 10 and 14 when the position is 10.
        // Raising the index each time keeps them in order.
        words.InsertAt(
            Tsl::MakeObject<CPreOutWord>(*this, word, position + word.GetFirstLetterIndex(), word.GetLetterCount()),
            wordIndex++);
    }
}

int CPreOutLine::HostIndexForMerge(LineSide side) const
{
    const int hostIndex = (side == LineSide::Start ? GetFirstLetter() : GetLastLetter()).GetHostIndex();
    // A line may start with a tab or an object that has no host character.
    return hostIndex != NoHostIndex ? hostIndex : HostLineOf(*this).start;
}

// The words on both sides of the space no longer end and start a line.
void CPreOutLine::ClearMarksAtSeam(int spaceWordIndex)
{
    IPreOutWord& before = GetWord(spaceWordIndex - 1);
    before.ClearFlags(WordFlag::NoSpaceAfter | WordFlag::LastInLine | WordFlag::EndsWithHyphenMark);
    before.GetLastLetter().ClearFlags(LetterFlag::ContinuesOnNextLine);
    GetWord(spaceWordIndex + 1).ClearFlags(WordFlag::FirstInLine);
}

// Where no word has a baseline, the line keeps its own.
void CPreOutLine::CalcBaselineFromWords()
{
    std::int64_t baselineSum = 0;
    int wordCount = 0;
    std::int64_t distanceSum = 0;
    int letterCount = 0;
    for (const IPreOutWord& word : Words()) {
        if (word.GetBaseline() == NoBaseline) {
            continue;
        }
        baselineSum += word.GetBaseline();
        ++wordCount;
        // Only ordinary words add to the spread, while other words with a baseline still count
        // towards the mean.
        if (word.IsOrdinary()) {
            for (const IPreOutLetter& letter : word.Letters()) {
                distanceSum += std::abs(word.GetBaseline() - letter.GetBaseline());
            }
            letterCount += word.GetLetterCount();
        }
    }
    if (wordCount > 0) {
        // Here words weigh the same whatever their length: baselines of 100 and 104 give 102.
        // Letters that lie 0, 1, 1 and 2 off their words' baselines give a spread of 1.
        SetBaseline(RoundDiv(baselineSum, wordCount), letterCount > 0 ? RoundDiv(distanceSum, letterCount) : 0);
    }
}

} // namespace Lumora
