/*
 * Implements a word as a window on the letters of its line: a first index and a count, with no
 * letters of its own. A word made from letters derives its kind, rectangles, baseline and tab
 * extent from them, while a word made from a model copies these. The setters for language and bold
 * write through to the letters of the line. Accessors for tabs and object records assert that the
 * word has such data.
 */
#include "textmodel/objects/PreOutWord.h"

#include "tessil/UnicodeSet.h"
#include "textmodel/CoordsConverter.h"
#include "textmodel/Traversal.h"
#include "textmodel/objects/PreOutLine.h"
#include "textmodel/objects/WordBaseline.h"

#include <algorithm>

namespace Lumora {

namespace {

// Tabs are tested before spaces, so a tab gets its own kind whatever IsSpace says of it.
WordKind KindOfChar(char16_t character)
{
    if (character == ObjectReplacementChar) {
        return WordKind::Object;
    }
    if (character == TabChar) {
        return WordKind::Tab;
    }
    return Tsl::IsSpace(character) ? WordKind::Space : WordKind::Ordinary;
}

// A tab, a space or an object must be a word of one letter; two spaces in a row need two words.
WordKind KindOfLetters(CElementRange<const IPreOutLetter> letters)
{
    if (letters.Size() == 1) {
        return KindOfChar(letters.First().GetChar());
    }
    for (const IPreOutLetter& letter : letters) {
        TSL_ASSERT(KindOfChar(letter.GetChar()) == WordKind::Ordinary);
    }
    return WordKind::Ordinary;
}

} // namespace

Tsl::CUnicodeString ToString(CElementRange<const IPreOutLetter> letters)
{
    Tsl::CUnicodeString result;
    result.Grow(letters.Size());
    for (const IPreOutLetter& letter : letters) {
        result += letter.GetChar();
    }
    return result;
}

// The order matters: the count must be set before the letters can be read, the kind before IsTab
// is asked, and the rectangles before the tab extent is taken from them.
CPreOutWord::CPreOutWord(CPreOutLine& line, const CCoordsConverter& imageToText, int firstLetter, int letterCount)
    : line(line), firstLetter(firstLetter)
{
    SetLetterCount(letterCount);
    attributes.kind = KindOfLetters(Letters());
    CalcRects(imageToText);
    SetFlags(WordFlag::EndsWithHyphenMark, GetLastLetter().GetChar() == HyphenationMarkChar);
    if (IsTab()) {
        InitTabExtent();
    }
}

// The geometry is the model's, even if these letters lie elsewhere, until CalcRects is called.
CPreOutWord::CPreOutWord(CPreOutLine& line, const IPreOutWord& model, int firstLetter, int letterCount)
    : line(line), firstLetter(firstLetter)
{
    SetLetterCount(letterCount);
    CopyFrom(model);
}

void CPreOutWord::SetLetterCount(int count)
{
    TSL_ASSERT(count >= 1);
    letterCount = count;
}

// The line and the letter range stay this word's own. The flags are stored outside the attributes
// and need a copy of their own.
void CPreOutWord::CopyFrom(const IPreOutWord& other)
{
    attributes = Tsl::CheckCast<const CPreOutWord>(other).attributes;
    ReplaceFlags(other.GetFlags());
}

// The first letter answers for the word, as its letters must agree.
bool CPreOutWord::IsInsetWord() const
{
    TSL_ASSERT(IsOrdinary());
    const bool isInset = GetFirstLetter().Has(LetterFlag::Inset);
    for (const IPreOutLetter& letter : Letters()) {
        TSL_ASSERT(letter.Has(LetterFlag::Inset) == isInset);
    }
    return isInset;
}

Tsl::CUnicodeString CPreOutWord::GetString() const
{
    return ToString(Letters());
}

// The positions count from the start of the word and the end is exclusive. An empty or reversed
// range gives false before anything is sliced.
bool CPreOutWord::HasCharInSetInRange(int from, int to, const Tsl::CUnicodeSet& set) const
{
    if (from >= to) {
        return false;
    }
    const auto letters = Letters().Slice(from, to);
    return std::ranges::any_of(letters, [&](const IPreOutLetter& letter) { return set.Has(letter.GetChar()); });
}

void CPreOutWord::SetLettersLanguageName(std::u16string_view name)
{
    // The name may be a view of one of these letters' own.
    const Tsl::CUnicodeString copy(name);
    for (IPreOutLetter& letter : Letters()) {
        letter.SetLanguageName(copy);
    }
}

void CPreOutWord::SetLettersBold(bool isBold)
{
    for (IPreOutLetter& letter : Letters()) {
        letter.SetBold(isBold);
    }
}

// Replaces a baseline set by hand, and leaves the extent of a tab as it was. The letters' own
// rectangles must be up to date first.
void CPreOutWord::CalcRects(const CCoordsConverter& imageToText)
{
    attributes.imageRect = UniteImageRects(Letters());
    attributes.textRect = imageToText.ConvertBox(attributes.imageRect);
    attributes.baseline = EstimateWordBaseline(Letters());
}

int CPreOutWord::GetTabStart() const
{
    TSL_ASSERT(IsTab());
    return attributes.tabStart;
}

int CPreOutWord::GetTabEnd() const
{
    TSL_ASSERT(IsTab());
    return attributes.tabEnd;
}

void CPreOutWord::SetTabExtent(int start, int end)
{
    TSL_ASSERT(IsTab());
    attributes.tabStart = start;
    attributes.tabEnd = end;
}

TextLayout::TabAlignment CPreOutWord::GetTabAlignment() const
{
    TSL_ASSERT(IsTab());
    return attributes.tabAlignment;
}

void CPreOutWord::SetTabAlignment(TextLayout::TabAlignment alignment)
{
    TSL_ASSERT(IsTab());
    attributes.tabAlignment = alignment;
}

// What counts is whether a record is present, not whether the kind is Object.
CWordObjectInfo& CPreOutWord::GetObjectRecord()
{
    TSL_ASSERT(HasObjectRecord());
    return *attributes.object;
}

const CWordObjectInfo& CPreOutWord::GetObjectRecord() const
{
    TSL_ASSERT(HasObjectRecord());
    return *attributes.object;
}

// The start is where reading enters the tab, so it may exceed the end: a tab from 100 to 160
// starts at 160 and ends at 100 in right-to-left text.
void CPreOutWord::InitTabExtent()
{
    const Tsl::CRect& rect = TextRect();
    if (GetFirstLetter().Has(LetterFlag::RightToLeft)) {
        SetTabExtent(rect.right, rect.left);
    } else {
        SetTabExtent(rect.left, rect.right);
    }
}

IPreOutLine& CPreOutWord::Owner() const
{
    return line;
}

// Sliced anew from the line at each call, so the indexes must be corrected when letters are added
// or removed before the word.
CElementRange<IPreOutLetter> CPreOutWord::LetterRange() const
{
    return line.Letters().Slice(firstLetter, firstLetter + letterCount);
}

} // namespace Lumora
