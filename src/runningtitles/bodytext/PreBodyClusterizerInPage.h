#pragma once

#include "runningtitles/bodytext/PreBodyCluster.h"

namespace Lumora {

class CBriefPage;

/// Clusters the paragraphs of one analysed page: every upright paragraph of a text element that is not a running
/// title starts alone, and three groupings join them, from paragraphs of the same bounds to columns of the same
/// letter and pitch. Lives on the stack for one page.
class CPreBodyClusterizerInPage {
public:
    explicit CPreBodyClusterizerInPage(const CBriefPage& page);

    /// Appends the page's clusters to `pageClusters`, which must be empty.
    void Clusterize(CPreBodyClusterArray& pageClusters);

private:
    const CBriefPage& page;
    CPreBodyClusterArray clusters;

    void CreateParagraphClusters();
};

} // namespace Lumora
