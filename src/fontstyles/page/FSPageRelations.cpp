/*
 * Fills the relation tables of a storage by running the finders over its clusters, one function
 * for each group of relations. The merges of a scope read these tables, so a scope calls the
 * functions it needs before its merge passes. For tables and page structure, the kinds are enabled
 * here before anything is searched for.
 */
#include "fontstyles/page/FSPageRelations.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/relations/FSInsideFamilyRelationsFinder.h"
#include "fontstyles/relations/FSParagraphDominantRelationsFinder.h"
#include "fontstyles/relations/FSSimpleRelationsFinder.h"
#include "fontstyles/relations/FSStructureRelationsFinder.h"
#include "fontstyles/relations/FSTableRelationsFinder.h"
#include "fontstyles/text/FSText.h"
#include "pagemodel/results/FSCluster.h"

#include <array>

namespace Lumora {

namespace {

// The table finder runs once for each block, so the kinds are enabled once before it.
constexpr std::array<FSRelationKind, 4> TableKinds = {
    FSRelationKind::CommonTableRow, FSRelationKind::CommonTableHeaderRow, FSRelationKind::CommonTableColumn,
    FSRelationKind::CommonTableColumnWithoutHeader};

constexpr std::array<FSRelationKind, 5> StructureKinds = {FSRelationKind::PageDominant, FSRelationKind::Header,
                                                          FSRelationKind::PageNumberInHeader, FSRelationKind::Footer,
                                                          FSRelationKind::PageNumberInFooter};

// Every cluster of the page leans on the page's dominant cluster, the dominant on itself too.
void RelateToPageDominant(CFSClustersStorage& pageStorage, std::uint32_t dominant)
{
    CFSRelationTable& table = pageStorage.Relations(FSRelationKind::PageDominant);
    // With clusters 4, 7 and 9 and dominant 7, the table gains 4 to 7, 7 to 7 and 9 to 7, each
    // with the value 1.
    for (const CFSCluster* cluster : pageStorage.Clusters()) {
        table.Add({cluster->id, dominant, 1});
    }
}

} // namespace

void FindSimpleRelations(CFSClustersStorage& storage)
{
    CFSSimpleRelationsFinder finder(storage);
    finder.FindNeighbours();
    finder.FindTextNeighbours();
    finder.FindCommonScopes();
}

// Needed from the block text upwards; the line and paragraph scopes merge without these relations.
void FindParagraphDominantRelations(CFSClustersStorage& storage)
{
    CFSParagraphDominantRelationsFinder(storage).Find();
}

void FindTableRelations(CFSClustersStorage& storage, std::span<const CFSBlock* const> blocks)
{
    // This happens even when the span holds no blocks, so the kinds are enabled though nothing is
    // then found.
    for (const FSRelationKind kind : TableKinds) {
        storage.Relations(kind).Enable();
    }
    CFSTableRelationsFinder finder(storage);
    for (const CFSBlock* block : blocks) {
        finder.FindRelations(*block);
    }
}

void FindStructureRelations(const CFSText& page, CFSClustersStorage& pageStorage)
{
    // Enabling comes before both early returns, so a page without blocks or without a dominant
    // still leaves all five kinds enabled, with no relations added here.
    for (const FSRelationKind kind : StructureKinds) {
        pageStorage.Relations(kind).Enable();
    }
    if (page.blocks.IsEmpty()) {
        return;
    }
    CFSStructureRelationsFinder finder(page, pageStorage);
    finder.FindPageDominant();
    // The dominant is known only after FindPageDominant; without one, the remaining structure
    // relations are skipped too.
    if (finder.Dominant() == CFSStructureRelationsFinder::NoDominant) {
        return;
    }
    RelateToPageDominant(pageStorage, finder.Dominant());
    finder.FindRelations();
}

// ClusterPage calls this after the structure relations have served a standard stage, so families
// are sought among clusters that are already merged that far.
void FindFamilyRelations(CFSClustersStorage& pageStorage)
{
    CFSInsideFamilyRelationsFinder::Find(pageStorage);
}

} // namespace Lumora
