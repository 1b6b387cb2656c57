// The edits of a line that insert or delete single letters.

#include "textmodel/objects/PreOutLine.h"

#include "textmodel/objects/PreOutText.h"

#include <algorithm>
#include <cstdlib>

namespace Lumora {

using TextLayout::CRecognizedCharParams;
using TextLayout::TabLeader;

namespace {

// Gives the character that a tab shows: InsertTab stores it as the shaped character, while the
// letter's own character stays a tab or an object mark.
char16_t LeaderChar(TabLeader leader)
{
    switch (leader) {
    case TabLeader::None:
        return SpaceChar;
    case TabLeader::Dots:
    case TabLeader::MiddleDots:
        return u'.';
    case TabLeader::Hyphens:
        return u'-';
    case TabLeader::Underscores:
        return u'_';
    }
    TSL_FAIL();
}

} // namespace

void CPreOutLine::SplitWord(int wordIndex, int headLetterCount)
{
    CPreOutWord& head = WordAt(wordIndex);
    TSL_ASSERT(0 < headLetterCount && headLetterCount < head.GetLetterCount());

    // The tail is built while the head still has its full count, from which its length is taken. A
    // word at letter 10 with 7 letters, split after 3, gives a tail at 13 with 4.
    auto tail = Tsl::MakeObject<CPreOutWord>(*this, ImageToText(), head.GetFirstLetterIndex() + headLetterCount,
                                             head.GetLetterCount() - headLetterCount);
    // The hyphen mark describes the end of a word, so it passes from the head to the tail.
    tail->SetFlags(WordFlag::EndsWithHyphenMark, head.Has(WordFlag::EndsWithHyphenMark));
    head.ClearFlags(WordFlag::EndsWithHyphenMark);
    head.SetLetterCount(headLetterCount);
    head.CalcRects(ImageToText());
    words.InsertAt(std::move(tail), wordIndex + 1);
}

void CPreOutLine::DeleteLetter(int position, HostChar hostChar)
{
    TSL_ASSERT(HasText() && letters.IsValidIndex(position));
    // The host character goes first, while the position still leads to the letter that knows its
    // host index.
    if (hostChar == HostChar::Delete) {
        text->DeleteHostChar(LetterAt(position).GetHostIndex());
    }

    // The word is looked up before the letter goes, as long as the words' ranges still match the
    // letters.
    const int wordIndex = FindWordOfLetter(position);
    letters.DeleteAt(position);
    MoveFragmentStarts(position, -1);
    DropEmptyFragments();
    if (wordIndex == Tsl::NotFound) {
        return;
    }

    MoveWords(wordIndex + 1, -1);
    CPreOutWord& word = WordAt(wordIndex);
    // The last letter of a word takes the word with it, so that no word without letters remains.
    if (word.GetLetterCount() == 1) {
        words.DeleteAt(wordIndex);
        return;
    }
    word.SetLetterCount(word.GetLetterCount() - 1);
    if (word.GetFirstLetterIndex() < position) {
        word.CalcRects(ImageToText());
    }
}

IPreOutWord& CPreOutLine::InsertTab(int position, const Tsl::CRect& rect, const TextLayout::CRecognizedTab& tab,
                                    TabLetter kind)
{
    TSL_ASSERT(rect != Tsl::CRect() && rect.left <= rect.right);
    // The place is found before the insertion, while the position still names the letter that the
    // new one will precede.
    const int hostIndex = HostIndexBefore(position);
    const char16_t character = kind == TabLetter::Object ? ObjectReplacementChar : TabChar;
    const auto letter = MakeLetter(position, character, LeaderChar(tab.leader), rect);
    IPreOutWord& word = InsertLetterAsWord(position, letter);

    CRecognizedCharParams params = MakeHostParams(*letter, rect);
    params.tab = tab;
    // The host text gets a tab character even where the letter itself is an object mark.
    InsertHostCharFor(*letter, hostIndex, TabChar, params);
    return word;
}

void CPreOutLine::InsertObject(const DocumentProcessing::CBlockId& picture, const Tsl::CRect& rect, int position)
{
    const int wordIndex = FindWordOfLetter(position);
    // An object never cuts a word: the position has to be the first letter of a word or a letter
    // outside the words.
    TSL_ASSERT(wordIndex == Tsl::NotFound || WordStart(wordIndex) == position);

    const int hostIndex = HostIndexBefore(position);
    const auto letter = MakeLetter(position, ObjectReplacementChar, ObjectReplacementChar, rect);
    // The letter has no baseline of its own, but its host character still gets the line's from
    // MakeHostParams.
    letter->SetBaseline(NoBaseline);
    IPreOutWord& word = InsertLetterAsWord(position, letter);
    word.SetObjectRecord(CWordObjectInfo{.kind = WordObjectKind::Picture, .blockId = picture});
    CalcRects(ImageToText());

    CRecognizedCharParams params = MakeHostParams(*letter, rect);
    // The object mark stays in the model; the host text gets a plain space, in code and in shape.
    params.shapedChar = SpaceChar;
    InsertHostCharFor(*letter, hostIndex, SpaceChar, params);
}

bool CPreOutLine::SplitSpaceLetter(int wordIndex, const Tsl::CRect& gap)
{
    CPreOutWord& word = WordAt(wordIndex);
    TSL_ASSERT(word.IsSpaceOrTab() && word.GetLetterCount() == 1 && gap != Tsl::CRect());
    IPreOutLetter& left = word.GetFirstLetter();
    TSL_ASSERT(left.GetHostIndex() != NoHostIndex);
    // This is a copy, because SetTextRect below shortens the letter and the right half still needs
    // the old right edge.
    const Tsl::CRect whole = left.TextRect();
    // Both halves must keep some width. A space of 100..160 with a gap of 120..140 becomes
    // 100..120 and 140..160, while a gap that starts at 100 is refused.
    if (gap.left <= whole.left || gap.right >= whole.right) {
        return false;
    }

    const CCoordsConverter& textToImage = GetText().GetTextToImageConverter();
    left.SetTextRect({whole.left, whole.top, gap.left, whole.bottom}, textToImage);
    // The host character keeps a rectangle of its own, which has to follow the shortened letter.
    left.ModifyHostCharParams([&](CRecognizedCharParams& params) { params.rect = left.ImageRect(); });
    word.CalcRects(ImageToText());

    const int position = word.GetEndLetterIndex();
    const Tsl::CRect rightRect = textToImage.ConvertRect({gap.right, whole.top, whole.right, whole.bottom});
    const auto right = MakeLetter(position, left.GetChar(), left.GetShapedChar(), rightRect);
    InsertLetterAsWord(position, right);
    // The right half directly follows the left one in the host text as well.
    InsertHostCharFor(*right, left.GetHostIndex() + 1, right->GetChar(), MakeHostParams(*right, right->ImageRect()));
    return true;
}

void CPreOutLine::ShiftHostIndices(int from, int delta)
{
    for (int index = 0; index < letters.Size(); ++index) {
        CPreOutLetter& letter = LetterAt(index);
        // A letter without a host character keeps NoHostIndex, whatever the shift.
        if (letter.GetHostIndex() != NoHostIndex && letter.GetHostIndex() >= from) {
            letter.SetHostIndex(letter.GetHostIndex() + delta);
        }
    }
}

void CPreOutLine::InsertSpaceLetter(int position, const Tsl::CRect& uprightGap)
{
    int hostIndex = HostIndexBefore(position);
    // Where the neighbours are apart in the host text, the space goes directly in front of the
    // letter at the position. If that letter has no host character either, the space gets none.
    if (hostIndex == NoHostIndex) {
        hostIndex = LetterAt(position).GetHostIndex();
    }
    const Tsl::CRect rect = GetText().GetTextToImageConverter().ConvertBox(uprightGap);
    const auto letter = MakeLetter(position, SpaceChar, SpaceChar, rect);
    InsertLetterAsWord(position, letter);
    InsertHostCharFor(*letter, hostIndex, SpaceChar, MakeHostParams(*letter, rect));
}

void CPreOutLine::MoveWords(int firstWord, int letterOffset)
{
    for (int index = firstWord; index < words.Size(); ++index) {
        WordAt(index).MoveBy(letterOffset);
    }
}

void CPreOutLine::MoveFragmentStarts(int position, int letterOffset)
{
    for (int& start : fragmentStarts) {
        // A start at the position itself moves too, so a letter inserted there joins the end of
        // the fragment before it.
        if (start >= position) {
            start += letterOffset;
        }
    }
}

void CPreOutLine::DropEmptyFragments()
{
    // A start equal to the one before it, or a first start at 0, encloses no letters. Going
    // backwards keeps the indexes still to be visited valid after a deletion.
    for (int index = fragmentStarts.Size() - 1; index >= 0; --index) {
        if (fragmentStarts[index] == (index > 0 ? fragmentStarts[index - 1] : 0)) {
            fragmentStarts.DeleteAt(index);
        }
    }
}

// Unlike SplitWord, this leaves both parts with the geometry and the attributes of the whole.
void CPreOutLine::CutWord(int wordIndex, int position)
{
    CPreOutWord& head = WordAt(wordIndex);
    words.InsertAt(Tsl::MakeObject<CPreOutWord>(*this, head, position, head.GetEndLetterIndex() - position),
                   wordIndex + 1);
    // The copy behind the cut now holds the end of the word, and with it the hyphen mark.
    head.ClearFlags(WordFlag::EndsWithHyphenMark);
    head.SetLetterCount(position - head.GetFirstLetterIndex());
}

// The place in the host text between the letter at a position and the letter before it, whichever way they run there.
// NoHostIndex when the two are not neighbours in the host text.
int CPreOutLine::HostIndexBefore(int position) const
{
    const int current = GetLetter(position).GetHostIndex();
    if (current == NoHostIndex) {
        return NoHostIndex;
    }

    int previous = NoHostIndex;
    if (position > 0) {
        previous = GetLetter(position - 1).GetHostIndex();
    } else if (const int lineIndex = GetText().FindLine(*this); lineIndex > 0) {
        previous = GetText().GetLine(lineIndex - 1).GetLastLetter().GetHostIndex();
    }
    // Host indexes 41 and 42 give 42 in either order, since a character inserted at 42 lands
    // between them; 41 and 45 give NoHostIndex.
    return std::abs(previous - current) == 1 ? std::max(previous, current) : NoHostIndex;
}

// A letter on the line's baseline, in the language of the letter that it is going to follow.
Tsl::CPtr<CPreOutLetter> CPreOutLine::MakeLetter(int position, char16_t character, char16_t shapedChar,
                                                 const Tsl::CRect& rect)
{
    auto letter = Tsl::MakeObject<CPreOutLetter>(*this);
    letter->SetChar(character, shapedChar);
    // At position 0 there is no letter to follow, so the language comes from the letter that
    // stands there now.
    letter->CopyLanguageFrom(GetLetter(std::max(position - 1, 0)));
    letter->SetImageRect(rect, ImageToText());
    letter->SetBaseline(baseline);
    return letter;
}

// Puts the letter in as a word of its own, cutting the word it falls into. With a word over
// letters 5 to 8 and position 7, the head keeps 5 and 6, the new word gets 7, and the tail moves
// to 8 and 9.
IPreOutWord& CPreOutLine::InsertLetterAsWord(int position, Tsl::CPtr<CPreOutLetter> letter)
{
    int wordIndex = FindWordOfLetter(position);
    if (wordIndex == Tsl::NotFound) {
        // A letter outside the words has no word to go in front of, so the new word becomes the
        // last one.
        wordIndex = words.Size();
    } else if (WordStart(wordIndex) < position) {
        CutWord(wordIndex, position);
        ++wordIndex;
    }

    letters.InsertAt(std::move(letter), position);
    MoveFragmentStarts(position, 1);
    // The words behind move before the new word is added, whose start is already final and must
    // not shift.
    MoveWords(wordIndex, 1);
    words.InsertAt(Tsl::MakeObject<CPreOutWord>(*this, ImageToText(), position, 1), wordIndex);
    return WordAt(wordIndex);
}

// With NoHostIndex the letter stays without a host character.
void CPreOutLine::InsertHostCharFor(CPreOutLetter& letter, int hostIndex, char16_t code,
                                    const CRecognizedCharParams& params)
{
    if (hostIndex != NoHostIndex) {
        GetText().InsertHostChar(code, params, hostIndex);
        letter.SetHostIndex(hostIndex);
    }
}

CRecognizedCharParams CPreOutLine::MakeHostParams(const IPreOutLetter& letter, const Tsl::CRect& rect) const
{
    CRecognizedCharParams params;
    params.flags = TextLayout::RecognizedCharFlag::Inserted;
    params.shapedChar = letter.GetShapedChar();
    params.language = letter.GetLanguage();
    params.languageName = letter.GetLanguageName();
    params.rect = rect;
    params.baseline = baseline;
    return params;
}

} // namespace Lumora
