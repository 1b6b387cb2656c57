/*
 * Runs the page-level clustering on small typeset pages and compares the texts of the clusters
 * that remain. Open builds the document, the batch of its lines and the storage, each upon the one
 * before, then puts a spy in place of the merge models. The spy gives one probability for all
 * pairs and records the questions, so a test steers the merges through mergeAnswer and reads the
 * results through ClusterTexts and ModelsAsked. A test that needs another answer must set it on
 * the spy after Open, which makes a new one.
 */
#include "fontstyles/page/FSPageLevelClusterizer.h"

#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/UnicodeString.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/ClassifierSpy.h"
#include "tests/support/EmptyMergeModels.h"
#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Lumora {
namespace {

using namespace testing;

// The pages analysed as the page operation leaves them, and their batch of font-style texts. The merge models are
// the spy's answers.
class FSPageLevelClusterizer : public Test {
protected:
    explicit FSPageLevelClusterizer() { InstallEmptyMergeModels(); }

    // May be called again within a test, as the loop over block counts does. The old objects go in
    // the reverse order of their making, since the storage was built on the batch and the batch on
    // the document's structure.
    void Open(const std::vector<Tsl::CPtr<Host::CPage>>& pages)
    {
        spy.reset();
        storage.reset();
        batch.reset();
        document.reset();
        document = std::make_unique<CBriefDocumentOfPages>(pages);
        batch = std::make_unique<CFSTextsBatch>(document->Batch().GetDocumentStructure());
        for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
            batch->AddPage(document->Page(index));
        }
        storage = std::make_unique<CFSClustersStorage>(*batch);
        // From here on the spy stands for the merge models, and for them only.
        spy.emplace();
        // The answer is read when a question comes, not when the spy is made, so a test may set
        // mergeAnswer before or after this call.
        spy->answer = [this](const CClassifierSpy::CQuestion&) { return mergeAnswer; };
    }

    void ClusterPage(const std::vector<std::string>& lines)
    {
        Open({Analysed(Typeset::PageFromText(lines))});
        CFSPageLevelClusterizer::ClusterPage(batch->GetEntry(0), *storage);
    }

