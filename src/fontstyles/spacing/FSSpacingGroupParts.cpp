/*
 * Walks the run indexes of one group, finds each run in the borrowed span and hands the letters of
 * its text range to the visitor, all under part 0.
 */
#include "fontstyles/spacing/FSSpacingGroupParts.h"

#include "fontstyles/merge/FSClusterPairParts.h"
#include "fontstyles/spacing/FSSpacingGroup.h"
#include "pagemodel/results/FSTextRanges.h"
#include "tessil/Errors.h"

namespace Lumora {

void CFSSpacingGroupParts::ForEachBox(int part, const CBoxVisitor& visit) const
{
    TSL_ASSERT(part == 0);
    for (const int index : group.runs) {
        const CFSSpacingRun& run = runs[index];
        ForEachLetterBox(CFSTextRange{run.begin, run.end, run.line}, visit);
    }
}

} // namespace Lumora
