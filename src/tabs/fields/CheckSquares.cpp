/*
 * Picks out the words that are a single white square. The list is complete before the callers use
 * it, so words are converted only after the walk over the lines has ended. Both entry points
 * search the texts anew.
 */
#include "tabs/fields/CheckSquares.h"

#include "tessil/Rational.h"
#include "textmodel/CheckBox.h"
#include "textmodel/IPreOutText.h"

namespace Lumora {

namespace {

Tsl::CArray<IPreOutWord*> FindSquares(std::span<IPreOutText* const> texts)
{

    Tsl::CArray<IPreOutWord*> squares;
    for (IPreOutText* text : texts) {
        if (!text->GetImageToTextConverter().IsIdentity()) {
            continue;
        }
        for (IPreOutLine& line : text->Lines()) {
            for (IPreOutWord& word : line.Words()) {
                if (word.GetLetterCount() == 1 && word.GetFirstLetter().GetShapedChar() == WhiteSquareChar) {
                    squares.Add(&word);
                }
            }
        }
    }
    return squares;
}

} // namespace

bool HasSquareInsideLine(std::span<IPreOutText* const> texts)
{
    for (const IPreOutWord* square : FindSquares(texts)) {
        // Compared by address: the question is whether it is the same word, not an equal one.
        if (square != &square->GetLine().GetFirstWord()) {
            return true;
        }
    }
    return false;
}

void ConvertSquaresToCheckBoxes(std::span<IPreOutText* const> texts)
{
    constexpr Tsl::rational MinShareOfAscent(7, 10);
    for (IPreOutWord* square : FindSquares(texts)) {
        const IPreOutLine& line = square->GetLine();
        const int height = square->GetFirstLetter().ImageRect().Height();
        // In a line that rises 40 pixels above its baseline, a square of 28 is converted and one
        // of 27 is not.
        if (height >= MinShareOfAscent * (line.GetBaseline() - line.ImageRect().top)) {
            TurnIntoCheckBox(*square);
        }
    }
}

} // namespace Lumora
