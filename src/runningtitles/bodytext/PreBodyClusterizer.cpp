/*
 * Runs the search for body text over a whole batch in a fixed order of steps that share two lists.
 * Line counts come first, because the choice of a page's best cluster compares against them. Each
 * page then fills its own entry of pageClusters, and its best cluster may move to
 * documentClusters; what stays behind serves WidenAndTrim as a reserve. Stored records are read
 * while the pages are clustered and overwritten only at the end, for loaded pages, so pages that
 * are not loaded keep theirs for later runs.
 */
#include "runningtitles/bodytext/PreBodyClusterizer.h"

#include "entry/document/PagePrivateStorage.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/bodytext/PreBodyClusterizerInPage.h"
#include "runningtitles/bodytext/PreBodyCompatibility.h"

#include <algorithm>

namespace Lumora {

namespace {

// The dominant cluster of a page must have a few gaps, and more than a third of the page's lines.
constexpr int MinBestClusterGaps = 3;
constexpr int BestClusterLineShareDivisor = 3;
// A line whose last tab stands this far into it leads to a page number, as the lines of a table of contents do,
// and a cluster with more than a third of such lines is one.
constexpr int MinContentsTabOffset = 8;
constexpr int ContentsLineShareDivisor = 3;
// A page carries the body text by itself with this many gaps and characters, or with the sums of its neighbours,
// which count for half as much with each page of distance.
constexpr int StrongPageGaps = 8;
constexpr int StrongPageChars = 500;
constexpr int NeighbourhoodReach = 2;
// Weak pages of the cluster within this distance of a strong one keep their share, and others may join.
constexpr int StrongPageReach = 2;

// Only the last tab decides. An offset of 8 marks a contents line, while one of 7, such as a tab
// soon after a list number, does not.
bool IsContentsLine(const CBriefLine& line)
{
    if (line.GetTabCount() < 1) {
        return false;
    }
    Tsl::CArray<CBriefTab> tabs;
    line.CollectTabs(tabs);
    TSL_ASSERT(!tabs.IsEmpty());
    return tabs.Last().offsetInLine >= MinContentsTabOffset;
}

bool LooksLikeContents(const CPreBodyCluster& cluster)
{
    int lines = 0;
    int contentsLines = 0;
    for (const CBriefParagraph* paragraph : cluster.GetParagraphs()) {
        for (int index = 0; index < paragraph->GetLineCount(); ++index) {
            ++lines;
            contentsLines += IsContentsLine(paragraph->GetLine(index)) ? 1 : 0;
        }
    }
    // Of ten lines, four contents lines suffice (12 > 10) and three do not (9). A cluster without
    // lines gives 0 > 0 and is not taken for contents.
    return ContentsLineShareDivisor * contentsLines > lines;
}

Tsl::CPtrOwner<CPreBodyCluster> MergeOf(const CBriefLineAllocator& batch,
                                        std::span<const CPreBodyCluster* const> members)
{
    return Tsl::MakeOwner<CPreBodyCluster>(batch, members);
}

} // namespace

CPreBodyClusterizer::CPreBodyClusterizer(const CBriefLineAllocator& batch) : batch(batch) {}

void CPreBodyClusterizer::Clusterize(CPreBodyClusterArray& result)
{
    CountTextLines();
    ClusterPages();
    TakeBestPageClusters();
    DropContentsClusters();
    GroupClusters(documentClusters, SortBySize, CPreBodyCompatibility::AreInDocument);
    ProcessMultiPageClusters();
    // Widening and trimming change line counts, so the order has to be made anew.
    SortBySize(documentClusters);
    // The shares are read from documentClusters, so this has to precede the move.
    StoreShares();
    result = std::move(documentClusters);
}

// Every line of a text element counts, whatever its orientation or role.
void CPreBodyClusterizer::CountTextLines() const
{
    for (const CBriefPage* page : batch.GetPages()) {
        if (!page->IsBuiltFromLoadedPage()) {
            // The count already held in the entry of a page that is not loaded stays, and
            // TakeBestPageClusters uses it.
            continue;
        }
        std::uint32_t lines = 0;
        for (const CBriefPageElement* element : page->GetElements()) {
            if (element->GetType() == TextLayout::PageElementType::Text && element->GetText() != nullptr) {
                lines += static_cast<std::uint32_t>(element->GetText()->GetLineCount());
            }
        }
        page->GetHostPageEntry().bodyTextValue = lines;
    }
}

void CPreBodyClusterizer::ClusterPages()
{
    for (const CBriefPage* page : batch.GetPages()) {
        // Each page gets an entry, even an empty one, because later steps use the page index to
        // find it. Running Clusterize twice on one object would append the pages again and break
        // that match.
        CPreBodyClusterArray& clusters = pageClusters.AddNew();
        if (page->IsBuiltFromLoadedPage()) {
            CPreBodyClusterizerInPage(*page).Clusterize(clusters);
            continue;
        }
        for (const CPreBodyClusterStatistics& stored : page->GetHostPageEntry().bodyStatistics) {
            clusters.AddNew(batch, stored);
        }
    }
}

// A blank page, a page of pictures or one that was never analysed has no cluster to offer.
void CPreBodyClusterizer::TakeBestPageClusters()
{
    TSL_ASSERT(pageClusters.Size() == batch.GetPageCount());
    for (int pageIndex = 0; pageIndex < batch.GetPageCount(); ++pageIndex) {
        CPreBodyClusterArray& clusters = *pageClusters[pageIndex];
        if (clusters.IsEmpty()) {
            continue;
        }
        SortBySize(clusters);
        const CPreBodyClusterStatistics& best = clusters[0]->GetStatistics();
        const std::int64_t pageLines = batch.GetPage(pageIndex).GetHostPageEntry().bodyTextValue;
        // On a page of 100 lines a cluster of 34 passes (102 > 100) and one of 33 does not. The
        // test covers just the largest cluster; if that fails, the page offers none.
        if (best.isRegular && best.gapCount >= MinBestClusterGaps &&
            BestClusterLineShareDivisor * std::int64_t{best.lineCount} > pageLines) {
            // The remaining clusters stay in pageClusters as candidates for widening.
            documentClusters.Add(clusters.DetachAt(0));
        }
    }
}

void CPreBodyClusterizer::DropContentsClusters()
{
    for (int index = documentClusters.Size() - 1; index >= 0; --index) {
        // A cluster made from a stored record has no paragraphs to inspect and is kept. At this
        // stage each cluster still comes from a single page, so a contents page is judged before
        // it can merge with real text.
        if (!documentClusters[index]->GetParagraphs().empty() && LooksLikeContents(*documentClusters[index])) {
            documentClusters.DeleteAt(index);
        }
    }
}

void CPreBodyClusterizer::ProcessMultiPageClusters()
{
    SortBySize(documentClusters);
    CPreBodyClusterArray processed;
    while (!documentClusters.IsEmpty()) {
        if (Tsl::CPtrOwner<CPreBodyCluster> cluster = WidenAndTrim(documentClusters.DetachAt(0))) {
            processed.Add(std::move(cluster));
        }
    }
    documentClusters = std::move(processed);
}

// Returns null for a cluster that keeps no share.
Tsl::CPtrOwner<CPreBodyCluster> CPreBodyClusterizer::WidenAndTrim(Tsl::CPtrOwner<CPreBodyCluster> cluster)
{
    const int pageCount = batch.GetPageCount();
    // Strength is judged before widening, so pages that join below cannot make further pages
    // strong.
    const Tsl::CArray<bool> isStrong = FindStrongPages(*cluster);
    Tsl::CArray<bool> isNearStrong(pageCount);
    Tsl::CArray<bool> hasShare(pageCount);
    // With page 5 alone strong, pages 3 to 7 are near. Shares on pages 0 and 12 would then be
    // trimmed, and pages 3, 4, 6 and 7 may gain a share if they lack one.
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        hasShare[pageIndex] = cluster->GetPageCluster(pageIndex) != nullptr;
        for (int near = std::max(0, pageIndex - StrongPageReach);
             near <= std::min(pageCount - 1, pageIndex + StrongPageReach); ++near) {
            isNearStrong[pageIndex] = isNearStrong[pageIndex] || isStrong[near];
        }
    }
    Tsl::CArray<const CPreBodyCluster*> group{cluster.Get()};
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        if (!isNearStrong[pageIndex] || hasShare[pageIndex]) {
            continue;
        }
        CPreBodyClusterArray& clusters = *pageClusters[pageIndex];
        SortBySize(clusters);
        // At most one cluster joins per page, the largest that fits. The seed's statistics stay
        // unchanged during the scan, since the merge waits until all pages are seen. Candidates
        // are borrowed and remain in pageClusters.
        for (const CPreBodyCluster* candidate : clusters) {
            if (CPreBodyCompatibility::AreInDocument(cluster->GetStatistics(), candidate->GetStatistics())) {
                group.Add(candidate);
                break;
            }
        }
    }
    if (group.Size() > 1) {
        // The merge is complete before the assignment releases the old cluster, to which the group
        // still points.
        cluster = MergeOf(batch, group.Span());
    }
    Tsl::CArray<const CPreBodyCluster*> kept;
    bool isTrimmed = false;
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        // hasShare dates from before the widening. Pages that have just joined are near a strong
        // one by construction, so trimming affects only original shares.
        const bool isFarFromStrong = hasShare[pageIndex] && !isNearStrong[pageIndex];
        isTrimmed = isTrimmed || isFarFromStrong;
        if (const CPreBodyCluster* share = cluster->GetPageCluster(pageIndex); share != nullptr && !isFarFromStrong) {
            kept.Add(share);
        }
    }
    if (!isTrimmed) {
        return cluster;
    }
    // Merging the kept shares afresh takes the trimmed pages out of the statistics. Without any
    // strong page nothing is near one, all shares go, and the result is null, as a merge needs at
    // least one member.
    return kept.IsEmpty() ? Tsl::CPtrOwner<CPreBodyCluster>() : MergeOf(batch, kept.Span());
}

