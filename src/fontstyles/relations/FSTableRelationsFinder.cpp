/*
 * Turns the grid positions of a table's texts into weighted relations between the clusters that
 * occur together in a row or column. `FindRelations` sorts the texts of the block into groups by
 * row and by column, and `AddCellGroupRelations` then relates the clusters of one group to each
 * other under the kind it is given. Both write into the one set of found relations that the lambda
 * receives.
 */
#include "fontstyles/relations/FSTableRelationsFinder.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/relations/FSFoundRelations.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/BriefDaBlock.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"
#include "tessil/Sort.h"

namespace Lumora {

namespace {

using CTextGroups = Tsl::CArray<Tsl::CArray<const CFSBlockText*>>;

void AddToGroup(CTextGroups& groups, int index, const CFSBlockText& text)
{
    // Indices come in any order and may leave gaps, so the groups up to the index are made first:
    // index 3 with one group present adds three. A group left empty has no clusters and yields no
    // relations.
    while (groups.Size() <= index) {
        groups.AddNew();
    }
    groups[index].Add(&text);
}

} // namespace

CFSTableRelationsFinder::CFSTableRelationsFinder(CFSClustersStorage& storage)
    : storage(storage), placement(storage.Placement())
{
}

void CFSTableRelationsFinder::FindRelations(const CFSBlock& block)
{
    if (block.kind != CFSBlock::Kind::Table) {
        return;
    }
    CFSFoundRelations::Compute(storage, {}, [&](CFSFoundRelations& found) {
        CTextGroups rows;
        CTextGroups columns;
        CTextGroups columnsWithoutHeader;
        for (const CFSBlockText* text : block.texts) {
            const std::optional<CBriefDaBlock::CCell>& cell = text->briefText->GetElement().GetBlock().GetCell();
            TSL_ASSERT(cell.has_value());
            // A cell that spans several rows or columns counts only in those of its top left
            // corner.
            const int row = cell->gridRect.top;
            const int column = cell->gridRect.left;
            TSL_ASSERT(row >= 0 && column >= 0);
            AddToGroup(rows, row, *text);
            AddToGroup(columns, column, *text);
            if (row > HeaderRow) {
                AddToGroup(columnsWithoutHeader, column, *text);
            }
        }
        // One text in any row is enough to create the group of row 0, so the index is valid here
        // even if the header row itself has no text.
        if (!rows.IsEmpty()) {
            AddCellGroupRelations(FSRelationKind::CommonTableHeaderRow, rows[HeaderRow].Span(), found);
        }
        for (const auto& texts : rows) {
            AddCellGroupRelations(FSRelationKind::CommonTableRow, texts.Span(), found);
        }
        for (const auto& texts : columns) {
            AddCellGroupRelations(FSRelationKind::CommonTableColumn, texts.Span(), found);
        }
        for (const auto& texts : columnsWithoutHeader) {
            AddCellGroupRelations(FSRelationKind::CommonTableColumnWithoutHeader, texts.Span(), found);
        }
    });
}

void CFSTableRelationsFinder::AddCellGroupRelations(FSRelationKind kind, std::span<const CFSBlockText* const> texts,
                                                    CFSFoundRelations& found) const
{
    CFSTextRanges ranges;
    Tsl::CArray<const CFSCluster*> clusters;
    Tsl::CHashTable<std::uint32_t> seen;
    for (const CFSBlockText* text : texts) {
        for (const CFSParagraph* paragraph : text->paragraphs) {
            for (CFSLine* line : paragraph->lines) {
                ranges.Add({0, line->symbols.Size(), line});
            }
        }
        for (const CFSCluster* cluster : placement.GetTextClusters(*text)) {
            // A cluster may occur in several texts of the group; listing it twice would add its
            // pairs again.
            if (seen.Add(cluster->id)) {
                clusters.Add(cluster);
            }
        }
    }
    // The pairs grow with the square of the clusters, 50 of them giving 2450, so the limit is
    // checked before any pair is added.
    if (clusters.Size() > static_cast<int>(CFSFoundRelations::MaxPairwiseScopeClusters)) {
        return;
    }
    Tsl::QuickSort(clusters, [](const CFSCluster* a, const CFSCluster* b) { return a->id < b->id; });
    for (const CFSCluster* cluster : clusters) {
        TSL_ASSERT(cluster->symbolCount >= 1);
        const int common = cluster->ranges.GetCommonLength(ranges);
        TSL_ASSERT(common > 0);
        // The weight belongs to the first cluster of the pair, so the two directions can differ:
        // with 30 of its 120 symbols here a cluster relates to the others by 1/4, while one that
        // lies wholly in the group relates back by 1.
        const Tsl::rational weight(common, cluster->symbolCount);
        for (const CFSCluster* other : clusters) {
            if (other != cluster) {
                found.Add(kind, {cluster->id, other->id, weight});
            }
        }
    }
}

} // namespace Lumora
