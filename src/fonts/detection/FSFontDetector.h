#pragma once

#include "fonts/detection/FSClusterFontQuery.h"
#include "fonts/services/FSFontsManager.h"
#include "lumora/LumoraParams.h"
#include "tessil/Array.h"

#include <functional>
#include <span>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
class CFSFontChoice;

/// Chooses a font family for the font-style clusters of a batch in one pass over the normal or the PDF fonts: each
/// family leader gets candidate faces of its weight and slant, which the assessments vote for, and the one with the
/// most votes names the family of the leader's font choice, which the other members take over. Every cluster must
/// have a fresh font choice. Lives for one pass; borrows the storage and the fonts manager.
class CFSFontDetector {
public:
    /// The leader of a cluster's family: its first member, or the cluster itself.
    using CLeaderOf = std::function<const CFSCluster&(const CFSCluster&)>;

    CFSFontDetector(const CFSFontsManager& fontsManager, const CFSClustersStorage& storage, bool isPdfMode,
                    FontDetectionAttributes detected);

    /// Sorts the clusters of the storage, keeping their order, into those that stand for a stored record, the family
    /// leaders and the other members.
    void Setup(const CLeaderOf& leaderOf);
    /// Chooses the family of every leader's font choice, then gives each member the family of its leader.
    void DetectFonts();

    /// The leader's font choice tells the query whether the cluster looks monospaced.
    static CFSClusterFontQuery MakeFontQuery(const CFSCluster& cluster);

private:
    const CFSFontsManager& fontsManager;
    const CFSClustersStorage& storage;
    bool isPdfMode;
    FontDetectionAttributes detected;
    CLeaderOf leaderOf;
    Tsl::CArray<CFSCluster*> storedClusters;
    Tsl::CArray<CFSCluster*> leaderClusters;
    Tsl::CArray<CFSCluster*> memberClusters;

    /// The list of the pass, or the special list where that one is empty.
    const CFSFontList& FontList() const { return fontsManager.GetFontList(isPdfMode); }
    bool FindExactFont(CFSCluster& cluster) const;
    void AddCandidates(const CFSFontList& list, CFSCluster& cluster) const;
    void AssessCluster(CFSCluster& cluster) const;
    static void ChooseBest(CFSFontChoice& choice);
    void CopyLeaderFamilies() const;
};

} // namespace Lumora
