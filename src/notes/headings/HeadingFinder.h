#pragma once

#include "notes/headings/HeadingCluster.h"
#include "pagemodel/results/PdfOutline.h"

namespace Lumora {

/// Decides, for one batch, which heading candidates are headings and which level each kind has. It gathers the
/// clusters of every analysed page and the headings that earlier batches left in the pages' storages, merges them
/// in four passes, separates numbering lines from titles, drops what reads as body text, lists or running material,
/// orders the kinds by prominence and numbers their levels. It marks the heading paragraphs, leaves the heading
/// results for the output and stores each page's headings for the next batch.
class CHeadingFinder {
public:
    /// The outline lists hold one list for each page of the document, in page order.
    CHeadingFinder(CBriefLineAllocator& document, CPdfOutlineItemLists& outlineLists);

    void Find();

    /// The decided kinds, from the most prominent; valid while the finder lives.
    Tsl::CArray<CHeadingKind> GetKinds() const;

private:
    CBriefLineAllocator& document;
    CPdfOutlineItemLists& outlineLists;
    CHeadingClusters clusters;
    bool isSortedByFontSize = false;

    void CollectInitialClusters();
    void RestoreStoredHeadings(const CBriefPage& page);
    void Clusterize();
    void FindNumeratorsInside(CHeadingCluster& cluster) const;
    void FilterConsecutive();
    void FilterMainText();
    bool FindNumeratorsBetween(int numbering, int titles);
    void FindAllNumeratorsBetween();
    void SortByFontSize();
    void FilterByPdfOutline();
    void FilterByHeadingOnPageTop();
    void FilterByNeighbours();
    void SetLevels();
    void MarkHeadingParagraphs() const;
    void BuildHeadingResults() const;
    void StoreHeadings() const;
};

} // namespace Lumora
