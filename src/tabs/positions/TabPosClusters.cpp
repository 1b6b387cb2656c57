/*
 * Gathers the tab positions of one column item into clusters and gives back their means as common
 * positions. Process makes a corrector for each item that has a column index; the corrector fills
 * the clusters through AddPosition and then asks FindNearestCluster and GetValue where a stop
 * belongs. The tolerance must be set before either search, and all positions must be in before the
 * first question, since each one added can shift a mean.
 */
#include "tabs/positions/TabPosClusters.h"

#include "paragraphs/stream/TextStreamItem.h"
#include "tabs/positions/TabPositionsCorrector.h"
#include "tessil/Errors.h"
#include "util/NumberTools.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Lumora {

void CTabPosClusters::Process(std::span<CTextStreamItem* const> items)
{
    for (const CTextStreamItem* item : items) {
        if (item->GetColumnIndex() == CTextStreamItem::NoColumn) {
            continue;
        }
        CTabPositionsCorrector corrector(*item, CalcTolerance(*item));
        for (const bool isRightToLeft : {true, false}) {
            corrector.CollectTabStops(isRightToLeft);
            corrector.MoveTabStops(isRightToLeft);
            // Otherwise the stops of the second direction would be drawn to means that were
            // measured from the opposite side.
            corrector.DeleteClusters();
        }
    }
}

// Without any measured line, only equal stops go together.
int CTabPosClusters::CalcTolerance(const CTextStreamItem& item)
{
    std::int64_t heights = 0;
    std::int64_t lineCount = 0;
    for (const CTextStreamParagraph* paragraph : item.GetParagraphs()) {
        if (paragraph->GetMeanLineHeight() != CTextStreamParagraph::NoLineHeight) {
            heights += paragraph->GetMeanLineHeight();
            lineCount += paragraph->GetLineCount();
        }
    }
    if (lineCount == 0) {
        return 0;
    }
    return std::clamp(RoundDiv(LineHeightsPerTolerance * heights, lineCount), MinTolerance, MaxTolerance);
}

int CTabPosClusters::GetTolerance() const
{
    TSL_ASSERT(tolerance != NoTolerance);
    return tolerance;
}

void CTabPosClusters::AddPosition(int position)
{
    const int limit = GetTolerance();
    CSeriesStatisticsAccumulator* chosen = nullptr;
    for (CSeriesStatisticsAccumulator& cluster : clusters) {
        // The distance is to the mean so far, so the order of positions matters. With a limit of
        // 700, 1000 and 1600 give a mean of 1300, and 2000 then just joins; straight after 1000 it
        // would have opened a cluster of its own. Equal counts leave the earlier cluster chosen.
        if (!cluster.IsEmpty() && std::abs(cluster.GetRoundedMean() - position) <= limit &&
            (chosen == nullptr || cluster.Count() > chosen->Count())) {
            chosen = &cluster;
        }
    }
    if (chosen == nullptr) {
        chosen = &clusters.AddNew();
    }
    chosen->Add(position);
}

// Of two clusters within the tolerance, the larger one wins, however near the other.
int CTabPosClusters::FindNearestCluster(int position) const
{
    const int limit = GetTolerance();
    // The tolerance does not bound this search: a position far from all clusters still gets the
    // nearest.
    int best = Tsl::NotFound;
    int bestDistance = 0;
    for (int index = 0; index < clusters.Size(); ++index) {
        const CSeriesStatisticsAccumulator& cluster = clusters[index];
        if (cluster.IsEmpty()) {
            continue;
        }
        const int distance = std::abs(cluster.GetRoundedMean() - position);
        if (best == Tsl::NotFound || distance < bestDistance ||
            (bestDistance <= limit && distance <= limit && cluster.Count() > clusters[best].Count())) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Lumora
