/*
 * Checks the table that holds weighted, directed relations between cluster ids, first alone with
 * made-up ids and then inside a clusters storage. A table must have a kind before it takes
 * relations, and being enabled marks that kind as computed, even when nothing was found. The later
 * tests follow relations through the life of a storage: a merge moves them to the new cluster, a
 * copy or a stored form translates their ids, and a computation puts found relations into the
 * storage only if it succeeds.
 */
#include "fontstyles/relations/FSRelationTable.h"

#include "fonts/detection/FSFontChoice.h"
#include "fontstyles/clusters/FSClustersStorage.h"
#include "fontstyles/clusters/FSSerializedClustersStorage.h"
#include "fontstyles/relations/FSFoundRelations.h"
#include "fontstyles/text/FSTextsBatch.h"
#include "pagemodel/results/FSCluster.h"
#include "tessil/Errors.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

using Tsl::rational;

// Brings a free-standing table to the state in which it takes relations. It works once for a
// table, because a second Number or Enable throws.
CFSRelationTable& Numbered(CFSRelationTable& table, FSRelationKind kind = FSRelationKind::CommonLine)
{
    table.Number(kind);
    table.Enable();
    return table;
}

TEST(FSRelationTable, AddingSumsWeightsUpToOneAndAPairHoldsFromAQuarter)
{
    CFSRelationTable table;
    Numbered(table);
    table.Add({1, 2, rational(3, 4)});
    // 3/4 + 3/4 would be 3/2, so the sum stops at 1.
    table.Add({1, 2, rational(3, 4)});
    table.Add({2, 1, rational(1, 4)});
    // A weight below a quarter is stored and counted in Size, but Has does not report the pair.
    table.Add({3, 1, rational(1, 5)});
    EXPECT_EQ(table.GetWeight(1, 2), 1);
    EXPECT_EQ(table.GetWeight(2, 1), rational(1, 4));
    EXPECT_TRUE(table.Has(2, 1));
    EXPECT_FALSE(table.Has(3, 1));
    // Direction matters: 3 to 1 was added, and 1 to 3 stays unknown.
    EXPECT_EQ(table.GetWeight(1, 3), 0);
    EXPECT_FALSE(table.Has(1, 3));
    ASSERT_NE(table.FindBackward(1), nullptr);
    EXPECT_EQ(table.FindBackward(1)->Size(), 2);
    // Set replaces the weight where Add would have summed it, and the pair is not counted again.
    table.Set(1, 2, rational(1, 3));
    EXPECT_EQ(table.GetWeight(1, 2), rational(1, 3));
    EXPECT_EQ(table.Size(), 3);
    EXPECT_NO_THROW(table.CheckConsistency());
}

TEST(FSRelationTable, BrokenExpectationsAreInternalErrors)
{
    CFSRelationTable unnumbered;
    EXPECT_THROW(unnumbered.Add({1, 2, 1}), Tsl::CInternalError);
    EXPECT_THROW(unnumbered.CheckConsistency(), Tsl::CInternalError);

    CFSRelationTable table;
    Numbered(table);
    EXPECT_THROW(table.Number(FSRelationKind::Footer), Tsl::CInternalError);
    EXPECT_THROW(table.Enable(), Tsl::CInternalError);
    EXPECT_THROW(table.Add({1, 2, rational(3, 2)}), Tsl::CInternalError);
    EXPECT_THROW(table.Add({1, 2, -1}), Tsl::CInternalError);
    table.Add({1, 2, 1});
    // Clear drops the relations and the computed mark but keeps the kind, so the next Add needs no
    // new Number.
    table.Clear();
    EXPECT_FALSE(table.IsEnabled());
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(table.FindForward(1), nullptr);
    // Relations may enter a table that is not enabled. From then on the mark is refused, so Enable
    // has to come before the first Add or after a Clear.
    table.Add({1, 2, 1});
    // Relations exist, so the kind can no longer be marked computed.
    EXPECT_THROW(table.Enable(), Tsl::CInternalError);
}

