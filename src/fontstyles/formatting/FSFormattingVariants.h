#pragma once

#include "pagemodel/results/FSClusterFormatting.h"
#include "tessil/PointerArray.h"

namespace Lumora {

class CFSFontsManager;
class CFSCluster;

/// The formattings of the parts of a cluster's text: its own formatting, and the variants that parts of it have.
class CFSFormattingVariants {
public:
    /// Enters a copy of a variant, whose ranges leave the variants already listed; those left empty go. A variant
    /// without ranges changes nothing.
    static void AddVariant(Tsl::CPointerArray<CFSFormattingVariant>& list, const CFSFormattingVariant& variant);
    /// Replaces the parts by the ranges split by the formatting that holds for each: the last variant that covers it,
    /// the cluster's own formatting elsewhere. The parts are disjoint, cover the ranges, and none is empty.
    static void Rebuild(const CFSClusterFormatting& formatting, const CFSTextRanges& ranges,
                        Tsl::CPointerArray<CFSFormattingVariant>& parts);
    /// Gives the symbols of the cluster whose characters its face cannot draw, as a variant that takes precedence
    /// over those before it, a default face that draws the most of them. The cluster must have its formatting.
    static void AddReplacementFonts(const CFSFontsManager& fontsManager, CFSCluster& cluster);
};

} // namespace Lumora
