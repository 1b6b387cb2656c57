/*
 * Keeps the character, place and appearance of one letter, and answers questions about it with the
 * help of the line that holds it. The line supplies the x-height, the neighbouring letters and the
 * way to the host's text. A change of character drops the binding to the reference lines, which
 * belonged to the old one. The character reaches the host's text only through the method that
 * writes it there, and only if the letter has a host index.
 */
#include "textmodel/objects/PreOutLetter.h"

#include "glotta/Languages.h"
#include "glotta/Unicode.h"
#include "hostapi/textlayout/RecognizedText.h"
#include "textmodel/letters/CharacterPredicates.h"
#include "textmodel/objects/PreOutLine.h"
#include "textmodel/objects/PreOutText.h"
#include "util/ArabicJoining.h"

#include <algorithm>

namespace Lumora {

namespace {

constexpr std::u16string_view DefaultLanguageName = u"English";

bool LooksLikeCross(char16_t character)
{
    static const Tsl::CUnicodeSet crosses = Glotta::Unicode::CreateSetFromNames("x X _х _Х");
    return crosses.Has(character);
}

// Digits and punctuation do not count against the word: "x-x" passes and "xa" fails. A word
// without characters passes.
bool HasNoLettersButCrosses(const DocumentProcessing::CWordVariant& word)
{
    return std::ranges::all_of(word.chars, [](const DocumentProcessing::CRecognizedChar& character) {
        return LooksLikeCross(character.code) || !IsLetter(character.code);
    });
}

bool OpensParagraph(const IPreOutLine& line)
{
    const auto paragraphs = line.GetText().Paragraphs();
    return std::ranges::any_of(paragraphs,
                               [&](const IPreOutParagraph& paragraph) { return &paragraph.GetLine(0) == &line; });
}

} // namespace

CPreOutLetter::CPreOutLetter(CPreOutLine& line)
    : line(&line), language(Glotta::Languages::English), languageName(DefaultLanguageName)
{
}

void CPreOutLetter::SetHostWord(const DocumentProcessing::CRecognizedWord* word, int index)
{
    TSL_ASSERT(word == nullptr ? index == NoCharacterIndex : word->FirstVariant().chars.IsValidIndex(index));
    hostWord = word;
    characterIndex = index;
}

void CPreOutLetter::SetHostIndex(int index)
{
    TSL_ASSERT(index >= NoHostIndex);
    hostIndex = index;
}

void CPreOutLetter::CopyLanguageFrom(const IPreOutLetter& other)
{
    language = other.GetLanguage();
    languageName = other.GetLanguageName();
}

Tsl::CPtr<IPreOutLetter> CPreOutLetter::Clone(IPreOutLine& newLine) const
{
    auto copy = Tsl::MakeObject<CPreOutLetter>(*this);
    // Otherwise the copy would go on reading the x-height, the neighbours and the host text of the
    // old line.
    copy->line = &Tsl::CheckCast<CPreOutLine>(newLine);
    return copy;
}

char16_t CPreOutLetter::SetChar(char16_t newChar, char16_t newShapedChar)
{
    TSL_ASSERT(newChar != 0 && newShapedChar != 0);
    const char16_t previous = std::exchange(character, newChar);
    shapedChar = newShapedChar;
    // Replacing a by b drops the binding. Setting the first character, or the same one again with
    // another shape, keeps it.
    if (previous != 0 && previous != newChar) {
        binding = {};
    }
    return previous;
}

void CPreOutLetter::SetCharAndWriteToHost(char16_t newChar, char16_t newShapedChar)
{
    SetChar(newChar, newShapedChar);
    if (hostIndex != NoHostIndex) {
        line->GetText().ReplaceHostChar(newChar, newShapedChar, hostIndex);
    }
}

// Unlike SetChar, this drops the binding even when the character stays the same, and works out the
// shape from the neighbours. The host's text is not touched.
void CPreOutLetter::ReplaceChar(char16_t newChar)
{
    SetFlags(LetterFlag::Corrected);
    binding = {};
    character = newChar;
    UpdateShapedChar();
}

void CPreOutLetter::SetImageRect(const Tsl::CRect& rect, const CCoordsConverter& imageToText)
{
    imageRect = rect.IsEmpty() ? Tsl::CRect() : rect;
    textRect = imageToText.ConvertBox(rect);
}

void CPreOutLetter::SetTextRect(const Tsl::CRect& rect, const CCoordsConverter& textToImage)
{
    textRect = rect.IsEmpty() ? Tsl::CRect() : rect;
    imageRect = textToImage.ConvertBox(rect);
}

bool CPreOutLetter::IsAboveXHeight() const
{
    // With a baseline of 100 and an x-height of 20, the bottom must be at 80 or higher up.
    return line->GetXHeight() != NoXHeight && textRect.bottom <= baseline - line->GetXHeight();
}

bool CPreOutLetter::IsCheckMarkLike() const
{
    if (!LooksLikeCross(shapedChar)) {
        return false;
    }
    if (IsCorrected()) {
        return true;
    }
    // For an x-height of 16, a height of 14 passes and 15 does not. Multiplying both sides avoids
    // the rounding of a division.
    const bool isLowerThanSmallLetter = 8 * textRect.Height() <= 7 * line->GetXHeight();
    return isLowerThanSmallLetter && (!hostWord || HasNoLettersButCrosses(hostWord->FirstVariant()));
}

bool CPreOutLetter::IsDropCapCandidate() const
{
    // At an x-height of 30 the letter must be at least 50 high.
    const bool isLarge = 3 * textRect.Height() >= 5 * line->GetXHeight();
    // The first letter of the line is recognised by its place in the image, not by identity.
    return IsUppercaseOrTitlecase(character) && imageRect == line->GetFirstLetter().ImageRect() &&
           textRect.top <= line->TextRect().top && isLarge && OpensParagraph(*line);
}

void CPreOutLetter::SetColor(Image::CColor value, ColorCertainty certainty)
{
    // A guess does not replace a sure colour, while a sure one replaces either kind.
    if (certainty == ColorCertainty::Guessed && HasSureColor()) {
        return;
    }
    color = value;
    SetFlags(LetterFlag::SureColor, certainty == ColorCertainty::Sure);
}

// Two opposite flags are kept, so that a letter with neither counts as undecided.
void CPreOutLetter::SetBold(bool isBold)
{
    SetFlags(LetterFlag::Bold, isBold);
    SetFlags(LetterFlag::NotBold, !isBold);
}

// Needs a host word; GetThreshold and GetPdfRun test for one before they call this.
const DocumentProcessing::CRecognizedChar& CPreOutLetter::GetHostChar() const
{
    return hostWord->FirstVariant().chars[characterIndex];
}

int CPreOutLetter::GetThreshold() const
{
    return hostWord ? GetHostChar().strokes.threshold : DocumentProcessing::NoThreshold;
}

const DocumentProcessing::CPdfTextRun* CPreOutLetter::GetPdfRun() const
{
    return hostWord ? GetHostChar().pdfRun.Get() : nullptr;
}

// The letter must already be in its line. At either end of the line a space stands in for the
// neighbour.
void CPreOutLetter::UpdateShapedChar()
{
    const CElementRange<const IPreOutLetter> letters = line->Letters();
    const int index = letters.IndexOf(*this);
    TSL_ASSERT(index != Tsl::NotFound);
    const char16_t previous = index > 0 ? letters[index - 1].GetChar() : SpaceChar;
    const char16_t next = index + 1 < letters.Size() ? letters[index + 1].GetChar() : SpaceChar;
    shapedChar = ShapeCharacter(previous, character, next);
}

TextLayout::CRecognizedCharParams CPreOutLetter::ReadHostCharParams() const
{
    return line->GetText().GetHostText().GetParams(hostIndex);
}

void CPreOutLetter::WriteHostCharParams(const TextLayout::CRecognizedCharParams& params)
{
    line->GetText().GetHostText().SetParams(hostIndex, params);
}

} // namespace Lumora
