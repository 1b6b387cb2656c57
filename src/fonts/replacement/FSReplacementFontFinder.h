#pragma once

#include "fonts/services/FSFontsManager.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/UnicodeSet.h"

#include <optional>

namespace Lumora {

/// Finds, for a font-style cluster whose formatting is set, the characters that its face cannot draw, and gives
/// those symbols, as an exception of the formatting, the face of a default family that draws the most of them, at
/// the size that matches the cluster's x-height. Lives for one cluster. The formatting pass adds the exception to
/// the cluster's formatting, where it takes precedence over the exceptions before it.
class CFSReplacementFontFinder {
public:
    CFSReplacementFontFinder(const CFSFontsManager& fontsManager, const CFSCluster& cluster);

    /// Nothing when the cluster's face draws all its characters, or no default face draws more of them. A cluster
    /// without a formatting is an internal error.
    std::optional<CFSFormattingVariant> FindReplacements() const;

private:
    const CFSFontsManager& fontsManager;
    const CFSCluster& cluster;

    const CFSFormatting& Formatting() const { return cluster.formatting->formatting; }
    CFSSymbolMetricsCache& CacheOf(const CFSFont& face) const;
    /// The face of the family in the style of the formatting; null when the list lacks it.
    const CFSFont* FindFaceByName(std::u16string_view name) const;
    Tsl::CUnicodeSet CollectMissingCharacters(const CFSFont* own) const;
    Tsl::CArray<const CFSFont*> ListCandidates(const CFSFont* own) const;
    const CFSFont* ChooseBest(std::span<const CFSFont* const> candidates, const Tsl::CUnicodeSet& missing) const;
    int MatchSize(const CFSFont* own, const CFSFont& best) const;
    CFSFormattingVariant MakeReplacementVariant(const CFSFont& best, int size, const Tsl::CUnicodeSet& missing) const;
};

} // namespace Lumora
