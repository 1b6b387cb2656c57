#pragma once

#include "fonts/detection/FSFontVariant.h"
#include "pagemodel/results/FSTextRanges.h"
#include "tessil/Array.h"
#include "tessil/DynamicBitSet.h"
#include "tessil/Map.h"

#include <functional>
#include <span>

namespace Lumora {

class CFSCluster;
class CFSClustersStorage;
class CFSFontEntry;
class CFSFontList;

/// Votes for the candidate fonts of the family leaders of a batch by the families that their neighbours take: on
/// each page and in each paragraph, the family of each class that covers the most symbols leads, and a candidate
/// gets votes for the share of its cluster's pages and paragraphs on which its family leads. Runs once per pass of
/// the font detection, after every leader has been assessed alone. Lives for one call; borrows what it reads.
class CFSFontAssessorByUniformFormatting {
public:
    using CLeaderOf = std::function<const CFSCluster&(const CFSCluster&)>;

    CFSFontAssessorByUniformFormatting(const CFSFontList& fontList, const CFSClustersStorage& storage,
                                       std::span<CFSCluster* const> leaders, CLeaderOf leaderOf);

    void Assess();

private:
    /// The votes that leading on all of a cluster's pages, or in all of its paragraphs, brings.
    static constexpr int PageVotes = 30;
    static constexpr int ParagraphVotes = 20;

    struct CGroup {
        CFSTextRanges ranges;
        std::span<CFSCluster* const> clusters;
        Tsl::CArray<const CFSFontEntry*> families;
    };

    const CFSFontList& fontList;
    const CFSClustersStorage& storage;
    std::span<CFSCluster* const> leaders;
    CLeaderOf leaderOf;
    Tsl::CMap<const CFSCluster*, const CFSFontEntry*> clusterFamilies;

    const CFSFontEntry* GetClusterFamily(const CFSCluster& cluster) const;
    void CollectPageGroups(Tsl::CArray<CGroup>& groups) const;
    void CollectParagraphGroups(Tsl::CArray<CGroup>& groups) const;
    void CollectGroupFamilies(CGroup& group) const;
    void Vote(std::span<const CGroup> groups, FSFontVote counter, int votes) const;
};

} // namespace Lumora
