/*
 * Finds the cluster with the most text in each paragraph and relates to it the clusters that have
 * text there. Find runs three passes over one shared map keyed by paragraph: the lengths are
 * gathered, the dominant is chosen, and the relations are written. The passes depend on this
 * order, because a dominant is known only once all clusters have been counted.
 */
#include "fontstyles/relations/FSParagraphDominantRelationsFinder.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/relations/FSFoundRelations.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"

#include <array>

namespace Lumora {

namespace {

// The spare kind is enabled beside the dominants so that readers see both computed.
constexpr std::array DominantKinds{FSRelationKind::ParagraphDominant, FSRelationKind::ParagraphDominantSpare};

} // namespace

void CFSParagraphDominantRelationsFinder::Find()
{
    CFSFoundRelations::Compute(storage, DominantKinds, [this](CFSFoundRelations& found) {
        // The map is a member, so a repeated Find would otherwise count the same text twice.
        paragraphs.DeleteAll();
        CollectParagraphs();
        ChooseDominants();
        Relate(found);
    });
}

void CFSParagraphDominantRelationsFinder::CollectParagraphs()
{
    for (const CFSCluster* cluster : storage.Clusters()) {
        for (const CFSTextRange& range : cluster->ranges) {
            CParagraphEntry& entry = paragraphs.GetOrAdd(range.line->paragraph);
            // Clusters are walked one at a time, so a cluster's earlier entry in a paragraph can
            // only be the last one. Ranges of 10 and 5 symbols in one paragraph become a single
            // entry of 15.
            if (!entry.clusterIds.IsEmpty() && entry.clusterIds.Last() == cluster->id) {
                entry.lengths.Last() += range.Length();
            } else {
                entry.clusterIds.Add(cluster->id);
                entry.lengths.Add(range.Length());
            }
        }
    }
}

void CFSParagraphDominantRelationsFinder::ChooseDominants()
{
    for (auto& [paragraph, entry] : paragraphs) {
        TSL_ASSERT(entry.clusterIds.Size() == entry.lengths.Size());
        int largest = 0;
        for (int index = 0; index < entry.clusterIds.Size(); ++index) {
            // The first cluster met is taken whatever its length. Later ones must be strictly
            // longer, so with lengths 20, 35 and 35 the second wins.
            if (entry.dominantId == NoDominant || entry.lengths[index] > largest) {
                largest = entry.lengths[index];
                entry.dominantId = entry.clusterIds[index];
            }
        }
    }
}

void CFSParagraphDominantRelationsFinder::Relate(CFSFoundRelations& found) const
{
    for (const CFSCluster* cluster : storage.Clusters()) {
        const int total = cluster->ranges.GetTotalLength();
        // Only a cluster that stands for a stored record has no text, and the storages of a page, where dominants
        // are sought, hold none: the walk ends there.
        if (total == 0) {
            return;
        }
        for (const CFSTextRange& range : cluster->ranges) {
            const CParagraphEntry* entry = paragraphs.Find(range.line->paragraph);
            if (entry != nullptr && entry->dominantId != NoDominant) {
                // Each range gives its own relation: a cluster of 40 symbols with 30 in one
                // paragraph and 10 in another yields 3/4 and 1/4, even if both paragraphs have the
                // same dominant.
                found.Add(FSRelationKind::ParagraphDominant,
                          {cluster->id, entry->dominantId, Tsl::rational(range.Length(), total)});
            }
        }
    }
}

} // namespace Lumora