TEST(FSRelationTable, TheStrongestPartnerIsTheFirstOfTheLargestWeight)
{
    CFSRelationTable table;
    Numbered(table);
    // An id without partners gives a result that does not exist and has weight 0, so a caller can
    // compare weights without a check first.
    EXPECT_FALSE(table.GetStrongestPartner(1).Exists());
    EXPECT_EQ(table.GetStrongestPartner(1).weight, 0);
    table.Add({1, 7, rational(1, 3)});
    table.Add({1, 3, rational(1, 2)});
    table.Add({1, 5, rational(1, 2)});
    const CFSRelationPartner best = table.GetStrongestPartner(1);
    EXPECT_EQ(best.weight, rational(1, 2));
    const CFSRelationTable::CPartners& partners = *table.FindForward(1);
    // Partners 3 and 5 tie at 1/2. The winner depends on the walking order of the set, not on the
    // order of adding, so the loop finds it in the same walk.
    for (const std::uint32_t partner : partners) {
        if (table.GetWeight(1, partner) == best.weight) {
            EXPECT_EQ(best.id, partner) << "the first of the equal weights wins";
            break;
        }
    }
    // Partners are those of the first id only.
    EXPECT_FALSE(table.GetStrongestPartner(7).Exists());
}

TEST(FSRelationTable, TheCommonWeightSumsTheSmallerWeightOfEverySharedPartner)
{
    CFSRelationTable table;
    Numbered(table);
    table.Add({1, 10, rational(1, 2)});
    table.Add({1, 11, rational(1, 4)});
    table.Add({1, 12, 1});
    table.Add({2, 10, rational(1, 3)});
    table.Add({2, 11, 1});
    table.Add({2, 13, 1});
    // Partner 10 gives min(1/2, 1/3) and partner 11 gives min(1/4, 1), together 7/12. Partners 12
    // and 13 belong to one side and add nothing.
    EXPECT_EQ(table.GetCommonWeight(1, 2), rational(1, 3) + rational(1, 4));
    EXPECT_EQ(table.GetCommonWeight(2, 1), table.GetCommonWeight(1, 2));
    EXPECT_EQ(table.GetCommonWeight(1, 10), 0);

    Tsl::CArray<CFSRelation> partners;
    table.CollectPartners(1, partners);
    // Partners are appended to the array. Id 4 has none, so the three of id 1 stay as they were.
    table.CollectPartners(4, partners);
    ASSERT_EQ(partners.Size(), 3);
    rational sum = 0;
    for (const CFSRelation& relation : partners) {
        EXPECT_EQ(relation.firstId, 1U);
        EXPECT_EQ(relation.weight, table.GetWeight(1, relation.secondId));
        sum = sum + relation.weight;
    }
    EXPECT_EQ(sum, rational(7, 4));
}

TEST(FSRelationTable, RemovingKeepsThePartnerSetsOnlyWhenAsked)
{
    CFSRelationTable table;
    Numbered(table);
    table.Add({1, 2, 1});
    table.Add({1, 3, 1});
    table.Remove(1, 2, false, false);
    EXPECT_EQ(table.GetWeight(1, 2), 0);
    // When its last partner goes, the set goes too: the lookup gives null rather than an empty
    // set.
    EXPECT_EQ(table.FindBackward(2), nullptr);
    EXPECT_EQ(table.FindForward(1)->Size(), 1);
    // Removing a pair that is already gone changes nothing.
    table.Remove(1, 2, false, false);
    EXPECT_NO_THROW(table.CheckConsistency());

    // A partner left behind is a broken invariant until the caller takes it out.
    table.Remove(1, 3, true, false);
    EXPECT_THROW(table.CheckConsistency(), Tsl::CInternalError);
}

// Clusters of 10 and 30 letters of one line, and their union, in a storage of one page.
class FSRelationTableOfClusters : public testing::Test {
protected:
    CBriefDocumentOfPages document{
        {Analysed(Typeset::PageFromText({"Tidewaters rise twice daily along the coast here"}))}};
    CFSTextsBatch batch{document.Batch().GetDocumentStructure()};
    CFSClustersStorage storage{batch};

    // The page must be in the batch before a cluster is added, since Add takes its ranges from the
    // first line.
    FSRelationTableOfClusters() { batch.AddPage(document.Page(0)); }

    // Makes a plain cluster of the symbols from begin up to end, which is excluded, and enters it
    // in the placement as well as in the storage.
    CFSCluster& Add(int begin, int end)
    {
        CFSTextRanges ranges;
        ranges.Add({begin, end, batch.Lines()[0]});
        CFSCluster& cluster = storage.AddCluster(
            Tsl::MakeOwner<CFSCluster>(storage, storage.TakeNextId(), FSClusterStyleFlag{}, 1, ranges));
        storage.Placement().AddCluster(cluster);
        return cluster;
    }

