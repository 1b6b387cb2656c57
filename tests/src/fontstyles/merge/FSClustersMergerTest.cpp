/*
 * Runs the merger with a comparator that notes the lengths of each pair offered to it and answers
 * by a fixed rule, so that the tests can read off the order of leaders and candidates as well as
 * the clusters left over. The Merge helper builds a fresh merger on the shared storage each time,
 * while the noted calls pile up until a test clears them. The later tests run the creator with a
 * classifier spy and look at which models were asked, and in what order.
 */
#include "fontstyles/merge/FSClustersMerger.h"

#include "fontstyles/merge/FSClustersCreator.h"
#include "tests/src/fontstyles/merge/ClustersFixture.h"
#include "tests/support/ClassifierSpy.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Notes the lengths of every pair that it is asked about, the leader first, and answers by a rule.
class CRecordingComparator final : public CFSClustersComparatorAbstract {
public:
    using CRule = std::function<bool(const CFSCluster&, const CFSCluster&)>;

    CRecordingComparator(std::vector<std::pair<int, int>>& calls, CRule rule) : calls(calls), rule(std::move(rule)) {}

    bool Compare(const CFSCluster& first, const CFSCluster& second) const override
    {
        calls.emplace_back(first.length, second.length);
        return rule(first, second);
    }

private:
    // A reference, because the merger takes the comparator over and is gone when the Merge helper
    // returns, while the notes must outlive it; it also lets the const Compare append.
    std::vector<std::pair<int, int>>& calls;
    CRule rule;
};

bool Always(const CFSCluster&, const CFSCluster&)
{
    return true;
}

bool Never(const CFSCluster&, const CFSCluster&)
{
    return false;
}

class FSClustersMerger : public CClustersFixture {
protected:
    explicit FSClustersMerger(int pageCount = 1) : CClustersFixture(pageCount) {}

    std::vector<std::pair<int, int>> calls;

    void Merge(FSMergeSortMode mode, CRecordingComparator::CRule rule,
               const std::function<void(CFSClustersMerger&)>& configure = {})
    {
        CFSClustersMerger merger(storage, mode);
        merger.AddComparator(Tsl::MakeOwner<CRecordingComparator>(calls, std::move(rule)));
        if (configure) {
            configure(merger);
        }
        merger.Merge();
        storage.CheckConsistency();
    }
};

TEST_F(FSClustersMerger, LeavesAStorageOfOneClusterAsItWas)
{
    const CFSCluster& only = Add(Letters(0, 30));
    Merge(FSMergeSortMode::ByLength, Always);
    EXPECT_THAT(calls, IsEmpty());
    ASSERT_EQ(storage.Clusters().size(), 1U);
    EXPECT_EQ(storage.Clusters()[0], &only);
}

TEST_F(FSClustersMerger, AShortLeaderMergesEachCandidateAtOnce)
{
    Add(Letters(0, 3));
    Add(Letters(3, 2));
    Add(Letters(5, 2));
    Add(Letters(7, 2));
    // Each merge happens before the next comparison, which shows in the leader's length: 3, then 3
    // + 2 = 5, then 7, and 9 at the end.
    Merge(FSMergeSortMode::ByLength, Always);
    EXPECT_THAT(calls, ElementsAre(Pair(3, 2), Pair(5, 2), Pair(7, 2)));
    EXPECT_THAT(Lengths(), ElementsAre(9));
    EXPECT_EQ(storage.Placement().GetLineClusters(*batch.Lines()[0]).size(), 1U);
    EXPECT_EQ(storage.Clusters()[0]->ranges, Letters(0, 9));
}

TEST_F(FSClustersMerger, ALongLeaderCollectsUntilItsCandidatesOutweighIt)
{
    Add(Letters(0, 100));
    Add(Letters(100, 50));
    Add(Letters(150, 40));
    Add(Letters(190, 30));
    Add(Letters(220, 25));
    // After 50 and 40 the collected 90 letters do not yet outweigh the leader's 100; with 30 more
    // they are 120, the group is merged, and the leader goes on at 220.
    Merge(FSMergeSortMode::ByLength, Always);
    // The fourth candidate meets the leader that the first three have grown.
    EXPECT_THAT(calls, ElementsAre(Pair(100, 50), Pair(100, 40), Pair(100, 30), Pair(220, 25)));
    EXPECT_THAT(Lengths(), ElementsAre(245));
}

TEST_F(FSClustersMerger, NeverJoinsTwoClustersOfEarlierBatches)
{
    Add(Letters(0, 100));
    AddStored(3);
    AddStored(3);
    Merge(FSMergeSortMode::ByLength, Always);
    // The second stored cluster is not even offered to the group that holds the first.
    EXPECT_THAT(calls, ElementsAre(Pair(100, 3)));
    EXPECT_THAT(Lengths(), ElementsAre(103, 3));
    EXPECT_NE(storage.Clusters()[0]->storedRecord, nullptr);
}

