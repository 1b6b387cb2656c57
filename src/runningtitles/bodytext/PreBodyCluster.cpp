/*
 * Builds clusters from paragraphs, stored records or other clusters, and groups lists of them
 * around seeds. Merging joins the members' statistics and paragraph pointers; if the resulting
 * record has no page of its own, BuildPageParts also gives the new cluster a copy or merge of the
 * members' shares for each page concerned. Because those parts are owned copies, members can be
 * destroyed once a merge is built, and GroupClusters relies on this. The allocator passed as owner
 * supplies page indexes and keys and must outlive the clusters, which hold it by reference.
 */
#include "runningtitles/bodytext/PreBodyCluster.h"

#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "runningtitles/bodytext/ParagraphStatistics.h"
#include "tessil/Sort.h"

#include <algorithm>

namespace Lumora {

namespace {

// The result points into the members, so it is of use only while they live.
Tsl::CArray<const CPreBodyClusterStatistics*> StatisticsOf(std::span<const CPreBodyCluster* const> members)
{
    TSL_ASSERT(!members.empty());
    Tsl::CArray<const CPreBodyClusterStatistics*> records;
    for (const CPreBodyCluster* member : members) {
        records.Add(&member->GetStatistics());
    }
    return records;
}

} // namespace

CPreBodyCluster::CPreBodyCluster(const CBriefLineAllocator& owner, const CBriefParagraph& paragraph)
    : owner(owner), statistics(CalcParagraphStatistics(paragraph))
{
    paragraphs.Add(&paragraph);
}

// No page parts are built here, so the record must carry the key of a page; a multi-page record
// would leave GetPageCluster with nothing to index.
CPreBodyCluster::CPreBodyCluster(const CBriefLineAllocator& owner, const CPreBodyClusterStatistics& stored)
    : owner(owner), statistics(stored)
{
}

// The merged pageId decides through IsMultiPage whether page parts are needed. A union within one
// page has none, because it is its own share.
CPreBodyCluster::CPreBodyCluster(const CBriefLineAllocator& owner, std::span<const CPreBodyCluster* const> members)
    : owner(owner), statistics(CPreBodyClusterStatistics::Merge(StatisticsOf(members)))
{
    for (const CPreBodyCluster* member : members) {
        for (const CBriefParagraph* paragraph : member->paragraphs) {
            paragraphs.Add(paragraph);
        }
    }
    if (IsMultiPage()) {
        BuildPageParts(members);
    }
}

// Page parts are copied in depth, since each cluster owns its own, while paragraph pointers are
// shared. Empty places stay null so that an index remains a page index.
CPreBodyCluster::CPreBodyCluster(const CPreBodyCluster& other)
    : owner(other.owner), statistics(other.statistics), paragraphs(other.paragraphs)
{
    pageParts.SetSize(other.pageParts.Size());
    for (int index = 0; index < other.pageParts.Size(); ++index) {
        if (other.pageParts[index] != nullptr) {
            pageParts.ReplaceAt(Tsl::MakeOwner<CPreBodyCluster>(*other.pageParts[index]), index);
        }
    }
}

// The pointer returned is this cluster itself or a part it owns, so it must not outlive the
// cluster. A single-page cluster answers by page key, not by index, and so answers for every page
// that has its key.
const CPreBodyCluster* CPreBodyCluster::GetPageCluster(int pageIndex) const
{
    if (IsMultiPage()) {
        TSL_ASSERT(pageParts.Size() == owner.GetPageCount());
        return pageParts[pageIndex];
    }
    return statistics.pageId == owner.GetPage(pageIndex).GetPageValue() ? this : nullptr;
}

// Each page gets the merge of the members' shares there: a single-page member is a share of its own page. The shares
// are gathered from the members and put in page order, members in their order on each page: a document's cluster
// has a share on most pages and is merged from as many members, which a look at every member on every page would
// multiply.
void CPreBodyCluster::BuildPageParts(std::span<const CPreBodyCluster* const> members)
{
    const int pageCount = owner.GetPageCount();
    CPageShares shares;
    for (const CPreBodyCluster* member : members) {
        AddSharesOf(*member, shares);
    }
    // Stability keeps the members' order within a page: A with shares on pages 0 and 2 and B with
    // one on 2 give (0, A), (2, A), (2, B).
    std::stable_sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    pageParts.SetSize(pageCount);
    for (std::size_t first = 0; first < shares.size();) {
        const int pageIndex = shares[first].first;
        Tsl::CArray<const CPreBodyCluster*> onPage;
        // This loop advances the outer one too; it takes the whole run of equal page indexes,
        // which holds at least one share.
        for (; first < shares.size() && shares[first].first == pageIndex; ++first) {
            TSL_ASSERT(shares[first].second->statistics.pageId == owner.GetPage(pageIndex).GetPageValue());
            onPage.Add(shares[first].second);
        }
        // A lone share is copied as it is. Several go through the merging constructor again, this
        // time with shares that all carry the same page key.
        if (onPage.Size() == 1) {
            pageParts.ReplaceAt(Tsl::MakeOwner<CPreBodyCluster>(*onPage[0]), pageIndex);
        } else {
            pageParts.ReplaceAt(Tsl::MakeOwner<CPreBodyCluster>(owner, onPage.Span()), pageIndex);
        }
    }
}

void CPreBodyCluster::AddSharesOf(const CPreBodyCluster& member, CPageShares& shares) const
{
    const int pageCount = owner.GetPageCount();
    TSL_ASSERT(!member.IsMultiPage() || member.pageParts.Size() == pageCount);
    if (member.IsMultiPage()) {
        for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
            if (const CPreBodyCluster* share = member.pageParts[pageIndex]) {
                shares.emplace_back(pageIndex, share);
            }
        }
    } else if (owner.HasDistinctPageKeys()) {
        // Distinct keys allow one lookup in place of a scan of all pages. A member whose page is
        // not found adds no share, though its statistics are already in the merged record.
        if (const CBriefPage* page = owner.FindBriefPage(member.statistics.pageId)) {
            shares.emplace_back(page->GetPageIndex(), &member);
        }
    } else {
        // Pages that share a key each count the member as theirs.
        for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
            if (member.GetPageCluster(pageIndex) != nullptr) {
                shares.emplace_back(pageIndex, &member);
            }
        }
    }
}