    // Makes the cluster that a merge would give, but leaves the sources in the storage and the
    // placement unchanged. The relations are left to the test, which moves them with
    // TransferOnMerge.
    CFSCluster& Union(std::span<const CFSCluster* const> sources)
    {
        return storage.AddCluster(Tsl::MakeOwner<CFSCluster>(storage, storage.TakeNextId(), sources));
    }

    // The tables of a storage already have their kinds, so they need no Number. Call this once for
    // a kind, as enabling it again throws.
    CFSRelationTable& Table(FSRelationKind kind)
    {
        CFSRelationTable& table = storage.Relations(kind);
        table.Enable();
        return table;
    }
};

TEST_F(FSRelationTableOfClusters, AMergeWeighsOutgoingRelationsByShareAndAddsIncomingOnes)
{
    const CFSCluster& a = Add(0, 10);
    const CFSCluster& b = Add(10, 40);
    const CFSCluster& y = Add(40, 48);
    const CFSCluster* merged[] = {&a, &b};
    const CFSCluster& n = Union(merged);
    ASSERT_EQ(a.symbolCount, 10);
    ASSERT_EQ(n.symbolCount, 40);
    CFSRelationTable& table = Table(FSRelationKind::InlineContact);
    table.Add({a.id, y.id, 1});
    table.Add({b.id, y.id, rational(1, 3)});
    table.Add({y.id, a.id, rational(3, 4)});
    table.Add({y.id, b.id, rational(1, 2)});
    table.TransferOnMerge(merged, &n);
    // Outgoing weights are averaged by symbol count: (10 x 1 + 30 x 1/3) / 40 = 1/2.
    EXPECT_EQ(table.GetWeight(n.id, y.id), rational(1, 2));
    // Incoming weights are added, and 3/4 + 1/2 = 5/4 is cut to 1.
    EXPECT_EQ(table.GetWeight(y.id, n.id), 1);
    EXPECT_EQ(table.Size(), 2);
    EXPECT_EQ(table.FindForward(a.id), nullptr);
    EXPECT_EQ(table.FindBackward(b.id), nullptr);
    EXPECT_NO_THROW(table.CheckConsistency());
}

// Both ends of both relations fall into the union, so they become one relation of the new cluster
// to itself. It follows the outgoing rule: a plain sum of 1/2 and 1 would have been cut to 1.
TEST_F(FSRelationTableOfClusters, MergingADominantKeepsItsSelfRelationByShare)
{
    const CFSCluster& d = Add(0, 30);
    const CFSCluster& e = Add(30, 40);
    const CFSCluster* merged[] = {&e, &d};
    const CFSCluster& n = Union(merged);
    CFSRelationTable& table = Table(FSRelationKind::ParagraphDominant);
    table.Add({d.id, d.id, 1});
    table.Add({e.id, d.id, rational(1, 2)});
    table.TransferOnMerge(merged, &n);
    // (10 x 1/2 + 30 x 1) / 40.
    EXPECT_EQ(table.GetWeight(n.id, n.id), rational(7, 8));
    EXPECT_EQ(table.Size(), 1);
    EXPECT_NO_THROW(table.CheckConsistency());
}

TEST_F(FSRelationTableOfClusters, AMergeThatTouchesNoRelationChangesNothing)
{
    const CFSCluster& a = Add(0, 10);
    const CFSCluster& b = Add(10, 20);
    const CFSCluster& c = Add(20, 30);
    const CFSCluster* merged[] = {&a, &b};
    CFSRelationTable& table = Table(FSRelationKind::CommonLine);
    // An empty table, an empty list and untouched clusters need no new cluster.
    EXPECT_NO_THROW(table.TransferOnMerge(merged, nullptr));
    table.Add({c.id, c.id, 1});
    EXPECT_NO_THROW(table.TransferOnMerge({}, nullptr));
    EXPECT_NO_THROW(table.TransferOnMerge(merged, nullptr));
    EXPECT_EQ(table.GetWeight(c.id, c.id), 1);
    // This relation has a merged cluster as its second id, which is enough to need a new cluster
    // to carry it.
    table.Add({c.id, a.id, 1});
    EXPECT_THROW(table.TransferOnMerge(merged, nullptr), Tsl::CInternalError);
}

