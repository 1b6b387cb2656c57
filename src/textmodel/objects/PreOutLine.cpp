/*
 * Builds a line and measures it. Letters are appended first and CreateWord then groups the latest
 * of them, so words stay in letter order, which the binary search in FindWordOfLetter relies on.
 * Fragment starts are kept beside them as sorted letter indexes, with the fragment at letter 0
 * implied. CalcRects has to run before CalcXHeight, which may fall back on the text rectangle.
 */
#include "textmodel/objects/PreOutLine.h"

#include "textmodel/objects/PreOutText.h"
#include "util/NumberTools.h"

#include <algorithm>

namespace Lumora {

Tsl::CRect WidenByEdgeLetters(const Tsl::CRect& body, const Tsl::CRect& edge, const CCoordsConverter& imageToText)
{
    const Tsl::CRect all = body | edge;
    if (body.IsEmpty()) {
        return all;
    }
    // After a quarter turn the line runs down the image, so edge letters may then stretch only its
    // top and bottom. For a body of 10..90 across and 20..40 down and an edge of 0..8 by 10..40,
    // an unturned line gets 0..90 by 20..40.
    return imageToText.IsQuarterTurn() ? Tsl::CRect(body.left, all.top, body.right, all.bottom)
                                       : Tsl::CRect(all.left, body.top, all.right, body.bottom);
}

CPreOutText& CPreOutLine::GetText()
{
    return static_cast<CPreOutText&>(Owner());
}

const CPreOutText& CPreOutLine::GetText() const
{
    return static_cast<const CPreOutText&>(Owner());
}

CPreOutLetter& CPreOutLine::AddNewLetter()
{
    letters.Add(Tsl::MakeObject<CPreOutLetter>(*this));
    return LetterAt(letters.Size() - 1);
}

void CPreOutLine::AddLetter(Tsl::CPtr<IPreOutLetter> letter)
{
    TSL_ASSERT(Tsl::CheckCast<CPreOutLetter>(*letter).BelongsTo(*this));
    letters.Add(std::move(letter));
}

IPreOutWord& CPreOutLine::CreateWord(const CCoordsConverter& imageToText, int letterCount)
{
    // The word takes the last letterCount letters, which must begin right where the previous word
    // ends.
    const int firstLetter = letters.Size() - letterCount;
    TSL_ASSERT(firstLetter == WordStart(words.Size()));
    return *words.AddNew(Tsl::MakeObject<CPreOutWord>(*this, imageToText, firstLetter, letterCount));
}

void CPreOutLine::Reserve(int letterCount, int wordCount)
{
    letters.Grow(letterCount);
    words.Grow(wordCount);
}

void CPreOutLine::StartFragment()
{
    AddFragmentStart(letters.Size());
}

void CPreOutLine::SetEdgeLetters(LineFlags edgeFlags, const Tsl::CRect& rect)
{
    TSL_ASSERT(!edgeFlags.IsEmpty() && EdgeLettersAtEitherEnd.HasAll(edgeFlags));
    SetFlags(edgeFlags);
    edgeRect = rect;
}

void CPreOutLine::SetLettersBold(bool isBold)
{
    for (int index = 0; index < letters.Size() - 1; ++index) {
        LetterAt(index).SetBold(isBold);
    }
}

int CPreOutLine::FindWordOfLetter(int letterIndex) const
{
    const auto all = Words();
    const auto found = std::ranges::partition_point(
        all, [&](const IPreOutWord& word) { return word.GetEndLetterIndex() <= letterIndex; });
    // Past the last word, or in front of the word found, the letter belongs to no word.
    if (found == all.end() || found->GetFirstLetterIndex() > letterIndex) {
        return Tsl::NotFound;
    }
    return static_cast<int>(found - all.begin());
}

int CPreOutLine::GetFragmentStart(int letterIndex) const
{
    const int* next = std::ranges::upper_bound(fragmentStarts, letterIndex);
    // With starts 4 and 9, letter 3 gives 0, letters 4 to 8 give 4 and letter 12 gives 9.
    return next == fragmentStarts.begin() ? 0 : *(next - 1);
}

void CPreOutLine::CalcRects(const CCoordsConverter& imageToText)
{
    Tsl::CRect body;
    Tsl::CRect edge;
    for (const IPreOutLetter& letter : Letters()) {
        (letter.Has(LetterFlag::EdgeLetter) ? edge : body) |= letter.ImageRect();
    }

    imageRect = WidenByEdgeLetters(body, edge, imageToText);
    textRect = imageToText.ConvertBox(imageRect);
}

void CPreOutLine::SetBaseline(int newBaseline, int spread)
{
    baseline = newBaseline;
    baselineSpread = spread;
}

void CPreOutLine::CalcXHeight()
{
    std::int64_t sum = 0;
    int letterCount = 0;
    for (const IPreOutWord& word : Words()) {
        if (word.GetXHeight() != NoXHeight) {
            sum += std::int64_t{word.GetXHeight()} * word.GetLetterCount();
            letterCount += word.GetLetterCount();
        }
    }
    // Words weigh by their letters: a height of 20 over three letters and 24 over one give 84 / 4
    // = 21. With no measured word, the height of the text rectangle stands in.
    xHeight = letterCount > 0 ? RoundDiv(sum, letterCount) : textRect.Height();
}

const CCoordsConverter& CPreOutLine::ImageToText() const
{
    return GetText().GetImageToTextConverter();
}

void CPreOutLine::AddFragmentStart(int position)
{
    // Position 0 and a start that is already listed are skipped, which keeps the starts free of
    // duplicates.
    if (GetFragmentStart(position) != position) {
        const int* next = std::ranges::upper_bound(fragmentStarts, position);
        fragmentStarts.InsertAt(position, static_cast<int>(next - fragmentStarts.begin()));
    }
}

IPreOutText& CPreOutLine::Owner() const
{
    TSL_ASSERT(HasText());
    return *text;
}

} // namespace Lumora