// Marks pages in two passes: first those whose share is strong by itself, then those that become
// strong together with the shares around them. A page without a share is never strong.
Tsl::CArray<bool> CPreBodyClusterizer::FindStrongPages(const CPreBodyCluster& cluster) const
{
    const int pageCount = batch.GetPageCount();
    Tsl::CArray<bool> isStrong(pageCount);
    bool anyStrongAlone = false;
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        const CPreBodyCluster* share = cluster.GetPageCluster(pageIndex);
        isStrong[pageIndex] = share != nullptr && share->GetStatistics().gapCount >= StrongPageGaps &&
                              share->GetStatistics().charCount >= StrongPageChars;
        anyStrongAlone = anyStrongAlone || isStrong[pageIndex];
    }
    // Neighbours can support a page only if the cluster is strong somewhere by itself; many weak
    // pages alone do not make body text.
    if (!anyStrongAlone) {
        return isStrong;
    }
    Tsl::CArray<bool> isStrongAlone = isStrong;
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        if (isStrongAlone[pageIndex] || cluster.GetPageCluster(pageIndex) == nullptr) {
            continue;
        }
        std::int64_t gaps = 0;
        std::int64_t chars = 0;
        for (int offset = -NeighbourhoodReach; offset <= NeighbourhoodReach; ++offset) {
            const int near = std::clamp(pageIndex + offset, 0, pageCount - 1);
            if (const CPreBodyCluster* share = cluster.GetPageCluster(near)) {
                // The shift halves with distance and rounds down; the page's own share counts in
                // full. A page with 4 gaps between pages with 5 and 6 reaches 4 + 2 + 3 = 9 and
                // meets the limit of 8, but its characters must reach their limit as well.
                gaps += share->GetStatistics().gapCount >> std::abs(offset);
                chars += share->GetStatistics().charCount >> std::abs(offset);
            }
        }
        isStrong[pageIndex] = gaps >= StrongPageGaps && chars >= StrongPageChars;
    }
    return isStrong;
}

void CPreBodyClusterizer::StoreShares() const
{
    for (int pageIndex = 0; pageIndex < batch.GetPageCount(); ++pageIndex) {
        const CBriefPage& page = batch.GetPage(pageIndex);
        if (!page.IsBuiltFromLoadedPage()) {
            continue;
        }
        Tsl::CArray<CPreBodyClusterStatistics>& stored = page.GetHostPageEntry().bodyStatistics;
        // Clearing first means that a page without a share ends with an empty list, not with the
        // records of an earlier run. Shares are added in the order of the document's clusters.
        stored.DeleteAll();
        for (const CPreBodyCluster* cluster : documentClusters) {
            if (const CPreBodyCluster* share = cluster->GetPageCluster(pageIndex)) {
                stored.Add(share->GetStatistics());
            }
        }
    }
}

} // namespace Lumora