TEST_F(FSClustersMerger, AGroupKeepsTheWritingOfTheFirstCandidateThatHasOne)
{
    // Signs of no writing lead; once they took Latin letters, Hebrew ones may not join.
    Add(Letters(0, 100), 0);
    Add(Letters(100, 50), 1);
    const CFSCluster& hebrew = Add(Letters(150, 40), 3);
    // The writing counts from the moment a candidate is collected, not from the merge: 50 letters
    // do not outweigh 100, yet the Hebrew cluster is no longer offered.
    Merge(FSMergeSortMode::ByLength, Always);
    EXPECT_THAT(calls, ElementsAre(Pair(100, 50)));
    EXPECT_THAT(Lengths(), ElementsAre(150, 40));
    EXPECT_EQ(storage.Clusters()[1], &hebrew);
    EXPECT_EQ(storage.Clusters()[0]->writing, 1);
}

TEST_F(FSClustersMerger, OffersLeadersByLengthOrByTheLettersThatOthersShare)
{
    const auto addClusters = [this] {
        // "abc" twice, and the longer "klmnopqrst", whose letters no other cluster has.
        Add(Letters(0, 3));
        Add(Letters(20, 3));
        Add(Letters(50, 10));
    };
    // The rule Never leaves the three clusters unmerged, so all four runs in this test start from
    // the same storage and differ only in mode and filters.
    addClusters();
    Merge(FSMergeSortMode::ByLength, Never);
    EXPECT_THAT(calls, ElementsAre(Pair(10, 3), Pair(10, 3), Pair(3, 3)));

    calls.clear();
    Merge(FSMergeSortMode::BySharedCodes, Never);
    EXPECT_THAT(calls, ElementsAre(Pair(3, 3), Pair(3, 10), Pair(3, 10)));

    calls.clear();
    Merge(FSMergeSortMode::ByLength, Never,
          [](CFSClustersMerger& merger) { merger.AddFirstFilter(Tsl::MakeOwner<CFSClustersFilterByLength>(10)); });
    EXPECT_THAT(calls, ElementsAre(Pair(10, 3), Pair(10, 3)));

    calls.clear();
    // The first filter picks leaders and the second picks candidates: each candidate in this order
    // has 3 letters, under the bound of 4, so no pair is compared.
    Merge(FSMergeSortMode::ByLength, Never,
          [](CFSClustersMerger& merger) { merger.AddSecondFilter(Tsl::MakeOwner<CFSClustersFilterByLength>(4)); });
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(FSClustersMerger, RefusesAnUnknownSortMode)
{
    Add(Letters(0, 3));
    Add(Letters(3, 3));
    EXPECT_THROW(Merge(static_cast<FSMergeSortMode>(2), Always), Tsl::CInternalError);
}

TEST_F(FSClustersMerger, CarriesTheRelationsOfTheMergedClustersToTheNewOne)
{
    const CFSCluster& first = Add(Letters(0, 3));
    const CFSCluster& second = Add(Letters(3, 3));
    const CFSCluster& other = Add(Letters(40, 20), 1, FSClusterStyleFlag::Italic);
    CFSRelationTable& contacts = storage.Relations(FSRelationKind::InlineContact);
    contacts.Enable();
    contacts.Add({first.id, other.id, 1});
    contacts.Add({second.id, other.id, 1});
    const std::uint32_t otherId = other.id;
    Merge(FSMergeSortMode::ByLength, Always);
    ASSERT_EQ(storage.Clusters().size(), 2U);
    const CFSCluster& merged = *storage.Clusters()[1];
    EXPECT_EQ(merged.length, 6);
    // Both parts touched the third cluster with weight 1, and the merged one does so with 1 as
    // well, not with the sum of 2.
    EXPECT_EQ(contacts.GetWeight(merged.id, otherId), Tsl::rational(1));
    contacts.CheckConsistency();
}

// Runs before any test that installs the models, which the process loads once.
// One-letter clusters over enough pages for a pass too large to look at every pair.
class FSClustersMergerOfManyClusters : public FSClustersMerger {
protected:
    static constexpr int PageCount = 6;

    FSClustersMergerOfManyClusters() : FSClustersMerger(PageCount) {}

    /// The smallest pass whose sweep would look at more pairs than a pass may.
    static int SmallestBoundedPass()
    {
        int count = 2;
        // The product is taken in 64 bits so that it does not overflow. With a bound of 10 pairs,
        // 5 clusters would give exactly 10 and be allowed, so the result would be 6, which gives
        // 15.
        while (std::int64_t{count} * (count - 1) / 2 <= CFSClustersMerger::MaxPairsPerPass) {
            ++count;
        }
        return count;
    }

    void AddLetters(int count)
    {
        constexpr int PageLetters = LinesPerPage * LineLength;
        ASSERT_LE(count, PageCount * PageLetters);
        for (int letter = 0; letter < count; ++letter) {
            Add(Letters(letter % PageLetters, 1, letter / PageLetters));
        }
    }
};

TEST_F(FSClustersMergerOfManyClusters, ALeaderOfAVeryLargePassLooksOnlyAtItsShareOfThePairsNearestToIt)
{
    const int count = SmallestBoundedPass();
    const int share = static_cast<int>(CFSClustersMerger::MaxPairsPerPass / count);
    AddLetters(count);
    Merge(FSMergeSortMode::ByLength, Always);
    // Each of the first two leaders takes its share of candidates and so ends at share + 1; the
    // third takes whatever is left. With a bound of 10 and 6 clusters the share would be 10 / 6 =
    // 1, and the lengths 2, 2 and 2.
    EXPECT_THAT(Lengths(), ElementsAre(share + 1, share + 1, count - 2 * (share + 1)));
}

TEST_F(FSClustersMergerOfManyClusters, APassLooksAtEveryPairUpToTheBoundAndAtNoMoreBeyondIt)
{
    const int count = SmallestBoundedPass();
    // One cluster fewer than the smallest bounded pass is the largest pass that still looks at
    // every pair, n(n - 1) / 2 of them; the cluster added later tips it over.
    AddLetters(count - 1);
    Merge(FSMergeSortMode::ByLength, Never);
    EXPECT_EQ(calls.size(), std::size_t(count - 1) * std::size_t(count - 2) / 2);
    calls.clear();
    AddLetters(1);
    Merge(FSMergeSortMode::ByLength, Never);
    // The last leaders have fewer candidates left than their share.
    EXPECT_LE(calls.size(), CFSClustersMerger::MaxPairsPerPass);
    EXPECT_GT(calls.size(), CFSClustersMerger::MaxPairsPerPass / 2);
}

// A process loads the merge models once, and the other tests of this program load them, so this one looks in a
// process of its own, which starts the program again for this test alone.
TEST_F(FSClustersMerger, AMissingModelFileFailsTheFirstComparisonByAModelAsAnyModelFileWould)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child process, whose failed expectations reach the parent only as
    // an exit code. The comparator is built outside the checked lambda, so the exception has to
    // come from Compare.
    EXPECT_EXIT(
        {
            const CFSCluster& first = Add(Letters(0, 30));
            const CFSCluster& second = Add(Letters(30, 20));
            const TestSupport::CTemporaryFolder empty;
            Tsl::SetSharedFilesFolder(PatternsFolderName, Tsl::FromUtf8(empty.PathOf("")));
            const CFSClustersComparatorByClassifier byModel(storage, 9);
            EXPECT_THAT([&] { byModel.Compare(first, second); },
                        testing::ThrowsMessage<Tsl::CException>(testing::HasSubstr("Lumora.FSEmergency.pat")));
            std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

class FSClustersCreator : public CClustersFixture {
protected:
    FSClustersCreator() { InstallEmptyMergeModels(); }

    CClassifierSpy spy;

    std::vector<std::string> ModelsAsked() const
    {
        std::vector<std::string> models;
        for (const CClassifierSpy::CQuestion& question : spy.questions) {
            // Questions to one model in a row become one entry, so the list gives the order of the
            // passes, not the number of pairs; a model that came back later would be listed again.
            if (models.empty() || models.back() != question.model) {
                models.push_back(question.model);
            }
        }
        return models;
    }
};

TEST_F(FSClustersCreator, RunsNoPassWhenTheNewClustersAreFewEnough)
{
    Add(Letters(0, 30));
    Add(Letters(30, 20));
    AddStored(5);
    CFSClustersCreator(storage, 3).MergeToTarget();
    // Three clusters stand against a target of 2, but the stored one is not counted, so no pass
    // runs.
    CFSClustersCreator(storage, 2).MergeToTarget();
    EXPECT_THAT(spy.questions, IsEmpty());
    EXPECT_EQ(storage.Clusters().size(), 3U);
}

TEST_F(FSClustersCreator, TriesLooserModelsUntilTheTargetIsMetAndThenTheMandatoryRules)
{
    Add(Letters(0, 30));
    Add(Letters(30, 20));
    Add(Letters(50, 10));
    spy.answer = [](const CClassifierSpy::CQuestion&) { return 0.0; };
    // An answer of 0.0 refuses each pair, so all six models are tried in turn, and the single
    // cluster of 30 + 20 + 10 = 60 letters comes from the pass that asks no model.
    CFSClustersCreator(storage, 1).MergeToTarget();
    EXPECT_THAT(ModelsAsked(), ElementsAre("Merge1", "Merge03", "Merge01", "Emergency3", "Emergency2", "Emergency1"));
    EXPECT_THAT(Lengths(), ElementsAre(60));
    for (const CClassifierSpy::CQuestion& question : spy.questions) {
        EXPECT_LE(question.features.at("FSCPF_Statistics_Length1"), question.features.at("FSCPF_Statistics_Length2"));
    }

    spy.questions.clear();
    Add(Letters(60, 20));
    Add(Letters(80, 20));
    // Only Merge03 says yes now; once it has brought 60 + 20 + 20 letters into one cluster, the
    // target of 1 is met and no looser model is asked.
    spy.answer = [](const CClassifierSpy::CQuestion& question) { return question.model == "Merge03" ? 1.0 : 0.0; };
    CFSClustersCreator(storage, 1).MergeToTarget();
    EXPECT_THAT(ModelsAsked(), ElementsAre("Merge1", "Merge03"));
    EXPECT_THAT(Lengths(), ElementsAre(100));
}

} // namespace
} // namespace Lumora
