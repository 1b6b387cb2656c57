#include "runningtitles/series/RtSeriesGroups.h"

#include "runningtitles/series/RtHypothesesSeries.h"
#include "runningtitles/series/RtSeriesFinderML.h"

namespace Lumora {

void CRtSeriesGroups::SplitOverlappingSeries(Tsl::CPointerArray<CRtHypothesesSeries>& series)
{
    // Both loops read the length anew, so that the series split off meanwhile are split in their turn.
    for (int first = 0; first < series.Size(); ++first) {
        for (int second = 0; second < series.Size(); ++second) {
            if (second == first) {
                continue;
            }
            CRtHypothesesSeries& split = *series[first];
            const Tsl::CDynamicBitSet& other = series[second]->GetPages();
            if (!split.GetPages().HasIntersection(other) || split.GetPages().IsSubsetOf(other)) {
                continue;
            }
            Tsl::CDynamicBitSet shared = split.GetPages();
            shared.IntersectWith(other);
            split.RecountMarked();
            series.Add(Tsl::MakeOwner<CRtHypothesesSeries>(split, shared));
        }
    }
    CRtSeriesFinderML::SortSeries(series);
}

void CRtSeriesGroups::GroupSeries(const Tsl::CPointerArray<CRtHypothesesSeries>& series,
                                  Tsl::CArray<Tsl::CDynamicBitSet>& groups)
{
    groups.DeleteAll();
    Tsl::CDynamicBitSet remaining;
    remaining.AddRange(0, series.Size());
    while (!remaining.IsEmpty()) {
        const int root = remaining.FindFirstElement();
        remaining.Clear(root);
        Tsl::CDynamicBitSet group{root};
        Tsl::CDynamicBitSet pages = series[root]->GetPages();
        // A series may share pages only with one taken after it, so the sweeps go on until one adds nothing.
        for (bool added = true; added;) {
            added = false;
            for (int index = remaining.FindFirstElement(); index != Tsl::NotFound; index = remaining.FindNext(index)) {
                if (series[index]->GetPages().HasIntersection(pages)) {
                    group.Set(index);
                    remaining.Clear(index);
                    pages.UnionWith(series[index]->GetPages());
                    added = true;
                }
            }
        }
        groups.Add(std::move(group));
    }
}

} // namespace Lumora
