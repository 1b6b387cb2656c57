#pragma once

#include "tessil/Array.h"
#include "tessil/Map.h"
#include "tessil/Rational.h"

#include <span>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
class CFSFontsManager;
class ILumoraParams;

/// Gives every font-style cluster of a batch its formatting once the clusters are final and their families known:
/// the style that the clusters carry, the weight, a family and size chosen for each family of clusters among the
/// normal and then the PDF fonts, faces for the characters that the chosen one cannot draw, and, where asked for,
/// the letter spacing of spaced-out text. Lives for one batch; borrows the storage, the families and the fonts.
class CFSClustersFormattingFinder {
public:
    /// The members of a family, its leader first. A cluster in no family stands for itself.
    using CFamily = std::span<CFSCluster* const>;

    CFSClustersFormattingFinder(const ILumoraParams& params, const CFSFontsManager& fontsManager,
                                CFSClustersStorage& storage, std::span<const CFamily> families);

    /// A cluster that has a formatting already is an internal error.
    void Run();

    /// Letter spacing runs when the task options or the parameters ask for it.
    static bool IsSpacingEnabled(const ILumoraParams& params);

private:
    const ILumoraParams& params;
    const CFSFontsManager& fontsManager;
    CFSClustersStorage& storage;
    /// The families given and one for each cluster in none.
    Tsl::CArray<CFamily> families;
    Tsl::CMap<const CFSCluster*, const CFSCluster*> leaders;
    /// Of each cluster of this batch, judged once for both passes.
    Tsl::CMap<const CFSCluster*, Tsl::rational> monospaceProbabilities;

    const CFSCluster& LeaderOf(const CFSCluster& cluster) const;
    void InitFormattings() const;
    void FindFonts(bool isPdf);
    void CreateChoices(bool isPdf);
    void FindSizes(bool isPdf) const;
    void SizeFamily(CFamily family, bool isPdf) const;
    void WriteChoices(bool isPdf) const;
    void ReleaseChoices() const;
    void FindReplacementFonts() const;
    void DetectSpacing() const;
};

} // namespace Lumora
