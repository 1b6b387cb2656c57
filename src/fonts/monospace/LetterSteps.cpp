#include "fonts/monospace/LetterSteps.h"

#include "glotta/Unicode.h"
#include "pagemodel/results/FSLine.h"
#include "pagemodel/results/FSTextRanges.h"
#include "textmodel/letters/CharacterPredicates.h"

#include <cstdlib>

namespace Lumora {

int CenterDistance(const CFSSymbol& first, const CFSSymbol& second)
{
    const int firstCenter = (first.rect.left + first.rect.right) / 2;
    const int secondCenter = (second.rect.left + second.rect.right) / 2;
    return std::abs(secondCenter - firstCenter);
}

bool IsStepLetter(const CFSSymbol& symbol)
{
    return symbol.IsPlainlyRecognized() && IsLetterOrDigit(symbol.code) &&
           !Glotta::Unicode::GetDigits().Has(symbol.code);
}

CValueDistribution CollectLetterSteps(const CFSTextRanges& ranges, Tsl::CUnicodeSet* characters)
{
    CValueDistribution steps;
    for (const CFSTextRange& range : ranges) {
        const Tsl::CArray<CFSSymbol>& symbols = range.line->symbols;
        for (int index = range.begin + 1; index < range.end; ++index) {
            const CFSSymbol& previous = symbols[index - 1];
            const CFSSymbol& current = symbols[index];
            if (!IsStepLetter(previous) || !IsStepLetter(current)) {
                continue;
            }
            steps.AddUnsorted(CenterDistance(previous, current));
            if (characters != nullptr) {
                characters->Add(previous.shapedCode);
                characters->Add(current.shapedCode);
            }
        }
    }
    steps.Normalise();
    return steps;
}

} // namespace Lumora
