/*
 * Picks at most one parent for each cluster without a stored record by scoring it against the
 * other clusters, and offers derived finders the tests they build their scores from. FindRelations
 * drives the work: it calls GetPairWeight for each ordered pair with a candidate, so the cost
 * grows with the square of the number of clusters. Scores may read kinds filled earlier through
 * Weight. What a run finds reaches the storage only after the last candidate, so no score depends
 * on it.
 */
#include "fontstyles/relations/FSBasePairRelationsFinder.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/formatting/FSClustersHeightComparator.h"
#include "fontstyles/relations/FSFoundRelations.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSPdfFontStyle.h"
#include "tessil/Errors.h"

#include <algorithm>

namespace Lumora {

namespace {

// The height comparison weighs the letters of the shorter cluster ten times.
constexpr int HeightWeightBasePerLetter = 10;

} // namespace

void CFSBasePairRelationsFinder::FindRelations()
{
    const FSRelationKind kinds[] = {kind};
    CFSFoundRelations::Compute(storage, kinds, [this](CFSFoundRelations& found) {
        for (const CFSCluster* candidate : storage.Clusters()) {
            if (candidate->storedRecord != nullptr || !IsCandidate(*candidate)) {
                continue;
            }
            const CFSCluster* parent = nullptr;
            Tsl::rational best = 0;
            for (const CFSCluster* other : storage.Clusters()) {
                if (other == candidate) {
                    continue;
                }
                const Tsl::rational weight = GetPairWeight(*candidate, *other);
                // The comparison is strict and starts from 0, so a weight of 0 never makes a
                // parent. Of the weights 1/4, 1/2 and 1/2 the first 1/2 wins: storage order
                // settles ties.
                if (weight > best) {
                    best = weight;
                    parent = other;
                }
            }
            if (parent != nullptr) {
                found.Add(kind, {candidate->id, parent->id, 1});
            }
        }
    });
}

Tsl::rational CFSBasePairRelationsFinder::Weight(FSRelationKind relationKind, const CFSCluster& candidate,
                                                 const CFSCluster& other) const
{
    return storage.Relations(relationKind).GetWeight(candidate.id, other.id);
}

bool CFSBasePairRelationsFinder::AreBothPdfStyled(const CFSCluster& first, const CFSCluster& second)
{
    return first.IsPdfStyleDominant() && second.IsPdfStyleDominant();
}

const CFSPdfFontStyle& CFSBasePairRelationsFinder::DominantStyle(const CFSCluster& cluster)
{
    TSL_ASSERT(cluster.dominantPdfStyle != nullptr);
    return *cluster.dominantPdfStyle;
}

bool CFSBasePairRelationsFinder::AgreeInStyle(const CFSCluster& first, const CFSCluster& second, std::uint32_t flags)
{
    // The exclusive or leaves the bits in which the two differ, and the mask drops differences in
    // flags that the caller did not ask about.
    return ((first.styleFlags.Bits() ^ second.styleFlags.Bits()) & flags) == 0;
}

bool CFSBasePairRelationsFinder::HaveCompatibleHeights(const CFSCluster& first, const CFSCluster& second)
{
    CFSClustersHeightComparator comparator(first, second,
                                           HeightWeightBasePerLetter * std::min(first.length, second.length));
    return comparator.Compare() >= FSHeightVerdict::Compatible;
}

bool CFSBasePairRelationsFinder::IsReliable(const CFSFeaturePair& feature)
{
    return feature.value != 0 && feature.weight >= MinFeatureWeight;
}

bool CFSBasePairRelationsFinder::IsRatioWithin(int first, int second, Tsl::rational low, Tsl::rational high)
{
    // A second value of 0 counts as 1 to keep the denominator valid, so 30 against 0 gives 30.
    // Both bounds are inclusive.
    const Tsl::rational ratio(first, std::max(second, 1));
    return ratio >= low && ratio <= high;
}

} // namespace Lumora
