/*
 * Checks when font-style clusters gathered over the pages of a document are written back to those
 * pages, and how they pass from one batch to the next through the document's store. Each test lays
 * out its pages, puts a spy in place of the merge models and feeds the pages to the clusterizer in
 * page order. Results are read from two places: the formatting runs of the page's texts and the
 * lengths of the stored clusters. The spy needs its answer before the first page is added, because
 * adding a page can set off the whole merge.
 */
#include "fontstyles/document/FSDocumentLevelClusterizer.h"

#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/ClassifierSpy.h"
#include "tests/support/EmptyMergeModels.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

#include <new>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;

// One unformatted run is enough to fail the page. A page without runs passes, so the answer means
// something only for pages with text; the checks below leave out the empty page 1.
bool HasEveryFormatting(const CBriefPage& page)
{
    for (const CBriefText* text : page.GetTexts()) {
        for (const auto& run : text->GetFormattingRuns().Runs()) {
            if (run.value == CBriefText::NoFormatting) {
                return false;
            }
        }
    }
    return true;
}

TEST(FSDocumentLevelClusterizer, WritesABatchOnceSixtyFourPagesHaveTextAndTheRestAtTheLastPage)
{
    std::vector<Tsl::CPtr<Host::CPage>> pages;
    pages.reserve(66);
    for (int index = 0; index < 66; ++index) {
        // Page 1 is the empty one, so pages 0 to 63 bring 63 pages with text and page 64 brings
        // the 64th.
        pages.push_back(Analysed(Typeset::PageFromText({index == 1 ? "" : "Harbour"})));
    }
    const CBriefDocumentOfPages document(pages);
    // Without this, the later checks could pass on formattings that were there before any
    // clustering.
    ASSERT_FALSE(HasEveryFormatting(document.Page(0)));
    InstallEmptyMergeModels();
    CClassifierSpy models;
    models.answer = [](const CClassifierSpy::CQuestion&) { return 1.0; };
    CFSDocumentLevelClusterizer clusterizer(document.Batch(), document.StoredFontStyles());
    // The empty second page does not count.
    for (int index = 0; index < 64; ++index) {
        clusterizer.AddPage(document.Page(index));
    }
    EXPECT_FALSE(HasEveryFormatting(document.Page(0)));
    clusterizer.AddPage(document.Page(64));
    EXPECT_TRUE(HasEveryFormatting(document.Page(0)));
    EXPECT_TRUE(HasEveryFormatting(document.Page(64)));
    EXPECT_FALSE(HasEveryFormatting(document.Page(65)));
    // This page stands alone in its batch, far short of 64; it is written because no page follows
    // it.
    clusterizer.AddPage(document.Page(65));
    EXPECT_TRUE(HasEveryFormatting(document.Page(65)));
}

// The symbols of each stored cluster but its spaces; the line's end counts with its last word.
std::vector<int> StoredLengths(const CFSSerializedClustersStorage& stored)
{
    std::vector<int> lengths;
    for (const CFSSerializedCluster* record : stored.Clusters()) {
        int length = 0;
        for (const auto& [code, count] : record->charCounts) {
            length += code == u' ' ? 0 : static_cast<int>(count);
        }
        lengths.push_back(length);
    }
    return lengths;
}

TEST(FSDocumentLevelClusterizer, StoresTheClustersOfABatchForTheNextWhichMergesItsOwnIntoThem)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::PageFromText({"The harbour <i>master</i>"}))});
    InstallEmptyMergeModels();
    CClassifierSpy models;
    models.answer = [](const CClassifierSpy::CQuestion&) { return 1.0; };
    // The only page is also the last, so this one call gathers, writes and stores a batch. The
    // clusterizer is a temporary, which leaves the document's store as the link to the next run.
    CFSDocumentLevelClusterizer(document.Batch(), document.StoredFontStyles()).AddPage(document.Page(0));
    // A reference, so the checks after the second run see the store as that run left it.
    const CFSSerializedClustersStorage& stored = document.StoredFontStyles().clusters;
    // The upright words give 3 + 7 = 10; the italic word gives 6, and the line's end makes it 7.
    EXPECT_THAT(StoredLengths(stored), ElementsAre(10, 7));
    EXPECT_EQ(stored.Clusters()[0]->id, CFSSerializedClustersStorage::FirstStoredId);

    // The same page once more: its new clusters join the stored ones, which two stored ones never do.
    models.questions.clear();
    CFSDocumentLevelClusterizer(document.Batch(), document.StoredFontStyles()).AddPage(document.Page(0));
    // Still two records, each doubled: 10 + 10 and 7 + 7. Had the new clusters been stored beside
    // the old ones, there would be four entries.
    EXPECT_THAT(StoredLengths(stored), ElementsAre(20, 14));
    EXPECT_TRUE(HasEveryFormatting(document.Page(0)));
}

// The formatting of every run of the page's texts, text by text.
std::vector<int> FormattingsOf(const CBriefPage& page)
{
    std::vector<int> formattings;
    for (const CBriefText* text : page.GetTexts()) {
        for (const auto& run : text->GetFormattingRuns().Runs()) {
            formattings.push_back(run.value);
        }
    }
    return formattings;
}

TEST(FSDocumentLevelClusterizer, ABatchThatRunsOutOfMemoryKeepsItsFormattingsAndLeavesTheStoredClustersAsTheyWere)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::PageFromText({"Harbour"}))});
    InstallEmptyMergeModels();
    CClassifierSpy models;
    models.answer = [](const CClassifierSpy::CQuestion&) { return 1.0; };
    CFSDocumentLevelClusterizer(document.Batch(), document.StoredFontStyles()).AddPage(document.Page(0));
    const CFSSerializedClustersStorage& stored = document.StoredFontStyles().clusters;
    ASSERT_THAT(StoredLengths(stored), ElementsAre(8));
    // A copy taken before the failing run, to compare with afterwards.
    const std::vector<int> formattings = FormattingsOf(document.Page(0));

    // A page of one cluster asks no model: the first to be asked is the batch's, whose new cluster meets the stored.
    models.questions.clear();
    // The return type is spelled out because a body that only throws would be deduced as void, not
    // as the number that an answer has to be.
    models.answer = [](const CClassifierSpy::CQuestion&) -> double { throw std::bad_alloc(); };
    // The exception has to be caught inside this call; if it came out, the test would fail here.
    CFSDocumentLevelClusterizer(document.Batch(), document.StoredFontStyles()).AddPage(document.Page(0));
    // Proves that the throwing answer was reached. Without a question the two checks below would
    // hold for a run in which nothing failed.
    EXPECT_FALSE(models.questions.empty());
    EXPECT_THAT(StoredLengths(stored), ElementsAre(8));
    EXPECT_EQ(FormattingsOf(document.Page(0)), formattings);
}

} // namespace
} // namespace Lumora
