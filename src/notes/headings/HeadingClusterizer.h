#pragma once

#include "notes/headings/HeadingCluster.h"

namespace Lumora {

/// Merges clusters of headings that look alike. Each kind of clusterizer has its own test of likeness; they share
/// the way of gathering: the cluster with the most letters seeds a group of every remaining cluster that is like it.
class CHeadingClusterizer {
public:
    virtual ~CHeadingClusterizer() = default;

    /// Replaces the clusters by the merged ones, from the largest seed down.
    void Clusterize(const CBriefLineAllocator& document, CHeadingClusters& clusters) const;

    virtual bool AreSimilar(const CHeadingCluster& seed, const CHeadingCluster& other) const = 0;

protected:
    /// Takes the group of each seed from the clusters sorted by their letters, the seeds in the order of the result.
    virtual void Gather(const CBriefLineAllocator& document, CHeadingClusters& clusters,
                        CHeadingClusters& result) const;
};

/// Headings of earlier batches that were decided together.
class CHeadingClusterizerForPermanentHeadings final : public CHeadingClusterizer {
public:
    bool AreSimilar(const CHeadingCluster& seed, const CHeadingCluster& other) const override;

protected:
    /// Alike are the stored headings of one cluster index alone, so each seed's group is known without meeting the
    /// other clusters: a long document stores many headings, and every batch gathers them again.
    void Gather(const CBriefLineAllocator& document, CHeadingClusters& clusters,
                CHeadingClusters& result) const override;
};

/// Short one-line headings, alike in font, gap and position; the body font size is in tenths of a point.
class CHeadingClusterizerForSingleCorruptedHeadings final : public CHeadingClusterizer {
public:
    explicit CHeadingClusterizerForSingleCorruptedHeadings(int bodyFontSize) : bodyFontSize(bodyFontSize) {}

    bool AreSimilar(const CHeadingCluster& seed, const CHeadingCluster& other) const override;

private:
    int bodyFontSize;
};

/// The same font within a twentieth in size and a fifth in stroke, the same attributes and the same emphasis.
class CHeadingClusterizerByMainFeatures final : public CHeadingClusterizer {
public:
    bool AreSimilar(const CHeadingCluster& seed, const CHeadingCluster& other) const override;
};

} // namespace Lumora
