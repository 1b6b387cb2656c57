#include "runningtitles/bodytext/PreBodyCluster.h"

#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "runningtitles/bodytext/ParagraphStatistics.h"
#include "tessil/Sort.h"

namespace Lumora {

namespace {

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

CPreBodyCluster::CPreBodyCluster(const CBriefLineAllocator& owner, const CPreBodyClusterStatistics& stored)
    : owner(owner), statistics(stored)
{
}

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

const CPreBodyCluster* CPreBodyCluster::GetPageCluster(int pageIndex) const
{
    if (IsMultiPage()) {
        TSL_ASSERT(pageParts.Size() == owner.GetPageCount());
        return pageParts[pageIndex];
    }
    return statistics.pageId == owner.GetPage(pageIndex).GetPageValue() ? this : nullptr;
}

// Each page gets the merge of the members' shares there: a single-page member is a share of its own page.
void CPreBodyCluster::BuildPageParts(std::span<const CPreBodyCluster* const> members)
{
    const int pageCount = owner.GetPageCount();
    for (const CPreBodyCluster* member : members) {
        TSL_ASSERT(!member->IsMultiPage() || member->pageParts.Size() == pageCount);
    }
    pageParts.SetSize(pageCount);
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        Tsl::CArray<const CPreBodyCluster*> shares;
        for (const CPreBodyCluster* member : members) {
            if (const CPreBodyCluster* share = member->GetPageCluster(pageIndex)) {
                TSL_ASSERT(share->statistics.pageId == owner.GetPage(pageIndex).GetPageValue());
                shares.Add(share);
            }
        }
        if (shares.Size() == 1) {
            pageParts.ReplaceAt(Tsl::MakeOwner<CPreBodyCluster>(*shares[0]), pageIndex);
        } else if (shares.Size() > 1) {
            pageParts.ReplaceAt(Tsl::MakeOwner<CPreBodyCluster>(owner, shares.Span()), pageIndex);
        }
    }
}

void SortInPageOrder(CPreBodyClusterArray& clusters)
{
    Tsl::QuickSort(clusters, [](const CPreBodyCluster* first, const CPreBodyCluster* second) {
        const CPreBodyClusterStatistics& a = first->GetStatistics();
        const CPreBodyClusterStatistics& b = second->GetStatistics();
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
    sort(clusters);
    CPreBodyClusterArray grouped;
    while (!clusters.IsEmpty()) {
        Tsl::CPointerArray<CPreBodyCluster> group;
        group.Add(clusters.DetachAt(0));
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
    clusters = std::move(grouped);
}

} // namespace Lumora