    // The text of each cluster, its words in text order with one space between, the clusters sorted.
    std::vector<std::string> ClusterTexts() const
    {
        std::vector<std::string> texts;
        for (const CFSCluster* cluster : storage->Clusters()) {
            std::u16string text;
            for (const CFSTextRange& range : cluster->ranges) {
                for (int index = range.begin; index < range.end; ++index) {
                    const char16_t code = range.line->symbols[index].code;
                    // Control characters and the line separator U+2028 count as spaces, so line
                    // ends inside a range do not show in the expected texts.
                    const bool isSpace = code == u' ' || code < u' ' || code == u'\u2028';
                    if (!isSpace) {
                        // A space is added neither at the start nor after another space, which
                        // leaves one space between words however many separators stood there.
                        text += code;
                    } else if (!text.empty() && text.back() != u' ') {
                        text += u' ';
                    }
                }
                if (!text.empty() && text.back() != u' ') {
                    text += u' ';
                }
            }
            while (!text.empty() && text.back() == u' ') {
                text.pop_back();
            }
            texts.push_back(Tsl::ToUtf8(text));
        }
        // Sorting makes the expected lists independent of the order in which the storage keeps its
        // clusters.
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // Repeated questions to one model collapse into one name. The names come in string order,
    // which is why Merge10 stands before Merge3.
    std::set<std::string> ModelsAsked() const
    {
        std::set<std::string> models;
        for (const CClassifierSpy::CQuestion& question : spy->questions) {
            models.insert(question.model);
        }
        return models;
    }

    /// The probability of one formatting that the merge models give every pair.
    double mergeAnswer = 0;
    std::optional<CClassifierSpy> spy;
    std::unique_ptr<CBriefDocumentOfPages> document;
    std::unique_ptr<CFSTextsBatch> batch;
    /// What earlier batches left.
    const Tsl::CPtr<CFSSerializedClustersStorage> storedClusters = Tsl::MakeObject<CFSSerializedClustersStorage>();
    // Declared after the batch and the document, so it is destroyed before them.
    std::unique_ptr<CFSClustersStorage> storage;
};

TEST_F(FSPageLevelClusterizer, MergesWhatTheModelsAcceptAcrossEveryScopeButNeverAcrossTheMandatoryRules)
{
    mergeAnswer = 1;
    ClusterPage({"The harbour master keeps a", "record of <b>every</b> vessel.", "", "Readings are <i>taken</i>",
                 "twice a day."});
    // The bold word joins the plain text, and so do the lines beyond the empty one. The italic
    // word stays apart although the models accept every pair, so its sentence reads without it.
    EXPECT_THAT(ClusterTexts(),
                ElementsAre("The harbour master keeps a record of every vessel. Readings are twice a day.", "taken"));
}

TEST_F(FSPageLevelClusterizer, KeepsApartWhatTheModelsRefuseWhileAPageHoldsFewClusters)
{
    ClusterPage({"The harbour master", "keeps a record."});
    // Each word is a run of its own, and the spaces join the word before them.
    EXPECT_THAT(ClusterTexts(), ElementsAre("The", "a", "harbour", "keeps", "master", "record."));
    EXPECT_THAT(ModelsAsked(), ElementsAre("Merge1", "Merge10", "Merge100", "Merge3", "Merge30"));
}

TEST_F(FSPageLevelClusterizer, BringsAPageOfManyClustersDownByTheLooseModelsAndThenByTheRulesAlone)
{
    // The models refuse every pair here, as mergeAnswer is still 0. The 35 lines give 35 x 3 = 105
    // short runs.
    ClusterPage(std::vector<std::string>(35, "a <i>b</i> c"));
    EXPECT_THAT(ModelsAsked(), IsSupersetOf({"Emergency1", "Emergency2", "Emergency3"}));
    ASSERT_EQ(storage->Clusters().size(), 2U);
    // The larger cluster comes first: two plain letters from each of 35 lines make 70, with the
    // spaces not counted.
    EXPECT_EQ(storage->Clusters()[0]->length, 70);
}

TEST_F(FSPageLevelClusterizer, MergesThePageEveryFiftyBlocksSoThatItNeverHoldsAllTheirClusters)
{
    // Each block brings three short clusters, too short to lead the merges across the blocks.
    for (const int blockCount : {50, 51}) {
        Typeset::CPageBuilder builder;
        for (int block = 0; block < blockCount; ++block) {
            // Five blocks go in a row and the division drops the remainder, so block 7 stands at
            // 300 + 2 x 400 = 1100 across and 300 + 1 x 300 = 600 down.
            builder.Text({300 + block % 5 * 400, 300 + block / 5 * 300}, {"a <i>b</i> c"});
        }
        Open({Analysed(builder.Build())});
        CFSPageLevelClusterizer::CreateInitialClusters(batch->GetEntry(0), *storage);
        // Fifty blocks keep all their 50 x 3 = 150 clusters. One block more sets off the merge,
        // and two clusters are left instead of 153.
        EXPECT_EQ(storage->Clusters().size(), blockCount == 50 ? 150U : 2U) << blockCount;
    }
}

TEST_F(FSPageLevelClusterizer, APageThatRunsOutOfMemoryLeavesItsTextToNoClusterAndTheBatchGoesOn)
{
    Open({Analysed(Typeset::PageFromText({"The harbour master"})),
          Analysed(Typeset::PageFromText({"keeps a record."}))});
    // The first page is the first to ask the models.
    bool exhausted = false;
    // Set after Open, whose own answer it replaces. It throws once and then accepts every pair, so
    // the second page can merge into one cluster.
    spy->answer = [&](const CClassifierSpy::CQuestion&) -> double {
        if (!exhausted) {
            exhausted = true;
            throw std::bad_alloc();
        }
        return 1;
    };
    CFSPageLevelClusterizer::ClusterBatch(*batch, *storage, *storedClusters);
    EXPECT_TRUE(exhausted);
    EXPECT_THAT(ClusterTexts(), ElementsAre("keeps a record."));
    // The failed page must leave no partial clusters: its whole text is listed as unclustered, and
    // the coverage check then accepts the storage.
    EXPECT_EQ(storage->UnclusteredRanges(), CFSTextRanges::AllText(batch->GetEntry(0).lines.Span()));
    storage->CheckCoverage();
}

} // namespace
} // namespace Lumora