void SortInPageOrder(CPreBodyClusterArray& clusters)
{
    Tsl::QuickSort(clusters, [](const CPreBodyCluster* first, const CPreBodyCluster* second) {
        const CPreBodyClusterStatistics& a = first->GetStatistics();
        const CPreBodyClusterStatistics& b = second->GetStatistics();
        // Each key is decisive only where it differs. Clusters equal in all four compare as
        // equivalent, as a sort requires.
        if (a.isRegular != b.isRegular) {
            return a.isRegular;
        }
        if (a.gapCount != b.gapCount) {
            return a.gapCount > b.gapCount;
        }
        if (a.paragraphGapCount != b.paragraphGapCount) {
            return a.paragraphGapCount > b.paragraphGapCount;
        }
        return a.lineCount > b.lineCount;
    });
}

void SortBySize(CPreBodyClusterArray& clusters)
{
    Tsl::QuickSort(clusters, [](const CPreBodyCluster* first, const CPreBodyCluster* second) {
        return first->GetStatistics().lineCount > second->GetStatistics().lineCount;
    });
}

// The seed stays the reference for the whole scan, whatever joins it.
void GroupClusters(CPreBodyClusterArray& clusters, void (*sort)(CPreBodyClusterArray&),
                   CPreBodyCompatibilityTest areCompatible)
{
    // The sort decides which clusters become seeds, and therefore which groups can form at all.
    sort(clusters);
    CPreBodyClusterArray grouped;
    while (!clusters.IsEmpty()) {
        Tsl::CPointerArray<CPreBodyCluster> group;
        group.Add(clusters.DetachAt(0));
        // Scanning from the end keeps the indexes still to be visited valid after a detach. It
        // also means that joiners enter in reverse: from A, B, C, D, where B and D fit A, the
        // group is A, D, B.
        for (int index = clusters.Size() - 1; index >= 0; --index) {
            if (areCompatible(group[0]->GetStatistics(), clusters[index]->GetStatistics())) {
                group.Add(clusters.DetachAt(index));
            }
        }
        Tsl::CArray<const CPreBodyCluster*> members;
        for (const CPreBodyCluster* member : group) {
            members.Add(member);
        }
        grouped.Add(Tsl::MakeOwner<CPreBodyCluster>(group[0]->GetOwner(), members.Span()));
    }
    // The groups stand in the order of their seeds. Merging may have changed their line counts, so
    // a caller that needs them by size has to sort again.
    clusters = std::move(grouped);
}

} // namespace Lumora
