#pragma once

#include "pagemodel/results/PreBodyClusterStatistics.h"
#include "tessil/Array.h"
#include "tessil/PointerArray.h"

#include <utility>
#include <vector>

namespace Lumora {

class CBriefLineAllocator;
class CBriefParagraph;

/// A group of paragraphs of like formatting that may be body text, with the record of their statistics. It lies on
/// one page, or on several: then it holds its share of each page of the batch as a single-page cluster, null where
/// it has none. A cluster made from a page's stored record has statistics but no paragraphs. The paragraphs belong
/// to the page model; the page parts are owned.
class CPreBodyCluster {
public:
    CPreBodyCluster(const CBriefLineAllocator& owner, const CBriefParagraph& paragraph);
    CPreBodyCluster(const CBriefLineAllocator& owner, const CPreBodyClusterStatistics& stored);
    /// The union of the members, which stay as they are; the list must not be empty.
    CPreBodyCluster(const CBriefLineAllocator& owner, std::span<const CPreBodyCluster* const> members);
    CPreBodyCluster(const CPreBodyCluster& other);
    CPreBodyCluster& operator=(const CPreBodyCluster&) = delete;

    const CBriefLineAllocator& GetOwner() const { return owner; }
    const CPreBodyClusterStatistics& GetStatistics() const { return statistics; }
    std::span<const CBriefParagraph* const> GetParagraphs() const { return paragraphs.Span(); }
    bool IsMultiPage() const { return statistics.pageId == CPreBodyClusterStatistics::NoPageId; }
    /// The share of the page at that index of the batch, or null.
    const CPreBodyCluster* GetPageCluster(int pageIndex) const;

private:
    const CBriefLineAllocator& owner;
    CPreBodyClusterStatistics statistics;
    Tsl::CArray<const CBriefParagraph*, 1> paragraphs;
    Tsl::CPointerArray<CPreBodyCluster> pageParts;

    /// Shares of clusters, each with the index of its page.
    using CPageShares = std::vector<std::pair<int, const CPreBodyCluster*>>;

    void BuildPageParts(std::span<const CPreBodyCluster* const> members);
    void AddSharesOf(const CPreBodyCluster& member, CPageShares& shares) const;
};

using CPreBodyClusterArray = Tsl::CPointerArray<CPreBodyCluster>;

/// A test of whether a candidate cluster may join a seed, on their statistics.
using CPreBodyCompatibilityTest = bool (*)(const CPreBodyClusterStatistics& seed,
                                           const CPreBodyClusterStatistics& candidate);

/// Regular clusters first, then those with more gaps, more paragraph gaps, more lines.
void SortInPageOrder(CPreBodyClusterArray& clusters);
/// The clusters with more lines first.
void SortBySize(CPreBodyClusterArray& clusters);

/// Sorts the clusters, then takes the first as a seed, gathers every later one that the test lets join it and puts
/// their merge in its place, until none is left.
void GroupClusters(CPreBodyClusterArray& clusters, void (*sort)(CPreBodyClusterArray&),
                   CPreBodyCompatibilityTest areCompatible);

} // namespace Lumora
