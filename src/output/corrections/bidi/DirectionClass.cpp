/*
 * Classes a stretch of characters by its letters, and brings in punctuation when both directions
 * occur. GetDirectionClass settles the plain cases from the counts. Only a mixed stretch is
 * scored: an overwhelming majority of letters and the placing of the punctuation add up to one
 * signed sum, and at zero the simple majority decides.
 */
#include "output/corrections/bidi/DirectionClass.h"

#include "glotta/Languages.h"
#include "textmodel/IPreOutLetter.h"

namespace Lumora {

namespace {

constexpr int OverwhelmingRatio = 10;
constexpr int OverwhelmingScore = 25;
constexpr int ArabicPunctuationScore = 10;
constexpr int LeftmostPunctuationScore = 10;
constexpr int AttachedPunctuationScore = 5;

struct CDirectionCounts {
    int leftToRight = 0;
    int rightToLeft = 0;
    int arabicDigits = 0;
};

bool IsRightToLeftSpace(const CBidiChar& character)
{
    if (character.category != BidiCategory::WS) {
        return false;
    }
    const Glotta::LanguageId language = character.letter->GetLanguage();
    return language == Glotta::Languages::Hebrew || language == Glotta::Languages::Arabic;
}

CDirectionCounts CountDirections(std::span<const CBidiChar> chars)
{
    using enum BidiCategory;
    CDirectionCounts counts;
    for (const CBidiChar& character : chars) {
        if (character.category == L) {
            ++counts.leftToRight;
        } else if (character.category == R || character.category == AL || IsRightToLeftSpace(character)) {
            ++counts.rightToLeft;
        } else if (character.category == AN) {
            ++counts.arabicDigits;
        }
    }
    return counts;
}

bool IsBlankAt(std::span<const CBidiChar> chars, int index)
{
    // Only the upper end is checked, so the caller must not pass an index below 0. A break counts
    // as a blank, but the end of the span does not.
    return index < std::ssize(chars) &&
           (chars[index].category == BidiCategory::WS || chars[index].category == BidiCategory::B);
}

// Positive for right to left. Punctuation clings to the end of a word, so the side that it stands on tells.
int ScorePunctuation(std::span<const CBidiChar> chars, int index)
{
    static const Tsl::CUnicodeSet arabicPunctuation =
        Glotta::Unicode::CreateSetFromNames("arabic_comma arabic_semicolon arabic_question_mark");
    static const Tsl::CUnicodeSet latinPunctuation = Glotta::Unicode::CreateSetFromNames(". , ! : ;");

    const char16_t character = chars[index].letter->GetChar();
    if (arabicPunctuation.Has(character)) {
        return ArabicPunctuationScore;
    }
    if (!latinPunctuation.Has(character)) {
        return 0;
    }
    // This is the start of the span, not of every line: after a break, a mark has a blank on its
    // left and scores 5 at most.
    if (index == 0) {
        return LeftmostPunctuationScore;
    }
    const bool hasBlankOnLeft = IsBlankAt(chars, index - 1);
    if (hasBlankOnLeft == IsBlankAt(chars, index + 1)) {
        return 0;
    }
    return hasBlankOnLeft ? AttachedPunctuationScore : -AttachedPunctuationScore;
}

bool IsMostlyRightToLeft(std::span<const CBidiChar> chars, const CDirectionCounts& counts)
{
    int score = 0;
    // 40 letters against 3 give 25, while 30 against 3 give nothing. Five marks at -5 bring that
    // 25 down to 0, and then the letter counts decide; a sixth makes the result left to right.
    if (counts.rightToLeft > OverwhelmingRatio * counts.leftToRight) {
        score = OverwhelmingScore;
    } else if (counts.leftToRight > OverwhelmingRatio * counts.rightToLeft) {
        score = -OverwhelmingScore;
    }
    for (int index = 0; index < std::ssize(chars); ++index) {
        score += ScorePunctuation(chars, index);
    }
    return score != 0 ? score > 0 : counts.rightToLeft > counts.leftToRight;
}

} // namespace

DirectionClass GetDirectionClass(std::span<const CBidiChar> chars)
{
    const CDirectionCounts counts = CountDirections(chars);
    // Arabic digits have a say only where there are no left-to-right letters. Beside Latin letters
    // alone they leave the line LeftToRight.
    if (counts.leftToRight == 0) {
        return counts.rightToLeft > 0 || counts.arabicDigits > 0 ? DirectionClass::RightToLeft : DirectionClass::None;
    }
    if (counts.rightToLeft == 0) {
        return DirectionClass::LeftToRight;
    }
    return IsMostlyRightToLeft(chars, counts) ? DirectionClass::MostlyRightToLeft : DirectionClass::MostlyLeftToRight;
}

} // namespace Lumora