TEST_F(FSRelationTableOfClusters, StoringAStorageTranslatesItsRelationsUnlessToldNotTo)
{
    for (int kind = 0; kind < FSRelationKindCount; ++kind) {
        // A kind serves as the index of its table, so the two must agree throughout the storage.
        EXPECT_EQ(storage.AllRelations()[static_cast<std::size_t>(kind)].Kind(), kind);
    }
    const CFSCluster& a = Add(0, 10);
    const CFSCluster& b = Add(10, 48);
    Table(FSRelationKind::CommonParagraph).Add({a.id, b.id, rational(2, 3)});

    CFSClustersStorage without(batch);
    // The flag leaves the relations out: the clusters are taken over, and every kind still counts
    // as not computed.
    without.StoreFrom(storage, true);
    for (const CFSRelationTable& table : without.AllRelations()) {
        EXPECT_FALSE(table.IsEnabled());
        EXPECT_TRUE(table.IsEmpty());
    }

    CFSClustersStorage with(batch);
    // Uses up one id, so that the copied clusters do not start at the first id of the new storage.
    with.TakeNextId();
    with.StoreFrom(storage, false);
    for (const CFSRelationTable& table : with.AllRelations()) {
        // One kind was enabled in the source, yet the copy has all of them enabled.
        EXPECT_TRUE(table.IsEnabled()) << table.Kind();
    }
    const CFSRelationTable& copied = with.Relations(FSRelationKind::CommonParagraph);
    ASSERT_EQ(copied.Size(), 1);
    // The storage orders clusters by size, so b comes first and takes the first new id after the one taken.
    EXPECT_EQ(copied.GetWeight(with.Clusters()[1]->id, with.Clusters()[0]->id), rational(2, 3));
}

TEST_F(FSRelationTableOfClusters, CopyingNeedsTheSameKindAndEveryId)
{
    CFSRelationTable& source = Table(FSRelationKind::Header);
    // A table deals in bare ids and does not ask whether clusters with these ids exist; this
    // storage has none.
    source.Add({1, 2, 1});
    CFSRelationTable other;
    other.Number(FSRelationKind::Footer);
    const Tsl::CMap<std::uint32_t, std::uint32_t> ids{{1, 5}, {2, 6}};
    EXPECT_THROW(other.CopyTranslated(source, ids), Tsl::CInternalError);
    CFSRelationTable target;
    target.Number(FSRelationKind::Header);
    // Id 2 has no translation, so the relation cannot be copied.
    EXPECT_THROW(target.CopyTranslated(source, {{1, 5}}), Tsl::CInternalError);
    // Clearing after the failed copy gives an empty table of the same kind, ready for a new
    // attempt.
    target.Clear();
    target.CopyTranslated(source, ids);
    EXPECT_EQ(target.GetWeight(5, 6), 1);
}

TEST_F(FSRelationTableOfClusters, RelationsTravelWithTheStoredClustersUnderTheirStoredIds)
{
    const CFSCluster& a = Add(0, 10);
    const CFSCluster& b = Add(10, batch.Lines()[0]->symbols.Size());
    for (CFSCluster* cluster : storage.Clusters()) {
        cluster->formatting = Tsl::MakeOwner<CFSClusterFormatting>();
    }
    Table(FSRelationKind::InlineContactOnLeft).Add({a.id, b.id, rational(1, 3)});
    Table(FSRelationKind::PageDominant).Add({b.id, b.id, 1});
    const auto stored = Tsl::MakeObject<CFSSerializedClustersStorage>();
    storage.WriteToStored(*stored);
    ASSERT_EQ(stored->Relations().Size(), 2);
    const CFSSerializedRelation& left = stored->Relations()[0];
    EXPECT_EQ(left.kind, static_cast<int>(FSRelationKind::InlineContactOnLeft));
    // b has more symbols and so the first stored id.
    EXPECT_EQ(left.clusterA, CFSSerializedClustersStorage::FirstStoredId + 1);
    EXPECT_EQ(left.clusterB, CFSSerializedClustersStorage::FirstStoredId);
    EXPECT_EQ(left.weight, rational(1, 3));

    // This batch has no pages: stored clusters and their relations open without the text they came
    // from.
    CFSTextsBatch next(document.Batch().GetDocumentStructure());
    CFSClustersStorage opened(next);
    opened.OpenFromStored(*stored);
    for (const CFSRelationTable& table : opened.AllRelations()) {
        EXPECT_TRUE(table.IsEnabled());
    }
    // The order by size holds after opening too, so the first cluster is b and the second is a.
    // The contact from a to b is therefore read from second to first.
    const std::uint32_t first = opened.Clusters()[0]->id;
    const std::uint32_t second = opened.Clusters()[1]->id;
    EXPECT_EQ(opened.Relations(FSRelationKind::InlineContactOnLeft).GetWeight(second, first), rational(1, 3));
    EXPECT_EQ(opened.Relations(FSRelationKind::PageDominant).GetWeight(first, first), 1);
}

