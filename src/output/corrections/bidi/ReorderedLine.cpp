/*
 * Builds a new line from records that are already in reading order, while the source line supplies
 * the words, flags and baseline. Letters are cloned one after another, and when the source word
 * changes, a word is made for the letters just added, so letters have to go in before their word.
 * The line is measured once everything is in.
 */
#include "output/corrections/bidi/ReorderedLine.h"

#include "output/corrections/bidi/TextLanguages.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/objects/PreOutLine.h"

namespace Lumora {

namespace {

Glotta::LanguageId ChooseLanguage(const CBidiChar& character, const CTextLanguages& languages)
{
    const Glotta::LanguageId own = character.letter->GetLanguage();
    const bool isRightToLeft = character.level == BidiLevel::RightToLeft;
    // Arabic numbers run from left to right, and are Arabic all the same.
    if (character.category == BidiCategory::AN || (IsLanguage(own) && IsRightToLeftLanguage(own) == isRightToLeft)) {
        return own;
    }
    return isRightToLeft ? languages.rightToLeft : languages.leftToRight;
}

void AddLetter(const CBidiChar& character, const CTextLanguages& languages, IPreOutLine& line)
{
    using Glotta::Unicode::GetMirroredPair;
    Tsl::CPtr<IPreOutLetter> letter = character.letter->Clone(line);
    const bool isRightToLeft = character.level == BidiLevel::RightToLeft;
    if (isRightToLeft) {
        // Brackets were recognised by their look: (BA) turned round reads )AB(, and the mirrored
        // pairs make it (AB).
        letter->SetChar(GetMirroredPair(letter->GetChar()), GetMirroredPair(letter->GetShapedChar()));
    }
    letter->SetFlags(LetterFlag::RightToLeft, isRightToLeft);

    // A break takes the language of the letter before it, which exists only if the line is not
    // empty.
    const bool endsLetters = IsLineBreak(letter->GetChar()) && line.GetLetterCount() > 0;
    letter->SetLanguage(endsLetters ? line.GetLastLetter().GetLanguage() : ChooseLanguage(character, languages));

    // The word of this letter is not created yet, so its start is asked for with the index after
    // the last word.
    const int wordStart = line.WordStart(line.GetWordCount());
    letter->SetFirstOfWord(line.GetLetterCount() == wordStart && letter->GetChar() != SpaceChar &&
                           letter->GetChar() != LineFeedChar);
    line.AddLetter(std::move(letter));
}

void AddWord(const IPreOutParagraph& paragraph, const IPreOutWord& source, int letterCount, IPreOutLine& line)
{
    const CCoordsConverter& imageToText = paragraph.GetText().GetImageToTextConverter();
    IPreOutWord& word = line.CreateWord(imageToText, letterCount);
    word.CopyFrom(source);
    // The tab extent below is read from these rectangles.
    word.CalcRects(imageToText);
    if (word.IsTab() && paragraph.IsRightToLeft()) {
        word.SetTabAlignment(TextLayout::TabAlignment::Start);
        word.SetTabExtent(word.TextRect().right, word.TextRect().left);
    }
}

} // namespace

Tsl::CPtr<IPreOutLine> BuildReorderedLine(const IPreOutParagraph& paragraph, const IPreOutLine& source,
                                          std::span<const CBidiChar> chars, const CTextLanguages& languages)
{
    const auto line = Tsl::MakeObject<CPreOutLine>();
    line->Reserve(source.GetLetterCount(), source.GetWordCount());
    for (int index = 0; index < std::ssize(chars);) {
        const int start = index;
        const int wordIndex = source.FindWordOfLetter(chars[start].letterIndex);
        // Source words 0 0 1 0 make three words, of 2, 1 and 1 letters. Letters that belong to no
        // word are added without one.
        do {
            AddLetter(chars[index++], languages, *line);
        } while (index < std::ssize(chars) && source.FindWordOfLetter(chars[index].letterIndex) == wordIndex);
        if (wordIndex != Tsl::NotFound) {
            AddWord(paragraph, source.GetWord(wordIndex), index - start, *line);
        }
    }

    line->CalcRects(paragraph.GetText().GetImageToTextConverter());
    line->CalcXHeight();
    line->SetBaseline(source.GetBaseline(), source.GetBaselineSpread());
    line->ReplaceFlags(source.GetFlags());
    return line;
}

} // namespace Lumora
