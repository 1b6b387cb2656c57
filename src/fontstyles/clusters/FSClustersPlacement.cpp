/*
 * Keeps, for lines, paragraphs, block texts and pages, lists of the clusters whose ranges lie
 * there. Entering a cluster and taking it out share one walk over its ranges, so both touch the
 * same places equally often. This holds only while the ranges stay as they were on entry: to
 * change them, take the cluster out first and enter it again afterwards.
 */
#include "fontstyles/clusters/FSClustersPlacement.h"

#include "fontstyles/text/FSText.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"

namespace Lumora {

namespace {

// Matches by address and takes out one entry a call; the walk calls again for a place that the
// cluster entered twice.
void RemoveFirst(Tsl::CArray<CFSCluster*>& list, const CFSCluster& cluster)
{
    for (int index = 0; index < list.Size(); ++index) {
        if (list[index] == &cluster) {
            list.DeleteAt(index);
            return;
        }
    }
    TSL_ASSERT(false && "the cluster is missing from a place that it has symbols in");
}

} // namespace

// Compares each range only with the one before. Ranges on lines L1, L1, L2 of one paragraph change
// L1, L2 and the paragraph once each, but a cluster that goes from paragraph P to Q and back
// changes P twice.
template<class TChange>
void CFSClustersPlacement::WalkPlaces(CFSCluster& cluster, TChange&& change)
{
    const CFSLine* lastLine = nullptr;
    const CFSParagraph* lastParagraph = nullptr;
    const CFSBlockText* lastText = nullptr;
    const CFSText* lastPage = nullptr;
    for (const CFSTextRange& range : cluster.ranges) {
        const CFSLine* line = range.line;
        if (line == lastLine) {
            continue;
        }
        lastLine = line;
        change(lines.GetOrAdd(line));
        // The same paragraph means the same block text and page, so the higher levels need no
        // look.
        if (line->paragraph == lastParagraph) {
            continue;
        }
        lastParagraph = line->paragraph;
        change(paragraphs.GetOrAdd(lastParagraph));
        if (lastParagraph->blockText == lastText) {
            continue;
        }
        lastText = lastParagraph->blockText;
        change(texts.GetOrAdd(lastText));
        const CFSText* page = lastText->block->text;
        if (page != lastPage) {
            lastPage = page;
            change(pages.GetOrAdd(page));
        }
    }
}

void CFSClustersPlacement::AddCluster(CFSCluster& cluster)
{
    WalkPlaces(cluster, [&cluster](Tsl::CArray<CFSCluster*>& list) { list.Add(&cluster); });
}

void CFSClustersPlacement::RemoveCluster(CFSCluster& cluster)
{
    WalkPlaces(cluster, [&cluster](Tsl::CArray<CFSCluster*>& list) { RemoveFirst(list, cluster); });
}

std::span<CFSCluster* const> CFSClustersPlacement::ListOf(const CLists& lists, const void* key)
{
    const Tsl::CArray<CFSCluster*>* list = lists.Find(key);
    // A place never entered and one whose list was emptied by removals look the same to the
    // caller.
    return list != nullptr ? list->Span() : std::span<CFSCluster* const>();
}

std::span<CFSCluster* const> CFSClustersPlacement::GetLineClusters(const CFSLine& line) const
{
    return ListOf(lines, &line);
}

std::span<CFSCluster* const> CFSClustersPlacement::GetParagraphClusters(const CFSParagraph& paragraph) const
{
    return ListOf(paragraphs, &paragraph);
}

std::span<CFSCluster* const> CFSClustersPlacement::GetTextClusters(const CFSBlockText& text) const
{
    return ListOf(texts, &text);
}

std::span<CFSCluster* const> CFSClustersPlacement::GetPageClusters(const CFSText& page) const
{
    return ListOf(pages, &page);
}

void CFSClustersPlacement::CollectRangesInTextOrder(std::span<CFSCluster* const> clusters,
                                                    Tsl::CArray<CFSPlacedRange>& ranges)
{
    TSL_ASSERT(ranges.IsEmpty());
    for (CFSCluster* cluster : clusters) {
        for (const CFSTextRange& range : cluster->ranges) {
            ranges.Add({range.begin, range.end, range.line, cluster});
        }
    }
    // The temporary ranges borrow the order that CFSTextRange defines, so that it is not spelled
    // out again here.
    Tsl::QuickSort(ranges.Span(), [](const CFSPlacedRange& first, const CFSPlacedRange& second) {
        return CFSTextRange{first.begin, first.end, first.line}.IsBefore({second.begin, second.end, second.line});
    });
}

} // namespace Lumora
