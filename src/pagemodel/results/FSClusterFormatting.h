#pragma once

#include "pagemodel/results/FSFormattings.h"
#include "pagemodel/results/FSTextRanges.h"
#include "tessil/PointerArray.h"

namespace Lumora {

/// Another formatting for some of the characters of a font-style cluster, such as a bold word among plain ones.
struct CFSFormattingVariant {
    CFSTextRanges ranges;
    CFSFormatting formatting;
};

/// The formatting that a font-style cluster receives: the formatting of most of its characters and those of parts
/// of them. It starts plain, with three families of unknown class and no name, and without variants.
struct CFSClusterFormatting {
    CFSFormatting formatting = MakeEmptyFormatting();
    Tsl::CPointerArray<CFSFormattingVariant> variants;

    static CFSFormatting MakeEmptyFormatting();
};

} // namespace Lumora
