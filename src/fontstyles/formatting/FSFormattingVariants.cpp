#include "fontstyles/formatting/FSFormattingVariants.h"

#include "fonts/replacement/FSReplacementFontFinder.h"
#include "pagemodel/results/FSCluster.h"

namespace Lumora {

void CFSFormattingVariants::AddVariant(Tsl::CPointerArray<CFSFormattingVariant>& list,
                                       const CFSFormattingVariant& variant)
{
    for (CFSFormattingVariant* listed : list) {
        listed->ranges.Remove(variant.ranges);
    }
    list.DeleteIf([](const CFSFormattingVariant* listed) { return listed->ranges.IsEmpty(); });
    list.AddNew(variant);
}

void CFSFormattingVariants::Rebuild(const CFSClusterFormatting& formatting, const CFSTextRanges& ranges,
                                    Tsl::CPointerArray<CFSFormattingVariant>& parts)
{
    CFSTextRanges rest = ranges;
    for (const CFSFormattingVariant* variant : formatting.variants) {
        CFSTextRanges part = rest;
        part.IntersectWith(variant->ranges);
        if (!part.IsEmpty()) {
            rest.Remove(part);
            parts.AddNew(CFSFormattingVariant{std::move(part), variant->formatting});
        }
    }
    if (!rest.IsEmpty()) {
        parts.AddNew(CFSFormattingVariant{std::move(rest), formatting.formatting});
    }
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
