#pragma once

#include "runningtitles/bodytext/PreBodyCluster.h"

namespace Lumora {

class CBriefLineAllocator;

/// Finds the body-text clusters of a document, best first: the dominant cluster of each page, without those that
/// look like a table of contents, merged across the pages, then widened to the weak pages near strong ones and
/// trimmed of the pages far from any. Pages that are not loaded take part through the records that their private
/// storage kept; every analysed page keeps the records of its shares of the result. Lives for one batch.
class CPreBodyClusterizer {
public:
    explicit CPreBodyClusterizer(const CBriefLineAllocator& batch);

    /// Replaces what `result` held with the document's clusters, the largest first.
    void Clusterize(CPreBodyClusterArray& result);

private:
    const CBriefLineAllocator& batch;
    Tsl::CPointerArray<CPreBodyClusterArray> pageClusters;
    CPreBodyClusterArray documentClusters;

    void CountTextLines() const;
    void ClusterPages();
    void TakeBestPageClusters();
    void DropContentsClusters();
    void ProcessMultiPageClusters();
    Tsl::CPtrOwner<CPreBodyCluster> WidenAndTrim(Tsl::CPtrOwner<CPreBodyCluster> cluster);
    Tsl::CArray<bool> FindStrongPages(const CPreBodyCluster& cluster) const;
    void StoreShares() const;
};

} // namespace Lumora
