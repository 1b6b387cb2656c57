/*
 * Favours fonts that already dominate the pages and paragraphs where a cluster stands. Assess
 * first fixes the current family of every stored cluster, then builds groups of clusters, one per
 * page and later one per paragraph, finds the leading families of each group, and lets Vote reward
 * the matching candidates of the leaders. Families are read from the votes cast so far, so the
 * candidates must have been assessed before. Votes are added to the counters, not written over
 * them.
 */
#include "fonts/detection/FSFontAssessorByUniformFormatting.h"

#include "fonts/detection/FSFontChoice.h"
#include "fonts/services/FSFontList.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/text/FSText.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/results/FSCluster.h"
#include "pagemodel/results/FSLine.h"
#include "tessil/Errors.h"

#include <algorithm>
#include <utility>

namespace Lumora {

namespace {

// Whole lines, each once, those without symbols left out.
void AddWholeLines(std::span<CFSLine* const> lines, CFSTextRanges& ranges)
{
    for (CFSLine* line : lines) {
        if (!line->symbols.IsEmpty()) {
            ranges.Add(CFSTextRange{0, line->symbols.Size(), line});
        }
    }
}

// Families of one class and CJK design compete for a page; those of different ones do not.
std::pair<FSFontClass, FSCjkStyle> ClassOf(const CFSFontEntry& family)
{
    // The first face present speaks for the whole family, in this fixed order; a family must have
    // at least one face.
    for (const CFSFont* face : {family.Regular(), family.Bold(), family.Italic(), family.BoldItalic()}) {
        if (face != nullptr) {
            return {face->FontClass(), face->CjkStyle()};
        }
    }
    TSL_FAIL();
}

int CountCommon(const Tsl::CDynamicBitSet& first, const Tsl::CDynamicBitSet& second)
{
    // IntersectWith changes the set it is called on, so the work is done on a copy.
    Tsl::CDynamicBitSet common = first;
    common.IntersectWith(second);
    return common.Count();
}

} // namespace

CFSFontAssessorByUniformFormatting::CFSFontAssessorByUniformFormatting(const CFSFontList& fontList,
                                                                       const CFSClustersStorage& storage,
                                                                       std::span<CFSCluster* const> leaders,
                                                                       CLeaderOf leaderOf)
    : fontList(fontList), storage(storage), leaders(leaders), leaderOf(std::move(leaderOf))
{
}

void CFSFontAssessorByUniformFormatting::Assess()
{
    // All families are taken before any vote is cast. The page votes can change which candidate is
    // best, and without this the paragraph round would judge by other families than the page
    // round.
    for (const CFSCluster* cluster : storage.Clusters()) {
        clusterFamilies.Set(cluster, GetClusterFamily(*cluster));
    }
    Tsl::CArray<CGroup> pages;
    CollectPageGroups(pages);
    for (CGroup& group : pages) {
        CollectGroupFamilies(group);
    }
    Vote(pages.Span(), FSFontVote::UniformOnPages, PageVotes);
    Tsl::CArray<CGroup> paragraphs;
    CollectParagraphGroups(paragraphs);
    for (CGroup& group : paragraphs) {
        CollectGroupFamilies(group);
    }
    Vote(paragraphs.Span(), FSFontVote::UniformInParagraphs, ParagraphVotes);
}

// The family that the cluster would take now: its stored one, that of its best candidate, or its leader's.
const CFSFontEntry* CFSFontAssessorByUniformFormatting::GetClusterFamily(const CFSCluster& cluster) const
{
    // Follows the leaders until a cluster has a stored record or candidates of its own. The chain
    // must end in such a cluster and must not run in a circle; the assertion catches only a
    // cluster that leads itself.
    const CFSCluster* current = &cluster;
    while (true) {
        const CFSFontChoice& choice = *current->fontChoice;
        if (current->storedRecord != nullptr) {
            // Looked up by name, so the result can be null when the list has no such family;
            // CollectGroupFamilies leaves such clusters out.
            return fontList.FindEntry(choice.family.name);
        }
        if (!choice.candidates.IsEmpty()) {
            const CFSFontVariant* best = FindCandidateWithMostVotes(choice);
            TSL_ASSERT(best != nullptr);
            return &best->font->Entry();
        }
        const CFSCluster& leader = leaderOf(*current);
        TSL_ASSERT(&leader != current);
        current = &leader;
    }
}

void CFSFontAssessorByUniformFormatting::CollectPageGroups(Tsl::CArray<CGroup>& groups) const
{
    for (const CFSText* page : storage.GetOwner().Entries()) {
        // Pages that are not built form no group, so they count neither for a family nor in a
        // cluster's number of pages.
        if (!page->IsBuilt()) {
            continue;
        }
        CGroup& group = groups.AddNew();
        AddWholeLines(page->lines.Span(), group.ranges);
        // The clusters are a span into the placement's data, which must stay unchanged while the
        // groups are in use.
        group.clusters = storage.Placement().GetPageClusters(*page);
    }
}

void CFSFontAssessorByUniformFormatting::CollectParagraphGroups(Tsl::CArray<CGroup>& groups) const
{
    for (const CFSText* page : storage.GetOwner().Entries()) {
        if (!page->IsBuilt()) {
            continue;
        }
        for (const CFSBlock* block : page->blocks) {
            for (const CFSBlockText* text : block->texts) {
                for (const CFSParagraph* paragraph : text->paragraphs) {
                    // Every paragraph makes a group, even one without symbols, so group indices
                    // follow the order of paragraphs over all built pages.
                    CGroup& group = groups.AddNew();
                    AddWholeLines(paragraph->lines.Span(), group.ranges);
                    group.clusters = storage.Placement().GetParagraphClusters(*paragraph);
                }
            }
        }
    }
}

// Of each class, the family that covers the most symbols of the group leads; the first met wins a tie.
void CFSFontAssessorByUniformFormatting::CollectGroupFamilies(CGroup& group) const
{
    // With a single cluster there is nothing to weigh: its own family leads, and the candidate of
    // that family will get the full share for this group.
    if (group.clusters.size() == 1) {
        if (const CFSFontEntry* family = *clusterFamilies.Find(group.clusters.front())) {
            group.families.Add(family);
        }
        return;
    }
    Tsl::CArray<std::pair<const CFSFontEntry*, int>> weights;
    for (const CFSCluster* cluster : group.clusters) {
        // The result of Find is used without a test, so every cluster placed in a group must also
        // be among the storage's clusters.
        const CFSFontEntry* family = *clusterFamilies.Find(cluster);
        if (family == nullptr) {
            continue;
        }
        // Only the symbols inside this group count, so a cluster that is large elsewhere does not
        // dominate a page it barely touches.
        const int common = cluster->ranges.GetCommonLength(group.ranges);
        TSL_ASSERT(common >= 1);
        const auto found =
            std::find_if(weights.begin(), weights.end(), [family](const auto& entry) { return entry.first == family; });
        if (found != weights.end()) {
            found->second += common;
        } else {
            weights.Add({family, common});
        }
    }
    // Each round settles one class and removes all its families, so the loop ends. With A at 120
    // and C at 150 in one class and B at 80 in another, the first round adds C and the second adds
    // B.
    while (!weights.IsEmpty()) {
        auto [leader, leaderWeight] = weights[0];
        weights.DeleteAt(0);
        const auto leaderClass = ClassOf(*leader);
        for (int index = 0; index < weights.Size();) {
            const auto [family, weight] = weights[index];
            if (ClassOf(*family) != leaderClass) {
                ++index;
                continue;
            }
            // Strictly greater, so that on equal weights the family met first stays. The class
            // need not be worked out again, as the new leader has the same one.
            if (weight > leaderWeight) {
                leader = family;
                leaderWeight = weight;
            }
            // The index stays, because the next entry moves into the freed place.
            weights.DeleteAt(index);
        }
        group.families.Add(leader);
    }
}

void CFSFontAssessorByUniformFormatting::Vote(std::span<const CGroup> groups, FSFontVote counter, int votes) const
{
    // Each set holds the indices of groups: those where a cluster occurs, and those where a family
    // leads. Their intersection tells where both hold.
    Tsl::CMap<const CFSCluster*, Tsl::CDynamicBitSet> clusterGroups;
    Tsl::CMap<const CFSFontEntry*, Tsl::CDynamicBitSet> familyGroups;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        for (const CFSCluster* cluster : groups[index].clusters) {
            clusterGroups.GetOrAdd(cluster).Set(static_cast<int>(index));
        }
        for (const CFSFontEntry* family : groups[index].families) {
            familyGroups.GetOrAdd(family).Set(static_cast<int>(index));
        }
    }
    for (const CFSCluster* leader : leaders) {
        TSL_ASSERT(leader->storedRecord == nullptr);
        const Tsl::CDynamicBitSet* own = clusterGroups.Find(leader);
        // A leader found in no group has no share to work out, and leaving it here keeps the
        // division below from dividing by zero.
        if (own == nullptr || own->IsEmpty()) {
            continue;
        }
        const int count = own->Count();
        for (CFSFontVariant* candidate : leader->fontChoice->candidates) {
            if (const Tsl::CDynamicBitSet* led = familyGroups.Find(&candidate->font->Entry())) {
                // Multiplied before dividing, since the division drops the fraction: a cluster on
                // 4 pages whose candidate's family leads on 3 of them gets 3 * 30 / 4 = 22 votes.
                // Groups that the family leads without the cluster add nothing.
                candidate->Vote(counter) += CountCommon(*own, *led) * votes / count;
            }
        }
    }
}

} // namespace Lumora
