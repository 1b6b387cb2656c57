/*
 * Checks the stored form of clusters and of the relations between them: its bytes, its loading and
 * the dropping of pages. Cluster and Storage build valid sample data, which the tests store to
 * memory, load again or change in one place. Records are compared by the bytes they store, so a
 * comparison covers whatever the archive keeps. Archives that are older or damaged are written by
 * hand, value by value, and therefore depend on the exact order in which Serialize reads. A
 * storage is a version, a length, pairs of index and cluster, the length again as end mark, and
 * then the relations.
 */
#include "fontstyles/clusters/FSSerializedClustersStorage.h"

#include "tessil/Archive.h"
#include "tessil/Errors.h"
#include "tests/support/Errors.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <utility>

namespace Lumora {
namespace {

/// A cluster of 3 letters: 1 on page 10 and 2 on page 20.
Tsl::CPtrOwner<CFSSerializedCluster> Cluster(std::uint32_t id)
{
    // Each call makes a new record, so a test can change its own without touching another.
    auto cluster = Tsl::MakeOwner<CFSSerializedCluster>();
    cluster->id = id;
    cluster->styleFlags = 2;
    cluster->writing = 1;
    cluster->pdfStyleCounts.Set(0, 2);
    cluster->charCounts.Set(u'a', 2);
    cluster->charCounts.Set(u'b', 1);
    cluster->symbolStatistics.AddRecord({u'a', 2, 2, 50, 100, 1, 2, 110, 10, 95});
    cluster->symbolStatistics.AddRecord({u'1', 1, 1, 50, 140, 1, 2, 150, 10, 80});
    cluster->symbolStatistics.SetDigitCounts(1, 0);
    // The sets of characters are derived from the records, so they are rebuilt after the last
    // record is added.
    cluster->symbolStatistics.RebuildCharSets();
    cluster->heightClassCounts = {3, 0, 0, 0, 0};
    cluster->pageSymbolCounts.Set(10, 1);
    cluster->pageSymbolCounts.Set(20, 2);
    cluster->resolution = 300;
    cluster->meanBlackArea = 40;
    cluster->meanBinarizationThreshold = 128;
    cluster->lineCount = 5;
    cluster->textCount = 1;
    cluster->formatting.formattingSize = 600;
    return cluster;
}

// Two clusters joined by one relation. The second has letters on page 20 only, so keeping page 10
// drops it. Its 4 letters by page differ from its 3 by code, and the storage still loads: the two
// sums need not agree.
CFSSerializedClustersStorage Storage()
{
    CFSSerializedClustersStorage storage;
    storage.Clusters().Add(Cluster(CFSSerializedClustersStorage::FirstStoredId));
    auto other = Cluster(CFSSerializedClustersStorage::FirstStoredId + 1);
    other->pageSymbolCounts.DeleteAll();
    other->pageSymbolCounts.Set(20, 4);
    storage.Clusters().Add(std::move(other));
    storage.Relations().Add({CFSSerializedClustersStorage::FirstStoredId,
                             CFSSerializedClustersStorage::FirstStoredId + 1, 3, Tsl::rational(1, 2)});
    return storage;
}

// Storing both sides compares all stored fields at once, including the order in which the maps are
// written.
void ExpectSameCluster(const CFSSerializedCluster& a, const CFSSerializedCluster& b)
{
    const Tsl::CMemoryFile first = Tsl::StoreToMemory(a);
    const Tsl::CMemoryFile second = Tsl::StoreToMemory(b);
    EXPECT_EQ(first.bytes, second.bytes);
}

TEST(FSSerializedClustersStorage, AnEmptyStorageIsAVersionTwoLengthsAndNoRelations)
{
    const Tsl::CMemoryFile file = Tsl::StoreToMemory(CFSSerializedClustersStorage());
    // One byte of version and three numbers of four bytes: the length, the end mark that repeats
    // it, and the count of relations.
    const Tsl::CArray<std::uint8_t> expected{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(file.bytes, expected);
}

TEST(FSSerializedClustersStorage, ArchiveKeepsClustersAndRelations)
{
    const CFSSerializedClustersStorage storage = Storage();
    CFSSerializedClustersStorage loaded;
    Tsl::LoadFromMemory(Tsl::StoreToMemory(storage), loaded);
    ASSERT_EQ(loaded.Clusters().Size(), 2);
    ExpectSameCluster(*loaded.Clusters()[1], *storage.Clusters()[1]);
    EXPECT_EQ(loaded.Clusters()[0]->symbolStatistics.GetAmbiguousDigitCount(), 1);
    // The sets can be asked right after loading, without a call to RebuildCharSets here.
    EXPECT_TRUE(loaded.Clusters()[0]->symbolStatistics.GetAllChars().HasAllOf(u"a1"));
    ASSERT_EQ(loaded.Relations().Size(), 1);
    EXPECT_EQ(loaded.Relations()[0].kind, 3);
    EXPECT_EQ(loaded.Relations()[0].weight, Tsl::rational(1, 2));
}

// Counts that came in another order, and a map that grew before it shrank, still store the same bytes: a document
// that is loaded and stored again must not change.
TEST(FSSerializedClustersStorage, StoresEqualCountsAlikeWhateverTheirOrder)
{
    auto ascending = Cluster(CFSSerializedClustersStorage::FirstStoredId);
    auto descending = Cluster(CFSSerializedClustersStorage::FirstStoredId);
    for (auto* cluster : {ascending.Get(), descending.Get()}) {
        // The sample letters would blur the comparison, so both maps start out empty.
        cluster->charCounts.DeleteAll();
        cluster->symbolStatistics = {};
    }
    for (char16_t code = u'a'; code <= u'z'; ++code) {
        ascending->charCounts.Set(code, code - u'a' + 1U);
    }
    // 512 further codes make the map grow before the letters come in. They are deleted again
    // below, so that only the history of the map differs and not its content.
    for (char16_t code = 0x3000; code < 0x3200; ++code) {
        descending->charCounts.Set(code, 1);
    }
    // The letters go in from z to a with the same counts as above, a with 1 up to z with 26, and
    // the records follow the same reversed order.
    for (char16_t code = u'z'; code >= u'a'; --code) {
        descending->charCounts.Set(code, code - u'a' + 1U);
        descending->symbolStatistics.AddRecord({code, 1, 1, 50, 100, 1, 2, 110, 10, 95});
    }
    for (char16_t code = 0x3000; code < 0x3200; ++code) {
        descending->charCounts.Delete(code);
    }
    for (char16_t code = u'a'; code <= u'z'; ++code) {
        ascending->symbolStatistics.AddRecord({code, 1, 1, 50, 100, 1, 2, 110, 10, 95});
    }
    ExpectSameCluster(*ascending, *descending);
}

TEST(FSSerializedClustersStorage, AVersionZeroRecordReadsItsWideCharKeys)
{
    const auto cluster = Cluster(7);
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    // The record is written by hand up to its character counts: the version 0, the id, the flags,
    // the writing, then a map of one PDF style with key 0 and count 2.
    archive.WriteSmallValue(0);
    archive.Write(cluster->id);
    archive.Write(cluster->styleFlags);
    archive.WriteSmallValue(cluster->writing);
    archive.Write(1);
    archive.Write(std::uint32_t{0});
    archive.Write(std::uint32_t{2});
    // The number of character codes, a and b.
    archive.Write(2);
    for (const auto& [code, count] : cluster->charCounts) {
        // A key takes four bytes in version 0 and two in version 1, so the same map is 4 + 2 x 8 =
        // 20 bytes here against 16 there.
        archive.Write(std::uint32_t{code});
        archive.Write(count);
    }
    const Tsl::CMemoryFile rest = Tsl::StoreToMemory(*cluster);
    // What follows the character counts in a record of version 1: 1 + 4 + 4 + 1, 4 + 8, 4 + 2 x 6.
    const int restStart = 10 + 12 + 16;
    archive.WriteBytes({rest.bytes.data() + restStart, static_cast<std::size_t>(rest.bytes.Size() - restStart)});
    CFSSerializedCluster loaded;
    Tsl::LoadFromMemory(file, loaded);
    // Both sides are stored anew in the present version, so equal bytes mean that the wide keys
    // were read as the same codes.
    ExpectSameCluster(loaded, *cluster);
}

TEST(FSSerializedClustersStorage, KeepingPagesRescalesTheCountsAndDropsEmptyClusters)
{
    CFSSerializedClustersStorage storage = Storage();
    // The first cluster keeps 1 of its 3 letters, so its counts are scaled by 1/3. Page 30 is in
    // no cluster and changes nothing.
    storage.KeepPages({10, 30});
    ASSERT_EQ(storage.Clusters().Size(), 1);
    const CFSSerializedCluster& kept = *storage.Clusters()[0];
    EXPECT_EQ(kept.id, CFSSerializedClustersStorage::FirstStoredId);
    EXPECT_EQ(kept.pageSymbolCounts.Size(), 1);
    EXPECT_EQ(*kept.pdfStyleCounts.Find(0), 1U); // 2/3 to nearest
    EXPECT_EQ(*kept.charCounts.Find(u'a'), 1U);  // 2/3 up
    EXPECT_EQ(*kept.charCounts.Find(u'b'), 1U);  // 1/3 up
    EXPECT_EQ(kept.heightClassCounts[0], 1U);    // 3/3
    EXPECT_EQ(kept.heightClassCounts[1], 1U);    // never below 1
    EXPECT_EQ(kept.lineCount, 2U);               // 5/3 to nearest
    // 2/3 again ends at 1, as a record does not scale down to no letters.
    EXPECT_EQ(kept.symbolStatistics.Find(u'a')->count, 1U);
    // The resolution is a property and not a count, so it is not scaled.
    EXPECT_EQ(kept.resolution, 300);
    // The second cluster is gone, and a relation cannot stay with only one of its two ends.
    EXPECT_TRUE(storage.Relations().IsEmpty());

    CFSSerializedClustersStorage whole = Storage();
    whole.KeepPages({10, 20});
    ASSERT_EQ(whole.Clusters().Size(), 2);
    // When all its pages are kept, a cluster must come through byte for byte.
    ExpectSameCluster(*whole.Clusters()[0], *Storage().Clusters()[0]);
    EXPECT_EQ(whole.Relations().Size(), 1);

    CFSSerializedClustersStorage none = Storage();
    // With no pages at all, no cluster has letters left.
    none.KeepPages({});
    EXPECT_TRUE(none.Clusters().IsEmpty());
    EXPECT_TRUE(none.Relations().IsEmpty());
}

TEST(FSSerializedClustersStorage, HolesOfAnOlderArchiveAreClosed)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    archive.WriteSmallValue(0);
    // The length is 5, but only the indexes 1 and 3 have clusters; the second 5 is the end mark.
    // Loading moves them up to 0 and 1 in the same order.
    archive.Write(5);
    archive.Write(1);
    Cluster(1)->Serialize(archive);
    archive.Write(3);
    Cluster(2)->Serialize(archive);
    archive.Write(5);
    archive.Write(0);
    CFSSerializedClustersStorage loaded;
    Tsl::LoadFromMemory(file, loaded);
    ASSERT_EQ(loaded.Clusters().Size(), 2);
    EXPECT_EQ(loaded.Clusters()[1]->id, 2U);
}

/// The storage's archive up to its clusters' end mark, then what the damage writes.
Tsl::CMemoryFile Damaged(const std::function<void(Tsl::CArchive&)>& write)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    // The version comes first in an archive, so each damage begins with the length.
    archive.WriteSmallValue(0);
    write(archive);
    return file;
}

TEST(FSSerializedClustersStorage, DamagedArchivesAreRefused)
{
    // Wraps one changed record in a storage that is otherwise sound: length 1, index 0, the
    // record, end mark 1 and no relations. A refusal can then only come from the change.
    const auto cluster = [](std::uint32_t id, const std::function<void(CFSSerializedCluster&)>& change) {
        // The change is captured by copy because the parameter refers to a temporary of the
        // caller.
        return [=](Tsl::CArchive& archive) {
            archive.Write(1);
            archive.Write(0);
            auto record = Cluster(id);
            change(*record);
            record->Serialize(archive);
            archive.Write(1);
            archive.Write(0);
        };
    };
    // Each entry breaks one rule of the format. For the signed count, INT_MAX more letters are
    // added to the 3 of the sample: the sum still fits 32 unsigned bits but not a signed number,
    // so it must be checked before it is converted.
    const std::pair<const char*, Tsl::CMemoryFile> damages[] = {
        {"a negative length", Damaged([](Tsl::CArchive& archive) { archive.Write(-1); })},
        {"a negative index", Damaged([](Tsl::CArchive& archive) {
             archive.Write(2);
             archive.Write(-1);
         })},
        {"an index beyond the length", Damaged([](Tsl::CArchive& archive) {
             // An index equal to the length would be the end mark, so 3 is the first index that is
             // wrong for a length of 2.
             archive.Write(2);
             archive.Write(3);
         })},
        {"an index that goes back", Damaged([](Tsl::CArchive& archive) {
             // Index 1 comes twice; indexes have to rise strictly.
             archive.Write(4);
             archive.Write(1);
             Cluster(1)->Serialize(archive);
             archive.Write(1);
         })},
        {"a huge relation count", Damaged([](Tsl::CArchive& archive) {
             archive.Write(0);
             archive.Write(0);
             // The count promises far more relations than there are bytes left, and loading has to
             // end in the archive error.
             archive.Write(100000000);
         })},
        {"a huge map count", Damaged([](Tsl::CArchive& archive) {
             archive.Write(1);
             archive.Write(0);
             // A record of version 1 up to its first map, the PDF styles, whose count is the huge
             // one.
             archive.WriteSmallValue(1);
             archive.Write(std::uint32_t{1});
             archive.Write(std::uint32_t{0});
             archive.WriteSmallValue(0);
             archive.Write(100000000);
         })},
        {"a writing beyond 7", Damaged(cluster(1, [](CFSSerializedCluster& record) { record.writing = 8; }))},
        {"no resolution", Damaged(cluster(1, [](CFSSerializedCluster& record) { record.resolution = 0; }))},
        {"a black area beyond a byte",
         Damaged(cluster(1, [](CFSSerializedCluster& record) { record.meanBlackArea = 256; }))},
        {"a negative threshold",
         Damaged(cluster(1, [](CFSSerializedCluster& record) { record.meanBinarizationThreshold = -1; }))},
        {"no letters by code",
         Damaged(cluster(1, [](CFSSerializedCluster& record) { record.charCounts.DeleteAll(); }))},
        {"more letters by code than a signed count holds",
         Damaged(
             cluster(1, [](CFSSerializedCluster& record) { record.charCounts.Set(u'c', std::uint32_t{INT_MAX}); }))},
        {"no letters on its pages",
         Damaged(cluster(1, [](CFSSerializedCluster& record) { record.pageSymbolCounts.DeleteAll(); }))},
        {"more small digits than digits",
         Damaged(cluster(1, [](CFSSerializedCluster& record) { record.symbolStatistics.SetDigitCounts(1, 2); }))},
        {"a relation of no cluster", Damaged([](Tsl::CArchive& archive) {
             archive.Write(0);
             archive.Write(0);
             archive.Write(1);
             // Weight and kind are in range, but neither 1 nor 2 is the id of a loaded cluster.
             CFSSerializedRelation{1, 2, 0, 1}.Serialize(archive);
         })},
        {"a relation heavier than 1", Damaged([](Tsl::CArchive& archive) {
             archive.Write(1);
             archive.Write(0);
             Cluster(1)->Serialize(archive);
             archive.Write(1);
             archive.Write(1);
             // Both ends name the one cluster that exists, which leaves the weight of 2 as the
             // only fault.
             CFSSerializedRelation{1, 1, 0, 2}.Serialize(archive);
         })},
    };
    for (const auto& [name, file] : damages) {
        // A new target for each archive, so that what a refused load leaves behind cannot affect
        // the next.
        CFSSerializedClustersStorage loaded;
        EXPECT_THAT([&] { Tsl::LoadFromMemory(file, loaded); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE)) << name;
    }

    CFSSerializedClustersStorage twice;
    // Storing does not check for equal ids; loading does, since relations name their clusters by
    // id.
    twice.Clusters().Add(Cluster(1));
    twice.Clusters().Add(Cluster(1));
    CFSSerializedClustersStorage loaded;
    EXPECT_THAT([&] { Tsl::LoadFromMemory(Tsl::StoreToMemory(twice), loaded); },
                TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE));
    CFSSerializedRelation relation;
    // Kinds run from 0 to KindCount - 1, so the count itself is the first value to be refused.
    relation.kind = CFSSerializedRelation::KindCount;
    EXPECT_THAT([&] { Tsl::LoadFromMemory(Tsl::StoreToMemory(relation), relation); },
                TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE));
}

} // namespace
} // namespace Lumora
