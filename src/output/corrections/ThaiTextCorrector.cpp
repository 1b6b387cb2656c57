/*
 * Walks each line from its end and puts a single vowel in place of a pair of Thai letters, joining
 * the rectangles of the two. One function recognises a pair and the other rewrites the line.
 */
#include "output/corrections/ThaiTextCorrector.h"

#include "glotta/Languages.h"
#include "textmodel/IPreOutText.h"

#include <optional>

namespace Lumora {

namespace {

constexpr char16_t SaraAa = u'\u0E32';
constexpr char16_t SaraAm = u'\u0E33';
constexpr char16_t SaraE = u'\u0E40';
constexpr char16_t SaraAe = u'\u0E41';
constexpr char16_t Nikhahit = u'\u0E4D';

std::optional<char16_t> FindSplitVowel(const IPreOutLetter& left, const IPreOutLetter& right)
{
    if (left.GetLanguage() != Glotta::Languages::Thai || right.GetLanguage() != Glotta::Languages::Thai) {
        return std::nullopt;
    }
    if (left.GetChar() == SaraE && right.GetChar() == SaraE) {
        return SaraAe;
    }
    if (left.GetChar() == Nikhahit && right.GetChar() == SaraAa) {
        return SaraAm;
    }
    return std::nullopt;
}

// The left letter takes in the right one, whose rectangle has to be read before the letter is
// deleted.
void MergeLetters(IPreOutLine& line, int index, char16_t merged)
{
    IPreOutLetter& left = line.GetLetter(index);
    const IPreOutLetter& right = line.GetLetter(index + 1);
    TSL_ASSERT(left.GetChar() == left.GetShapedChar() && right.GetChar() == right.GetShapedChar());
    left.SetChar(merged, merged);
    left.SetImageRect(left.ImageRect() | right.ImageRect(), line.GetText().GetImageToTextConverter());
    left.SetFlags(LetterFlag::SharedRect);
    line.DeleteLetter(index + 1, HostChar::Keep);
}

} // namespace

void CThaiTextCorrector::Correct(IPreOutText& text)
{
    for (IPreOutLine& line : text.Lines()) {
        // Going backwards, a deletion shifts only letters already visited. Of three SaraE the last
        // two merge, and the first then meets SaraAe and stays. Lines of fewer than two letters
        // skip the loop.
        for (int index = line.GetLetterCount() - 2; index >= 0; --index) {
            if (const auto vowel = FindSplitVowel(line.GetLetter(index), line.GetLetter(index + 1))) {
                MergeLetters(line, index, *vowel);
            }
        }
    }
}

} // namespace Lumora
