#pragma once

#include "fonts/detection/FSFontVariant.h"
#include "pagemodel/results/FSFormattings.h"
#include "tessil/PointerArray.h"
#include "tessil/Rational.h"

namespace Lumora {

/// What the font detection decides for one font-style cluster during one pass over the normal or the PDF fonts:
/// the candidate fonts with their votes, the chosen family and the formatting size (the x-height, in 1/100 pt).
/// The cluster owns it for that pass only; the candidates' fonts belong to the fonts manager.
class CFSFontChoice {
public:
    /// That the cluster's text is set in a fixed-pitch face; from 0 to 1.
    Tsl::rational monospaceProbability;
    Tsl::CPointerArray<CFSFontVariant> candidates;
    /// The name, class, CJK style (as the second value) and horizontal scale of the chosen face, with the family size.
    CFSFontFamilyInfo family;
    int formattingSize = 0;
    /// The size step has handled the cluster.
    bool sizeDecided = false;

    /// The deleter of the cluster's owner of its choice.
    static void Delete(CFSFontChoice* choice);
};

/// The candidate whose votes add up to the most, the earlier one on ties; null without candidates.
CFSFontVariant* FindCandidateWithMostVotes(const CFSFontChoice& choice);

} // namespace Lumora
