/*
 * Frees a font choice and finds its strongest candidate in one forward scan, where the strict
 * comparison keeps the earlier of equal sums.
 */
#include "fonts/detection/FSFontChoice.h"

namespace Lumora {

void CFSFontChoice::Delete(CFSFontChoice* choice)
{
    delete choice;
}

CFSFontVariant* FindCandidateWithMostVotes(const CFSFontChoice& choice)
{
    CFSFontVariant* best = nullptr;
    for (CFSFontVariant* candidate : choice.candidates) {
        if (best == nullptr || candidate->GetVoteSum() > best->GetVoteSum()) {
            best = candidate;
        }
    }
    return best;
}

} // namespace Lumora
