/*
 * Runs the relation finders together on generated pages and checks what they leave in the storage.
 * For each seed a document is generated, one of its pages is recognized and built into a host
 * page, and its words are dealt out to at most three clusters. The finders then fill the relation
 * tables of that page's storage, every table is checked for consistency, and the family builder
 * runs last on the same storage. The clusters must be drawn before any finder runs, since both
 * finders and builder work on them.
 */
#include "fontstyles/relations/FSClustersFamiliesBuilder.h"
#include "fontstyles/relations/FSInsideFamilyRelationsFinder.h"
#include "fontstyles/relations/FSParagraphDominantRelationsFinder.h"
#include "fontstyles/relations/FSSimpleRelationsFinder.h"
#include "fontstyles/relations/FSStructureRelationsFinder.h"
#include "fontstyles/relations/FSTableRelationsFinder.h"
#include "host/ocr/HostPageBuilder.h"
#include "tests/src/fontstyles/relations/RelationsPage.h"
#include "tools/typeset/generator/Generator.h"
#include "tools/typeset/page/Recognition.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

constexpr int DocumentCount = 12;
constexpr int ClusterCount = 3;

// The words of every line go to three clusters in turn; the spaces between them stay unclustered.
void DrawWordClusters(CRelationsPage& page)
{
    Tsl::CArray<CFSTextRanges> ranges;
    ranges.SetSize(ClusterCount);
    // The count runs on from line to line: after a line of four words, which go to clusters 0, 1,
    // 2 and 0, the next line starts with cluster 1.
    int word = 0;
    for (CFSLine* line : page.Text().lines) {
        int begin = 0;
        // The index goes one past the last symbol, so that a word at the end of the line is closed
        // without a space behind it.
        for (int index = 0; index <= line->symbols.Size(); ++index) {
            if (index < line->symbols.Size() && line->symbols[index].code != u' ') {
                continue;
            }
            // A leading or doubled space leaves nothing between begin and index. In "ab  c" the
            // ranges are 0 to 2 and 4 to 5, and the second space adds none.
            if (index > begin) {
                ranges[word++ % ClusterCount].Add({begin, index, line});
            }
            begin = index + 1;
        }
    }
    for (const CFSTextRanges& clusterRanges : ranges) {
        // A page of fewer than three words leaves a list empty, and no cluster is made from it.
        if (!clusterRanges.IsEmpty()) {
            CFSCluster& cluster = page.storage.AddCluster(Tsl::MakeOwner<CFSCluster>(
                page.storage, page.storage.TakeNextId(), FSClusterStyleFlag{}, 1, clusterRanges));
            page.storage.Placement().AddCluster(cluster);
        }
    }
}

void FindEveryRelation(CRelationsPage& page)
{
    CFSClustersStorage& storage = page.storage;
    CFSSimpleRelationsFinder finder(storage);
    finder.FindNeighbours();
    finder.FindTextNeighbours();
    finder.FindCommonScopes();
    CFSParagraphDominantRelationsFinder(storage).Find();
    // The table and structure finders get their tables enabled by the caller, unlike the simple
    // finder, which enables its own. This is done even on a page without tables, where the table
    // kinds just stay empty.
    for (const FSRelationKind kind :
         {FSRelationKind::CommonTableRow, FSRelationKind::CommonTableHeaderRow, FSRelationKind::CommonTableColumn,
          FSRelationKind::CommonTableColumnWithoutHeader, FSRelationKind::PageDominant, FSRelationKind::Header,
          FSRelationKind::PageNumberInHeader, FSRelationKind::Footer, FSRelationKind::PageNumberInFooter}) {
        storage.Relations(kind).Enable();
    }
    CFSTableRelationsFinder tables(storage);
    for (const CFSBlock* block : page.Text().blocks) {
        tables.FindRelations(*block);
    }
    CFSStructureRelationsFinder structure(page.Text(), storage);
    structure.FindPageDominant();
    // FindRelations throws an internal error when there is no page dominant, as on a page without
    // clustered symbols.
    if (structure.Dominant() != CFSStructureRelationsFinder::NoDominant) {
        structure.FindRelations();
    }
    CFSInsideFamilyRelationsFinder::Find(storage);
}

// Every finder runs on the pages of generated documents of every kind, with their tables, headers and notes, and
// leaves every table consistent; the families then hold every cluster once.
TEST(GeneratedPagesRelations, EveryFinderLeavesConsistentTablesOnGeneratedPages)
{
    int tableRelations = 0;
    for (int seed = 0; seed < DocumentCount; ++seed) {
        const Typeset::CDocument generated = Typeset::GenerateDocument(seed, {.pageCount = 2});
        // Even seeds take the first page and odd seeds the second, so the divisor must not exceed
        // pageCount.
        CRelationsPage page(Host::BuildHostPage(Typeset::Recognize(generated.pages[seed % 2].print)));
        DrawWordClusters(page);
        FindEveryRelation(page);
        for (const CFSRelationTable& table : page.storage.AllRelations()) {
            EXPECT_NO_THROW(table.CheckConsistency()) << "seed " << seed << ", kind " << table.Kind();
        }
        tableRelations += page.storage.Relations(FSRelationKind::CommonTableRow).Size();
        // Neighbouring words go to different clusters, so a paragraph of two words already gives a
        // relation; an empty table would mean that the checks above had little to look at.
        EXPECT_FALSE(page.storage.Relations(FSRelationKind::CommonParagraph).IsEmpty()) << "seed " << seed;

        Tsl::CPointerArray<CFSClustersFamily> families;
        CFSClustersFamiliesBuilder(page.storage, families).Build();
        // The sizes of the families must add up to the number of clusters, such as 2 + 1 for
        // three: a cluster left out lowers the sum, and one held twice raises it.
        int members = 0;
        for (const CFSClustersFamily* family : families) {
            members += family->members.Size();
        }
        EXPECT_EQ(members, page.storage.Clusters().size()) << "seed " << seed;
    }
    // Some of the pages have tables.
    EXPECT_GT(tableRelations, 0);
}

} // namespace
} // namespace Lumora
