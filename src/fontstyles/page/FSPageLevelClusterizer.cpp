#include "fontstyles/page/FSPageLevelClusterizer.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/merge/FSClustersCreator.h"
#include "fontstyles/merge/FSClustersMerger.h"
#include "fontstyles/merge/FSLineClustersCreator.h"
#include "fontstyles/page/FSPageRelations.h"
#include "fontstyles/text/FSText.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"
#include "util/AbsorbFailure.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Lumora {

namespace {

// The models of the levels are ever looser: 9 merges only where a wrong merge would cost a hundred missed ones.
constexpr std::array<std::uint32_t, 3> StrictLevels = {9, 8, 7};
// A page, once it knows its structure and families, and a table, by its rows and columns, go two levels further.
constexpr std::array<std::uint32_t, 5> PageLevels = {9, 8, 7, 6, 5};

// Every scope is brought down to this many clusters, as far as the mandatory rules allow, so that the next scope's
// passes, which compare pairs, stay small. The batch holds the pages of up to 64 pages and keeps more.
constexpr int ScopeTargetCount = 100;
constexpr int BatchTargetCount = 200;

// Across the blocks of a page only clusters of some length lead a group: a word or two tells too little of its style
// to gather others of the page.
constexpr int PageStepLeaderLength = 10;

// A page of many blocks merges what it holds every so many blocks, so that it never holds all their clusters at
// once.
constexpr int BlocksPerPortion = 50;

// One pass over the clusters of a batch: the strictest model first lets only long clusters meet, then ever shorter
// ones, then the dominants of paragraphs before all others; then ever looser models.
struct CBatchPass {
    std::uint32_t level;
    int minimumLength;
    bool dominantsOnly;
};
constexpr std::array<CBatchPass, 9> BatchPasses = {{{9, 40, false},
                                                    {9, 10, false},
                                                    {9, 0, true},
                                                    {9, 0, false},
                                                    {8, 0, false},
                                                    {7, 0, false},
                                                    {6, 0, false},
                                                    {5, 0, false},
                                                    {4, 0, false}}};

// A table merges the cells of one column before those of its header row, then of a column with its header, then
// of a row.
constexpr std::array<FSRelationKind, 4> TableMergeKinds = {
    FSRelationKind::CommonTableColumnWithoutHeader, FSRelationKind::CommonTableHeaderRow,
    FSRelationKind::CommonTableColumn, FSRelationKind::CommonTableRow};

bool HasSeveralClusters(const CFSClustersStorage& storage)
{
    return storage.Clusters().size() > 1;
}

// Clusters that mostly carry one PDF font become one.
void RunPdfPass(CFSClustersStorage& storage)
{
    CFSClustersMerger merger(storage, FSMergeSortMode::ByLength);
    merger.AddFirstFilter(Tsl::MakeOwner<CFSClustersFilterByPdf>());
    merger.AddSecondFilter(Tsl::MakeOwner<CFSClustersFilterByPdf>());
    merger.AddComparator(Tsl::MakeOwner<CFSClustersComparatorByPdf>());
    merger.Merge();
}

// The model of the level decides on every pair; clusters that share many characters lead. A leader must have at
// least `leaderLength` graphical symbols, when given.
void RunModelPass(CFSClustersStorage& storage, std::uint32_t level, std::optional<int> leaderLength = std::nullopt)
{
    CFSClustersMerger merger(storage, FSMergeSortMode::BySharedCodes);
    if (leaderLength.has_value()) {
        merger.AddFirstFilter(Tsl::MakeOwner<CFSClustersFilterByLength>(*leaderLength));
    }
    merger.AddComparator(Tsl::MakeOwner<CFSClustersComparatorByClassifier>(storage, level));
    merger.Merge();
}

void RunGuardedPdfPass(CFSClustersStorage& storage)
{
    if (HasSeveralClusters(storage)) {
        RunPdfPass(storage);
    }
}

template<std::size_t Count>
void RunGuardedModelPasses(CFSClustersStorage& storage, const std::array<std::uint32_t, Count>& levels,
                           std::optional<int> leaderLength = std::nullopt)
{
    for (const std::uint32_t level : levels) {
        if (HasSeveralClusters(storage)) {
            RunModelPass(storage, level, leaderLength);
        }
    }
}

void MergeToTarget(CFSClustersStorage& storage, int targetCount)
{
    CFSClustersCreator(storage, targetCount).MergeToTarget();
}

// What every scope runs once its relations are known.
void RunStandardStage(CFSClustersStorage& storage)
{
    RunGuardedPdfPass(storage);
    RunGuardedModelPasses(storage, StrictLevels);
    MergeToTarget(storage, ScopeTargetCount);
}

// Cells of one row or column that the model takes for one formatting become one, from the strictest model down.
void RunTableMerges(CFSClustersStorage& storage)
{
    for (const std::uint32_t level : PageLevels) {
        for (const FSRelationKind kind : TableMergeKinds) {
            CFSClustersMerger merger(storage, FSMergeSortMode::BySharedCodes);
            merger.AddComparator(Tsl::MakeOwner<CFSClustersComparatorByRelation>(storage.Relations(kind)));
            merger.AddComparator(Tsl::MakeOwner<CFSClustersComparatorByClassifier>(storage, level));
            merger.Merge();
        }
    }
}

void RunBatchPass(CFSClustersStorage& storage, const CBatchPass& pass)
{
    CFSClustersMerger merger(storage, FSMergeSortMode::ByLength);
    merger.AddFirstFilter(Tsl::MakeOwner<CFSClustersFilterByLength>(pass.minimumLength));
    merger.AddSecondFilter(Tsl::MakeOwner<CFSClustersFilterByLength>(pass.minimumLength));
    if (pass.dominantsOnly) {
        merger.AddFirstFilter(Tsl::MakeOwner<CFSClustersFilterDominantsOnly>());
        merger.AddSecondFilter(Tsl::MakeOwner<CFSClustersFilterDominantsOnly>());
    }
    merger.AddComparator(Tsl::MakeOwner<CFSClustersComparatorByClassifier>(storage, pass.level));
    merger.Merge();
}

// The clusters of each scope move up into the next one's storage, which computes its own relations.
void MoveUp(CFSClustersStorage& from, CFSClustersStorage& to)
{
    to.StoreFrom(from, true);
}

void ClusterLine(CFSLine& line, CFSClustersStorage& paragraphStorage)
{
    CFSClustersStorage storage(paragraphStorage.GetOwner());
    CFSLineClustersCreator creator(line, storage);
    creator.BuildStyleRuns();
    creator.AbsorbWeakRuns(true);
    creator.AbsorbWeakRuns(false);
    Tsl::CArray<CFSCluster*> clusters;
    creator.CreateClusters(clusters);
    FindSimpleRelations(storage);
    RunStandardStage(storage);
    MoveUp(storage, paragraphStorage);
}

void ClusterParagraph(const CFSParagraph& paragraph, CFSClustersStorage& textStorage)
{
    CFSClustersStorage storage(textStorage.GetOwner());
    for (CFSLine* line : paragraph.lines) {
        ClusterLine(*line, storage);
    }
    FindSimpleRelations(storage);
    RunStandardStage(storage);
    MoveUp(storage, textStorage);
}

void ClusterBlockText(const CFSBlockText& text, CFSClustersStorage& blockStorage)
{
    CFSClustersStorage storage(blockStorage.GetOwner());
    for (const CFSParagraph* paragraph : text.paragraphs) {
        ClusterParagraph(*paragraph, storage);
    }
    FindSimpleRelations(storage);
    FindParagraphDominantRelations(storage);
    RunStandardStage(storage);
    MoveUp(storage, blockStorage);
}

void ClusterBlock(const CFSBlock& block, CFSClustersStorage& pageStorage)
{
    CFSClustersStorage storage(pageStorage.GetOwner());
    for (const CFSBlockText* text : block.texts) {
        ClusterBlockText(*text, storage);
    }
    if (block.kind == CFSBlock::Kind::Table) {
        FindSimpleRelations(storage);
        FindParagraphDominantRelations(storage);
        const CFSBlock* const blocks[] = {&block};
        FindTableRelations(storage, blocks);
        RunTableMerges(storage);
    }
    MoveUp(storage, pageStorage);
}

// Relations that hold across the blocks of a page.
void FindPageRelations(const CFSText& page, CFSClustersStorage& pageStorage)
{
    FindSimpleRelations(pageStorage);
    FindParagraphDominantRelations(pageStorage);
    FindTableRelations(pageStorage, page.blocks.Span());
}

// The relations of the blocks so far served their merge; the page storage computes them anew for the next.
void MergeBlocksPortion(const CFSText& page, CFSClustersStorage& pageStorage)
{
    FindPageRelations(page, pageStorage);
    RunStandardStage(pageStorage);
    for (CFSRelationTable& table : pageStorage.AllRelations()) {
        table.Clear();
    }
}

// Only clusters of some length lead here, and no creator runs: the page's structure and families come first.
void MergeAcrossBlocks(const CFSText& page, CFSClustersStorage& pageStorage)
{
    FindPageRelations(page, pageStorage);
    RunGuardedPdfPass(pageStorage);
    RunGuardedModelPasses(pageStorage, StrictLevels, PageStepLeaderLength);
}

} // namespace

