#pragma once

#include "layout/pagesizes/PageSizeCluster.h"
#include "lumora/LumoraParams.h"
#include "tessil/DynamicBitSet.h"
#include "util/ValueDistribution.h"

#include <span>

namespace Lumora {

/// Groups the primary sections of a batch into clusters that share a paper size, chooses the size of each cluster
/// and places every page's content on its paper. The sections get their paper and columns, and the pages their
/// sheets; a page in no section keeps its whole image as its sheet.
class CPageSizeClusterizer {
public:
    /// `pages` holds the page records of the whole document, by page index.
    CPageSizeClusterizer(std::span<CPageSectionsGeometry* const> pages,
                         std::span<CDocumentPrimarySection* const> sections, const ILumoraParams& params);

    void Clusterize();

private:
    /// What a cluster looks like, from the sections that it holds.
    struct CPageSeriesStatistics {
        Tsl::CDynamicBitSet series;
        Tsl::CDynamicBitSet pages;
        CValueDistribution imageKinds;
        CValueDistribution widths;
        CValueDistribution heights;
        CValueDistribution columnCounts;
        CValueDistribution columnSpans;

        void Merge(const CPageSeriesStatistics& other);
        int PageCount() const { return pages.Count(); }
    };

    /// Clusters this far apart need only sizes within a twentieth; nearer ones within a tenth.
    static constexpr int FarPageDistance = 5;
    static constexpr int FarSizeDivisor = 20;
    static constexpr int NearSizeDivisor = 10;
    /// From this many clusters on, every run of consecutive pages is a cluster of its own.
    static constexpr int ManyClusters = 4;
    /// Neighbouring clusters join when one is this many times larger and its pages are not much lower.
    static constexpr int DominantPageFactor = 3;
    static constexpr double HeightAllowance = 1.1;
    static constexpr int SizedImageKind = 2;

    const std::span<CPageSectionsGeometry* const> pages;
    const std::span<CDocumentPrimarySection* const> sections;
    const ILumoraParams& params;
    Tsl::CArray<CPaperSizeChoice> choices;
    /// The pages that some section holds, by page index.
    Tsl::CDynamicBitSet sectionPages;

    void FillChoices();
    void CollectClusterPages() const;
    Tsl::CArray<CPageSeriesStatistics> BuildClusters() const;
    Tsl::CArray<CPageSeriesStatistics> ClusterGreedily() const;
    Tsl::CArray<CPageSeriesStatistics> SplitIntoRuns(const Tsl::CArray<CPageSeriesStatistics>& clusters) const;
    Tsl::CArray<CPageSeriesStatistics> ClusterByOrientation() const;
    CPageSeriesStatistics StatisticsOf(int seriesIndex) const;
    void AddSeries(CPageSeriesStatistics& record, int seriesIndex) const;
    static bool AreCompatible(const CPageSeriesStatistics& a, const CPageSeriesStatistics& b);
    static bool AreSizesClose(const CPageSeriesStatistics& a, const CPageSeriesStatistics& b, int divisor);
    static bool AreNeighboursAlike(const CPageSeriesStatistics& a, const CPageSeriesStatistics& b);
    static int PageDistance(const CPageSeriesStatistics& a, const CPageSeriesStatistics& b);
    void CalcClusterPageSizes(CPageSizeCluster& cluster) const;
    void MeasureContent(CPageSizeClusterSection& series) const;
    const CPageSectionInfo& SectionInfo(const CSectionPageReference& reference) const;
    bool IsInSomeSection(int pageIndex) const;
};

} // namespace Lumora
