#pragma once

#include "runningtitles/bodytext/PreBodyCluster.h"

namespace Lumora {

class CBriefLineAllocator;
struct CPreBodyPageInfo;
struct CPreBodyText;

/// Turns the body-text clusters of a batch, best first, into the body text of its document results: whether the
/// first cluster dominates the document, which paragraphs are body text, the letters of the main cluster, and for
/// every page its share of the main cluster and whether that forms one full column. Lives for one call.
class CPreBodyFinder {
public:
    CPreBodyFinder(CBriefLineAllocator& batch, const CPreBodyClusterArray& clusters);

    void Find();

private:
    CBriefLineAllocator& batch;
    const CPreBodyClusterArray& clusters;

    bool IsDominant(const CPreBodyCluster& main) const;
    void SummarizeMainCluster(const CPreBodyCluster& main, CPreBodyText& text) const;
    void DescribePage(const CPreBodyCluster& main, int pageIndex, CPreBodyPageInfo& info) const;
    static bool IsSingleColumn(const CPreBodyCluster& main, const CPreBodyCluster& share);
};

} // namespace Lumora
