#pragma once

#include "layout/pagesizes/PageSizeCluster.h"
#include "lumora/LumoraParams.h"

#include <span>

namespace Lumora {

/// Tries paper sizes for a cluster of primary sections whose content has been measured, and gives the pages and the
/// sections the one that wastes least paper and cuts least content.
class CPageSizeFinderForCluster {
public:
    CPageSizeFinderForCluster(CPageSizeCluster& cluster, std::span<const CPaperSizeChoice> choices,
                              const ILumoraParams& params);

    /// Every choice, and the size derived from the content, with facing pages or without.
    void FindSectionPageSize(bool isMirrored);
    /// The paper that the content of one section needs, with some room.
    Tsl::CSize CalcPageSize(const CPageSizeClusterSection& series, bool isMirrored) const;
    void AddHypothesis(CPaperSizeChoice choice, Tsl::CSize size, bool isMirrored);
    /// Applies the best hypothesis.
    void Find();

    /// The paper left bare and the content left off it, the latter counting twice, in per cent of the paper.
    static int CalcMeanPageValue(const CPageSizeClusterSection& series, const CPageSizeHypothesis::CEntry& entry,
                                 Tsl::CSize size);

private:
    /// The size derived from the content gets this much room over the smallest page, in parts of it.
    static constexpr int ContentRoomDivisor = 50;
    /// The size derived from the content is a little worse than a standard one that wastes as much.
    static constexpr int FromContentPenalty = 10;
    /// Facing pages must gain more than this to be chosen.
    static constexpr int MirroredPenalty = 5;
    static constexpr int Percent = 100;

    CPageSizeCluster& cluster;
    const std::span<const CPaperSizeChoice> choices;
    const ILumoraParams& params;

    int AdjustScore(int score, CPaperSizeChoice choice, bool isMirrored) const;
    void Insert(Tsl::CPtrOwner<CPageSizeHypothesis> hypothesis);
    void WritePages(const CPageSizeHypothesis& best) const;
};

} // namespace Lumora
