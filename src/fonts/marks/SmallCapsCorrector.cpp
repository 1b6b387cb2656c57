#include "fonts/marks/SmallCapsCorrector.h"

#include "tessil/UnicodeSet.h"
#include "textmodel/IPreOutText.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <algorithm>

namespace Lumora {

namespace {

bool IsTrueSmallCapital(const IPreOutLetter& letter)
{
    return letter.Has(LetterFlag::SmallCapital) && IsLowercase(letter.GetChar());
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