void CFSPageLevelClusterizer::CreateInitialClusters(const CFSText& page, CFSClustersStorage& pageStorage)
{
    TSL_ASSERT(pageStorage.Clusters().empty());
    int lastPortion = 0;
    for (int index = 0; index < page.blocks.Size(); ++index) {
        ClusterBlock(*page.blocks[index], pageStorage);
        if (index / BlocksPerPortion > lastPortion) {
            lastPortion = index / BlocksPerPortion;
            MergeBlocksPortion(page, pageStorage);
        }
    }
    MergeAcrossBlocks(page, pageStorage);
}

void CFSPageLevelClusterizer::ClusterPage(const CFSText& page, CFSClustersStorage& pageStorage)
{
    CreateInitialClusters(page, pageStorage);
    FindStructureRelations(page, pageStorage);
    RunStandardStage(pageStorage);
    FindFamilyRelations(pageStorage);
    if (HasSeveralClusters(pageStorage)) {
        RunPdfPass(pageStorage);
        RunGuardedModelPasses(pageStorage, PageLevels);
    }
    MergeToTarget(pageStorage, ScopeTargetCount);
}

void CFSPageLevelClusterizer::ClusterBatch(CFSTextsBatch& batch, CFSClustersStorage& batchStorage,
                                           CFSSerializedClustersStorage& storedClusters)
{
    batchStorage.OpenFromStored(storedClusters);
    for (const CFSText* page : batch.Entries()) {
        if (!page->IsBuilt()) {
            continue;
        }
        CFSClustersStorage pageStorage(batch);
        TSL_ASSERT(pageStorage.Clusters().empty());
        // The page storage is handed over only once the page is clustered, so a page that runs out of memory leaves
        // the batch as it was: its text belongs to no cluster and keeps the formattings of the page operation.
        if (AbsorbFailureOrExhaustion([&] { ClusterPage(*page, pageStorage); })) {
            batchStorage.StoreFrom(pageStorage, false);
        } else {
            batchStorage.UnclusteredRanges().Add(CFSTextRanges::AllText(page->lines.Span()));
        }
    }
    RunPdfPass(batchStorage);
    for (const CBatchPass& pass : BatchPasses) {
        RunBatchPass(batchStorage, pass);
    }
    MergeToTarget(batchStorage, BatchTargetCount);
}

} // namespace Lumora
