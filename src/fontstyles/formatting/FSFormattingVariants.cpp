/*
 * Resolves which formatting holds for each symbol of a cluster by layering variants in list order.
 * AddVariant keeps a list disjoint by letting the newcomer take its ranges from the others, and
 * Rebuild applies it to the cluster's own formatting and then to each variant.
 */
#include "fontstyles/formatting/FSFormattingVariants.h"

#include "fonts/replacement/FSReplacementFontFinder.h"
#include "pagemodel/results/FSCluster.h"

namespace Lumora {

// The variant must not be an element of the list: its own ranges would be removed before it is
// copied.
void CFSFormattingVariants::AddVariant(Tsl::CPointerArray<CFSFormattingVariant>& list,
                                       const CFSFormattingVariant& variant)
{
    if (variant.ranges.IsEmpty()) {
        return;
    }
    for (CFSFormattingVariant* listed : list) {
        listed->ranges.Remove(variant.ranges);
    }
    list.DeleteIf([](const CFSFormattingVariant* listed) { return listed->ranges.IsEmpty(); });
    list.AddNew(variant);
}

// Each exception takes its symbols from the formatting and from the exceptions before it.
void CFSFormattingVariants::Rebuild(const CFSClusterFormatting& formatting, const CFSTextRanges& ranges,
                                    Tsl::CPointerArray<CFSFormattingVariant>& parts)
{
    parts.DeleteAll();
    AddVariant(parts, CFSFormattingVariant{ranges, formatting.formatting});
    for (const CFSFormattingVariant* variant : formatting.variants) {
        AddVariant(parts, *variant);
    }
    // Variants may reach beyond the ranges asked for. With ranges 0 to 10 and variants at 2 to 6
    // and 5 to 12, the parts become 0 to 2, 2 to 5 and 5 to 10.
    for (CFSFormattingVariant* part : parts) {
        part->ranges.IntersectWith(ranges);
    }
    parts.DeleteIf([](const CFSFormattingVariant* part) { return part->ranges.IsEmpty(); });
}

void CFSFormattingVariants::AddReplacementFonts(const CFSFontsManager& fontsManager, CFSCluster& cluster)
{
    const std::optional<CFSFormattingVariant> replacement =
        CFSReplacementFontFinder(fontsManager, cluster).FindReplacements();
    if (replacement) {
        AddVariant(cluster.formatting->variants, *replacement);
    }
}

} // namespace Lumora