TEST_F(FSRelationTableOfClusters, ThePeerOfAClusterIsTheSizedOneItTouchesMostByAFifthAtLeast)
{
    CFSCluster& a = Add(0, 10);
    CFSCluster& b = Add(10, 20);
    CFSCluster& c = Add(20, 30);
    CFSRelationTable& contacts = Table(FSRelationKind::InlineContact);
    // The contact of a with itself is the strongest of the three, yet it must not make a its own
    // peer.
    contacts.Add({a.id, a.id, 1});
    contacts.Add({a.id, b.id, rational(1, 6)});
    contacts.Add({a.id, c.id, rational(1, 5)});
    // No cluster has a font choice yet, and the search requires one.
    EXPECT_THROW(storage.FindPeerWithLargestShare(a), Tsl::CInternalError);
    for (CFSCluster* cluster : {&a, &b, &c}) {
        cluster->fontChoice = CFSCluster::CFontChoiceOwner(new CFSFontChoice, CFSFontChoice::Delete);
    }
    b.fontChoice->sizeDecided = true;
    // Only b has a decided size, and its share of 1/6 is below the fifth required.
    EXPECT_EQ(storage.FindPeerWithLargestShare(a), nullptr);
    c.fontChoice->sizeDecided = true;
    // A share of exactly 1/5 is enough.
    EXPECT_EQ(storage.FindPeerWithLargestShare(a), &c);
    // The contacts run from a, so b has no partner to choose.
    EXPECT_EQ(storage.FindPeerWithLargestShare(b), nullptr);
}

TEST_F(FSRelationTableOfClusters, AComputationThatFailsLeavesNoRelationButItsKindsComputed)
{
    const FSRelationKind kinds[] = {FSRelationKind::CommonLine, FSRelationKind::CommonBlock};
    // Builds a finder that adds a relation and then fails, so the tests can see that what was
    // found before the failure does not reach the storage.
    const auto failing = [](auto failure) {
        return [failure](CFSFoundRelations& found) {
            found.Add(FSRelationKind::CommonLine, {1, 2, 1});
            failure();
        };
    };
    // Running out of memory is reported by the result instead of an exception. The kinds are
    // marked computed all the same, with nothing in them.
    EXPECT_FALSE(CFSFoundRelations::Compute(storage, kinds, failing([] { throw std::bad_alloc(); })));
    EXPECT_TRUE(storage.Relations(FSRelationKind::CommonLine).IsEmpty());
    EXPECT_TRUE(storage.Relations(FSRelationKind::CommonBlock).IsEnabled());

    // Takes back the computed marks of the first attempt, because a table that is already enabled
    // cannot be enabled again.
    storage.Relations(FSRelationKind::CommonLine).Clear();
    storage.Relations(FSRelationKind::CommonBlock).Clear();
    // A check error, here for a bad archive, is absorbed in the same way as the lack of memory.
    EXPECT_FALSE(
        CFSFoundRelations::Compute(storage, kinds, failing([] { Tsl::ThrowCheckError(Tsl::ERR_BAD_ARCHIVE); })));
    EXPECT_TRUE(storage.Relations(FSRelationKind::CommonLine).IsEmpty());

    // A fault of the finder is never absorbed, nor a weight beyond 1.
    EXPECT_THROW(CFSFoundRelations::Compute(storage, {}, failing([] { TSL_FAIL(); })), Tsl::CInternalError);
    EXPECT_THROW(CFSFoundRelations::Compute(storage, {},
                                            [](CFSFoundRelations& found) {
                                                found.Add(FSRelationKind::CommonLine, {1, 2, 2});
                                            }),
                 Tsl::CInternalError);
    // With no failure the result is true and the found relation reaches its table, even though no
    // kinds were listed.
    EXPECT_TRUE(CFSFoundRelations::Compute(storage, {}, [](CFSFoundRelations& found) {
        found.Add(FSRelationKind::CommonLine, {1, 2, 1});
    }));
    EXPECT_EQ(storage.Relations(FSRelationKind::CommonLine).GetWeight(1, 2), 1);
}

} // namespace
} // namespace Lumora
