/*
 * Checks the binary form of the stored style records, what loading skips or refuses, and how a
 * record's counts shrink with its pages. Expected archives are put together by hand, byte by byte,
 * so storing and loading are each tested against the layout and not just against each other. An
 * archive is a version byte, the number of entries, then each record preceded by its index. The
 * count, repeated where the next index would stand, ends the list.
 */
#include "paragraphs/styles/ParagraphStylesPrivateInfoStorage.h"

#include "tessil/Archive.h"
#include "tessil/MemoryFile.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"

#include <gmock/gmock.h>

#include <climits>
#include <vector>

namespace Lumora {
namespace {

using TestSupport::CHandMadeArchive;
using TestSupport::Raises;

// The fields are chosen so that in little-endian order the identifier is stored as the bytes 1 to
// 16, which makes a swapped field easy to see.
const Tsl::CGuid StyleId{0x04030201, 0x0605, 0x0807, {9, 10, 11, 12, 13, 14, 15, 16}};

Tsl::CMemoryFile Store(CParagraphStylesPrivateInfoStorage& storage)
{
    Tsl::CMemoryFile file;
    auto archive = Tsl::CArchive::ForStoring(file);
    // Storing and loading go through the same method; the direction of the archive decides which
    // of the two happens.
    storage.Serialize(archive);
    return file;
}

void Load(CParagraphStylesPrivateInfoStorage& storage, const Tsl::CMemoryFile& file)
{
    auto archive = Tsl::CArchive::ForLoading(file);
    storage.Serialize(archive);
}

// The stored record: versions of the record and of its identifier, the identifier, its page ids, flag and counts.
CHandMadeArchive& Record(CHandMadeArchive& archive, bool hasId, std::initializer_list<int> pageIds)
{
    archive.Bytes({0, 0});
    if (hasId) {
        archive.Ints({0x04030201}).Bytes({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    } else {
        // Four zero integers fill the same 16 bytes as an identifier, so the rest of the record
        // keeps its position.
        archive.Ints({0, 0, 0, 0});
    }
    archive.Ints({static_cast<int>(pageIds.size())}).Ints(pageIds);
    // The archive is returned so that the caller can append the next index or the closing count.
    return archive.Bytes({1}).Ints({1000, 50});
}

TEST(ParagraphStylesPrivateInfoStorage, StoresEveryRecordUnderItsIndexAndTheCountAgain)
{
    CParagraphStylesPrivateInfoStorage empty;
    // With no entries the closing count follows directly after the first one, which gives the two
    // zeros.
    EXPECT_EQ(Store(empty).bytes, CHandMadeArchive().Bytes({0}).Ints({0, 0}).File().bytes);

    CParagraphStylesPrivateInfoStorage storage;
    CParagraphStylePrivateInfo record{StyleId, {7}, true, 1000, 50};
    storage.Add(record);
    CHandMadeArchive expected;
    // The 1 is the number of entries and the 0 is the index of the record that follows.
    expected.Bytes({0}).Ints({1, 0});
    Record(expected, true, {7}).Ints({1});
    EXPECT_EQ(Store(storage).bytes, expected.File().bytes);

    CParagraphStylesPrivateInfoStorage loaded;
    Load(loaded, expected.File());
    ASSERT_EQ(loaded.Records().size(), 1U);
    EXPECT_EQ(loaded.Records()[0]->id, StyleId);
    EXPECT_TRUE(loaded.Records()[0]->pageIds.Has(7));
    EXPECT_TRUE(loaded.Records()[0]->isSpecial);
    EXPECT_EQ(loaded.Records()[0]->charCount, 1000);
    EXPECT_EQ(loaded.Records()[0]->lineCount, 50);
}

TEST(ParagraphStylesPrivateInfoStorage, SkipsEmptyEntriesAndRecordsWithoutIdentifier)
{
    // Entries 0 and 2 are records, 1 is empty, and 3 has no identifier.
    CHandMadeArchive archive;
    // Four entries are announced, starting with index 0. The indices then go on to 2, 3 and the
    // closing 4; entry 1 takes up no bytes, its index is simply passed over.
    archive.Bytes({0}).Ints({4, 0});
    Record(archive, true, {1}).Ints({2});
    Record(archive, true, {2}).Ints({3});
    Record(archive, false, {3}).Ints({4});
    CParagraphStylesPrivateInfoStorage storage;
    Load(storage, archive.File());
    ASSERT_EQ(storage.Records().size(), 2U);
    // The kept records close up, so entry 2 of the archive is now at position 1.
    EXPECT_TRUE(storage.Records()[1]->pageIds.Has(2));
}

// However the set of page ids was filled, here in falling order with a repeat, it is stored in rising order, so that
// a loaded record is stored the same again.
TEST(ParagraphStylesPrivateInfoStorage, StoresThePageIdsInRisingOrder)
{
    std::vector<int> falling = {40};
    std::vector<int> rising;
    for (int pageId = 40; pageId >= 0; --pageId) {
        falling.push_back(pageId * 1000003);
        rising.insert(rising.begin(), pageId * 1000003);
    }
    // The first element was only a placeholder. It now becomes 0, the last id added, so 0 occurs
    // at both ends: 42 ids in the falling list against 41 in the rising one.
    falling.front() = falling.back();
    const auto withPageIds = [](const std::vector<int>& pageIds) {
        CHandMadeArchive archive;
        archive.Bytes({0})
            .Ints({1, 0})
            .Bytes({0, 0})
            .Ints({0x04030201})
            .Bytes({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        archive.Ints({static_cast<int>(pageIds.size())});
        for (const int pageId : pageIds) {
            archive.Ints({pageId});
        }
        return archive.Bytes({1}).Ints({1000, 50}).Ints({1}).File();
    };
    CParagraphStylesPrivateInfoStorage storage;
    Load(storage, withPageIds(falling));
    const Tsl::CMemoryFile stored = Store(storage);
    // Equal bytes mean that the order was changed, the repeat dropped and the stored number of ids
    // lowered from 42 to 41.
    EXPECT_EQ(stored.bytes, withPageIds(rising).bytes);
    CParagraphStylesPrivateInfoStorage again;
    Load(again, stored);
    EXPECT_EQ(Store(again).bytes, stored.bytes);
}

TEST(ParagraphStylesPrivateInfoStorage, RefusesDamagedCountsAndIndices)
{
    // The closing count repeats the given one, so the only fault in such an archive is the count
    // or the index passed in. The result is returned by value, because the archive it was built in
    // ends with the call.
    const auto withCount = [](int count, int index) {
        CHandMadeArchive archive;
        archive.Bytes({0}).Ints({count, index});
        return Record(archive, true, {1}).Ints({count});
    };
    CHandMadeArchive hugePageCount;
    // After the identifier the record claims INT_MAX page ids, and the archive ends right there.
    hugePageCount.Bytes({0}).Ints({1, 0}).Bytes({0, 0}).Ints({1, 2, 3, 4}).Ints({INT_MAX});
    CHandMadeArchive backwards;
    // Index 1 is followed by index 0, although both are below the count of 3.
    Record(backwards.Bytes({0}).Ints({3, 1}), true, {1}).Ints({0});
    Record(backwards, true, {1}).Ints({3});
    const Tsl::CMemoryFile damaged[] = {
        withCount(-1, 0).File(),                              // negative count
        withCount(1, 2).File(),                               // index above the count
        withCount(2, -1).File(),                              // negative index
        backwards.File(),                                     // indices going back
        hugePageCount.File(),                                 // more page ids than bytes
        CHandMadeArchive().Bytes({0}).Ints({INT_MAX}).File(), // no end
    };
    for (const Tsl::CMemoryFile& file : damaged) {
        CParagraphStylesPrivateInfoStorage storage;
        EXPECT_THAT([&] { Load(storage, file); }, Raises(Tsl::ERR_BAD_ARCHIVE));
    }
}

TEST(ParagraphStylesPrivateInfoStorage, ShrinksTheCountsWithThePagesThatAreKept)
{
    CParagraphStylePrivateInfo record{StyleId, {1, 2, 3, 4}, false, 1000, 50};
    record.KeepPages({2, 9});
    // Page 9 is not in the record, so one page of four is kept: 1000 / 4 is 250, and 50 / 4 is
    // 12.5, which goes up to 13.
    EXPECT_EQ(record.charCount, 250);
    EXPECT_EQ(record.lineCount, 13);

    // A long book: the product of the counts passes 32 bits.
    CParagraphStylePrivateInfo book{StyleId, {1, 2, 3}, false, 2000000000, 90000000};
    book.KeepPages({1, 2});
    // Two thirds of 2000000000 is 1333333333.3, so the division rounds up and not to the nearest.
    // A style with some pages left therefore does not lose its last character to rounding.
    EXPECT_EQ(book.charCount, 1333333334);
    EXPECT_EQ(book.lineCount, 60000000);

    // The record had only page 2 left from the first call; keeping none of it brings both counts
    // to zero.
    record.KeepPages({});
    EXPECT_EQ(record.charCount, 0);
    EXPECT_EQ(record.lineCount, 0);
}

} // namespace
} // namespace Lumora
