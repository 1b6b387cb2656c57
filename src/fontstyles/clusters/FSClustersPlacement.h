#pragma once

#include "tessil/Array.h"
#include "tessil/Map.h"

#include <span>

namespace Lumora {

class CFSBlockText;
class CFSCluster;
class CFSLine;
class CFSParagraph;
class CFSText;

/// A range of a cluster, for walking the ranges of several clusters in text order.
struct CFSPlacedRange {
    int begin = 0;
    int end = 0;
    CFSLine* line = nullptr;
    CFSCluster* cluster = nullptr;
};

/// Which clusters of a storage have symbols on each page, block text, paragraph and line, in the order in which
/// they were entered. A cluster whose ranges leave a place and come back is entered there again. The storage keeps
/// it current; it borrows the clusters.
class CFSClustersPlacement {
public:
    void AddCluster(CFSCluster& cluster);
    /// Takes out one entry of the cluster wherever AddCluster put one; a missing entry is an internal error.
    void RemoveCluster(CFSCluster& cluster);

    /// Empty for a line without clusters.
    std::span<CFSCluster* const> GetLineClusters(const CFSLine& line) const;
    std::span<CFSCluster* const> GetParagraphClusters(const CFSParagraph& paragraph) const;
    std::span<CFSCluster* const> GetTextClusters(const CFSBlockText& text) const;
    std::span<CFSCluster* const> GetPageClusters(const CFSText& page) const;

    /// Every range of the clusters, sorted by line number, begin and end; the output must be empty.
    static void CollectRangesInTextOrder(std::span<CFSCluster* const> clusters, Tsl::CArray<CFSPlacedRange>& ranges);

private:
    using CLists = Tsl::CMap<const void*, Tsl::CArray<CFSCluster*>>;

    CLists pages;
    CLists texts;
    CLists paragraphs;
    CLists lines;

    template<class TChange>
    void WalkPlaces(CFSCluster& cluster, TChange&& change);
    static std::span<CFSCluster* const> ListOf(const CLists& lists, const void* key);
};

} // namespace Lumora
