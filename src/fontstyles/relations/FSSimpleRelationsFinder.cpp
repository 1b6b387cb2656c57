/*
 * Turns the places where text of different clusters meets into weighted relations, handed to
 * CFSFoundRelations inside the callback of its Compute. The constructor collects the runs of the
 * storage's clusters in text order, and the two neighbour searches compare each run with the one
 * before it. The search for common scopes leaves the runs aside and walks each cluster's own
 * ranges, asking the placement which clusters share a line, paragraph or block text. The runs are
 * not collected again, so a finder describes the clusters as they were when it was built.
 */
#include "fontstyles/relations/FSSimpleRelationsFinder.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/relations/FSFoundRelations.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"

#include <array>

namespace Lumora {

namespace {

constexpr char16_t Tab = u'\t';

constexpr std::array NeighbourKinds{FSRelationKind::InlineContact, FSRelationKind::InlineContactOnLeft,
                                    FSRelationKind::InlineContactOnRight};
constexpr std::array TextNeighbourKinds{FSRelationKind::InterlineContact};
constexpr std::array CommonScopeKinds{FSRelationKind::CommonLine, FSRelationKind::CommonParagraph,
                                      FSRelationKind::CommonBlock};

// Callers compare the returned pointers, so two runs count as one text when they share the same
// block text object.
const CFSBlockText* TextOf(const CFSPlacedRange& run)
{
    return run.line->paragraph->blockText;
}

// Half of the run, rounded up, as a share of the cluster's symbols.
Tsl::rational ContactShare(int length, const CFSCluster& cluster)
{
    // A run of 5 in a cluster of 20 symbols gives 3/20. Rounding up keeps a run of a single symbol
    // from weighing 0.
    return {(length + 1) / 2, cluster.symbolCount};
}

} // namespace

CFSSimpleRelationsFinder::CFSSimpleRelationsFinder(CFSClustersStorage& storage)
    : storage(storage), placement(storage.Placement())
{
    CFSClustersPlacement::CollectRangesInTextOrder(storage.Clusters(), runs);
}

void CFSSimpleRelationsFinder::FindNeighbours()
{
    CFSFoundRelations::Compute(storage, NeighbourKinds, [this](CFSFoundRelations& found) {
        // Text order makes it enough to compare adjacent runs. With fewer than two runs the loop
        // does nothing.
        for (int index = 1; index < runs.Size(); ++index) {
            AddNeighbours(runs[index - 1], runs[index], found);
        }
    });
}

void CFSSimpleRelationsFinder::AddNeighbours(const CFSPlacedRange& previous, const CFSPlacedRange& next,
                                             CFSFoundRelations& found) const
{
    TSL_ASSERT(previous.cluster != nullptr && next.cluster != nullptr);
    if (previous.cluster == next.cluster) {
        return;
    }
    TSL_ASSERT(previous.begin < previous.end && next.begin < next.end);
    if (previous.line != next.line) {
        return;
    }
    TSL_ASSERT(previous.end <= next.begin);
    const Tsl::CArray<CFSSymbol>& symbols = previous.line->symbols;
    // `end` is exclusive, so the last symbol of the left run is at `end - 1`. Runs [0, 4) and [4,
    // 9) touch; [0, 4) and [5, 9) do not, as symbol 4 lies between them.
    if (previous.end != next.begin || symbols[previous.end - 1].code == Tab || symbols[next.begin].code == Tab) {
        return;
    }
    const CFSCluster& left = *previous.cluster;
    const CFSCluster& right = *next.cluster;
    // The two directions weigh differently, since each share is taken of its own cluster. A run of
    // 4 from 10 symbols beside a run of 5 from 30 gives 2/10 to the right and 3/30 to the left.
    const Tsl::rational leftShare = ContactShare(previous.end - previous.begin, left);
    const Tsl::rational rightShare = ContactShare(next.end - next.begin, right);
    found.Add(FSRelationKind::InlineContact, {left.id, right.id, leftShare});
    found.Add(FSRelationKind::InlineContactOnRight, {left.id, right.id, leftShare});
    found.Add(FSRelationKind::InlineContact, {right.id, left.id, rightShare});
    found.Add(FSRelationKind::InlineContactOnLeft, {right.id, left.id, rightShare});
}

void CFSSimpleRelationsFinder::FindTextNeighbours()
{
    CFSFoundRelations::Compute(storage, TextNeighbourKinds, [this](CFSFoundRelations& found) {
        for (int index = 1; index < runs.Size(); ++index) {
            const CFSPlacedRange& previous = runs[index - 1];
            const CFSPlacedRange& next = runs[index];
            TSL_ASSERT(previous.cluster != nullptr && next.cluster != nullptr);
            // Unlike inline contacts, a pair may lie on two lines or in two paragraphs, as long as
            // the block text is the same.
            if (previous.cluster == next.cluster || TextOf(previous) != TextOf(next)) {
                continue;
            }
            const CFSCluster& first = *previous.cluster;
            const CFSCluster& second = *next.cluster;
            // The contact counts the whole streak of runs of one cluster up to the border, not
            // just the last run. Sums are taken where the cluster changes, so a streak is summed
            // at most twice, once from each end.
            found.Add(FSRelationKind::InterlineContact,
                      {first.id, second.id, ContactShare(SumRunsBack(index - 1), first)});
            found.Add(FSRelationKind::InterlineContact,
                      {second.id, first.id, ContactShare(SumRunsForward(index), second)});
        }
    });
}

// Counts symbols from `last` backwards until the cluster or the text changes. `last` must be a
// valid index, and its own run is included: runs of 10, 12 and 7 symbols give 29.
int CFSSimpleRelationsFinder::SumRunsBack(int last) const
{
    int sum = 0;
    for (int index = last;
         index >= 0 && runs[index].cluster == runs[last].cluster && TextOf(runs[index]) == TextOf(runs[last]);
         --index) {
        sum += runs[index].end - runs[index].begin;
    }
    return sum;
}

int CFSSimpleRelationsFinder::SumRunsForward(int first) const
{
    int sum = 0;
    for (int index = first; index < runs.Size() && runs[index].cluster == runs[first].cluster &&
                            TextOf(runs[index]) == TextOf(runs[first]);
         ++index) {
        sum += runs[index].end - runs[index].begin;
    }
    return sum;
}

void CFSSimpleRelationsFinder::FindCommonScopes()
{
    CFSFoundRelations::Compute(storage, CommonScopeKinds, [this](CFSFoundRelations& found) {
        for (const CFSCluster* cluster : storage.Clusters()) {
            AddCommonScopes(*cluster, found);
        }
    });
}

void CFSSimpleRelationsFinder::AddCommonScopes(const CFSCluster& cluster, CFSFoundRelations& found) const
{
    // The symbol count is the denominator of the weights below.
    TSL_ASSERT(cluster.symbolCount >= 1);
    const auto relate = [&](std::span<CFSCluster* const> others, int length, FSRelationKind kind) {
        // With fewer than two clusters there is no other one to relate to. The relation runs from
        // this cluster to the others; the opposite one is added when the caller reaches the other
        // cluster.
        if (others.size() < 2 || others.size() > CFSFoundRelations::MaxPairwiseScopeClusters) {
            return;
        }
        for (const CFSCluster* other : others) {
            if (other != &cluster) {
                found.Add(kind, {cluster.id, other->id, Tsl::rational(length, cluster.symbolCount)});
            }
        }
    };
    // Three running sums, each closed when its scope ends. This relies on ranges of the same line,
    // paragraph and text standing next to each other in `ranges`. In a cluster of 20 symbols,
    // ranges of 3 and 2 in one line and 5 in the next line of that paragraph give 5/20 for each
    // line and 10/20 for the paragraph.
    int lineLength = 0;
    int paragraphLength = 0;
    int textLength = 0;
    const CFSTextRanges& ranges = cluster.ranges;
    for (int index = 0; index < ranges.Size(); ++index) {
        const CFSLine& line = *ranges[index].line;
        lineLength += ranges[index].Length();
        paragraphLength += ranges[index].Length();
        textLength += ranges[index].Length();
        // Null after the last range, which fails all three comparisons below and so closes the
        // line, the paragraph and the text.
        const CFSLine* nextLine = index + 1 < ranges.Size() ? ranges[index + 1].line : nullptr;
        if (nextLine == &line) {
            continue;
        }
        relate(placement.GetLineClusters(line), lineLength, FSRelationKind::CommonLine);
        lineLength = 0;
        if (nextLine != nullptr && nextLine->paragraph == line.paragraph) {
            continue;
        }
        relate(placement.GetParagraphClusters(*line.paragraph), paragraphLength, FSRelationKind::CommonParagraph);
        paragraphLength = 0;
        if (nextLine != nullptr && nextLine->paragraph->blockText == line.paragraph->blockText) {
            continue;
        }
        relate(placement.GetTextClusters(*line.paragraph->blockText), textLength, FSRelationKind::CommonBlock);
        textLength = 0;
    }
}

} // namespace Lumora
