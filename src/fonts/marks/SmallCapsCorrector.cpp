#include "fonts/marks/SmallCapsCorrector.h"

#include "glotta/Unicode.h"
#include "tessil/UnicodeSet.h"
#include "textmodel/IPreOutText.h"

#include <algorithm>

namespace Lumora {

namespace {

bool IsTrueSmallCapital(const IPreOutLetter& letter)
{
    return letter.Has(LetterFlag::SmallCapital) && Glotta::LettersSets::LowercaseLetters().Has(letter.GetChar());
}

} // namespace

void CSmallCapsCorrector::CorrectWords(IPreOutText& text)
{
    for (IPreOutLine& line : text.Lines()) {
        if (std::ranges::any_of(line.Letters(), IsTrueSmallCapital)) {
            continue;
        }
        for (IPreOutLetter& letter : line.Letters()) {
            letter.ClearFlags(LetterFlag::SmallCapital);
        }
    }
}

} // namespace Lumora
