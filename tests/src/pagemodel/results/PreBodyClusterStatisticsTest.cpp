/*
 * Checks how statistics of text clusters are merged into one record and how lists of them are
 * stored and loaded. Record makes valid samples for the merges and the round trip, while
 * StoredRecord writes the same fields by hand, in the order of the serializer, so that one value
 * at a time can be made invalid. A change of the stored format must therefore be repeated in
 * StoredRecord.
 */
#include "pagemodel/results/PreBodyClusterStatistics.h"

#include "tessil/Archive.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"

#include <gmock/gmock.h>

#include <climits>
#include <vector>

namespace Lumora {
namespace {

using TestSupport::CHandMadeArchive;
using TestSupport::Raises;

// The gap count must stay below the line count if the record is to be loaded again. The right edge
// follows from the width, so the bounds agree with it.
CPreBodyClusterStatistics Record(int pageId, int lineCount, int gapCount, int width)
{
    CPreBodyClusterStatistics record;
    record.isRegular = true;
    record.lineCount = lineCount;
    record.gapCount = gapCount;
    // The characters grow with the lines, so a record of 6 lines weighs 240 characters and one of
    // 5 lines weighs 200.
    record.charCount = 40 * lineCount;
    record.letterHeight = 100;
    record.thickness = 12;
    record.lineHeight = 240;
    record.linePitch = 300;
    record.width = width;
    record.pageId = pageId;
    record.left = 1000;
    record.right = 1000 + width;
    record.firstLineLeft = 1200;
    return record;
}

// The list of pointers lives only until the call ends, which is enough because the merged record
// is returned by value.
CPreBodyClusterStatistics Merged(std::initializer_list<const CPreBodyClusterStatistics*> members)
{
    return CPreBodyClusterStatistics::Merge(std::span(members.begin(), members.size()));
}

Tsl::CArray<CPreBodyClusterStatistics> LoadedRecords(const Tsl::CMemoryFile& file)
{
    Tsl::CArray<CPreBodyClusterStatistics> records;
    Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
    SerializeBodyStatistics(archive, records);
    return records;
}

TEST(BodyTextStatistics, MergingRecordsOfTwoPagesKeepsNoBoundsButAWeightedWidth)
{
    const CPreBodyClusterStatistics first = Record(1, 10, 9, 9000);
    const CPreBodyClusterStatistics second = Record(2, 2, 1, 4000);
    const CPreBodyClusterStatistics merged = Merged({&first, &second});
    EXPECT_EQ(merged.pageId, CPreBodyClusterStatistics::NoPageId);
    EXPECT_EQ(merged.lineCount, 12);
    EXPECT_EQ(merged.gapCount, 10);
    // The width of the heavier record wins. A mean weighted by lines would give (10 * 9000 + 2 *
    // 4000) / 12, about 8167.
    EXPECT_EQ(merged.width, 9000);
    // Positions on different pages have no common frame, so the bounds fall back to 0 together
    // with the page id.
    EXPECT_EQ(merged.left, 0);
    EXPECT_EQ(merged.right, 0);
    EXPECT_EQ(merged.firstLineLeft, 0);
}

TEST(BodyTextStatistics, MergingARecordWithItselfDoublesOnlyItsCounts)
{
    CPreBodyClusterStatistics record = Record(3, 6, 4, 8000);
    record.paragraphGap = 420;
    record.paragraphGapCount = 1;
    const CPreBodyClusterStatistics merged = Merged({&record, &record});
    // Starting from the whole record makes the comparison cover the fields that must not change
    // too: page, bounds and measures stay because both members agree on them.
    CPreBodyClusterStatistics expected = record;
    expected.lineCount = 12;
    expected.gapCount = 8;
    expected.charCount = 480;
    expected.paragraphGapCount = 2;
    EXPECT_EQ(merged, expected);
}

TEST(BodyTextStatistics, TheLettersOfManyPagesSaturateTheMergedCount)
{
    CPreBodyClusterStatistics page = Record(1, 10, 9, 9000);
    page.charCount = 2000000;
    page.isEmphasized = true;
    // 2000 pages of 2000000 characters make 4000000000, more than the 2147483647 that the count
    // can hold. It must stop at the limit and not wrap to a negative number, and the emphasis must
    // survive the capped total.
    const std::vector<const CPreBodyClusterStatistics*> pages(2000, &page);
    const CPreBodyClusterStatistics merged = CPreBodyClusterStatistics::Merge(pages);
    EXPECT_EQ(merged.charCount, INT32_MAX);
    EXPECT_EQ(merged.lineCount, 20000);
    EXPECT_TRUE(merged.isEmphasized);
}

TEST(BodyTextStatistics, EmphasisFollowsTheMajorityOfCharacters)
{
    CPreBodyClusterStatistics italic = Record(1, 6, 5, 8000);
    italic.isEmphasized = true;
    const CPreBodyClusterStatistics plain = Record(1, 5, 4, 8000);
    EXPECT_TRUE(Merged({&italic, &plain}).isEmphasized);
    const CPreBodyClusterStatistics longer = Record(1, 6, 5, 8000);
    // With 240 characters on each side the result is plain: emphasis needs more than half.
    EXPECT_FALSE(Merged({&italic, &longer}).isEmphasized);
}

TEST(BodyTextStatistics, StoredRecordsLoadAsTheyWereWithoutEmphasis)
{
    Tsl::CArray<CPreBodyClusterStatistics> records;
    records.Add(Record(1, 10, 9, 9000));
    // One line without a gap is the smallest record that loads.
    records.Add(Record(7, 1, 0, 500));
    records[0].isEmphasized = true;
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    SerializeBodyStatistics(archive, records);
    // The emphasis is not stored, so the expected record loses it after the writing and before the
    // comparison.
    records[0].isEmphasized = false;
    EXPECT_THAT(LoadedRecords(file), testing::ElementsAreArray(records));

    Tsl::CMemoryFile empty;
    Tsl::CArray<CPreBodyClusterStatistics> none;
    Tsl::CArchive emptyArchive = Tsl::CArchive::ForStoring(empty);
    SerializeBodyStatistics(emptyArchive, none);
    // An empty list is just its count.
    EXPECT_EQ(empty.bytes.Size(), 4);
    EXPECT_TRUE(LoadedRecords(empty).IsEmpty());
}

// A record: version, regularity, then the counts and measures of which the first two are the line and gap counts.
CHandMadeArchive StoredRecord(int version, int isRegular, int lineCount, int gapCount, int pageId = 1,
                              int charCount = 400)
{
    // A list of one record. Its measures are those that Record gives for a width of 9000, hence
    // the right edge at 10000.
    return CHandMadeArchive()
        .Ints({1})
        .Bytes({version, isRegular})
        .Ints({lineCount, gapCount, charCount, 100, 12, 240, 300, 9000, 0, 0, pageId, 1000, 10000, 1200});
}

TEST(BodyTextStatistics, DamagedRecordsAreRefused)
{
    // The undamaged record has to load first; otherwise the refusals below could come from a
    // mistake in StoredRecord.
    EXPECT_EQ(LoadedRecords(StoredRecord(1, 1, 10, 9).File()).Size(), 1);
    // The first three cases damage the count of records: negative, larger than the data that
    // follows, and so large that it must be refused as a bad archive before it leads to a huge
    // allocation. Then come an unknown version, with its own error code, a flag that is neither 0
    // nor 1, no lines, and gap counts outside 0 to lineCount - 1. NoPageId is the mark of a merge
    // over several pages, so a stored record may not carry it.
    const std::pair<CHandMadeArchive, Tsl::CErrorCode> damaged[] = {
        {CHandMadeArchive().Ints({-1}), Tsl::ERR_BAD_ARCHIVE},
        {CHandMadeArchive().Ints({2}).Bytes({1, 1}), Tsl::ERR_BAD_ARCHIVE},
        {CHandMadeArchive().Ints({1000000000}), Tsl::ERR_BAD_ARCHIVE},
        {StoredRecord(0, 1, 10, 9), Tsl::ERR_BAD_ARCHIVE_VERSION},
        {StoredRecord(1, 2, 10, 9), Tsl::ERR_BAD_ARCHIVE},
        {StoredRecord(1, 1, 0, 0), Tsl::ERR_BAD_ARCHIVE},
        {StoredRecord(1, 1, 10, 10), Tsl::ERR_BAD_ARCHIVE},
        {StoredRecord(1, 1, 10, -1), Tsl::ERR_BAD_ARCHIVE},
        {StoredRecord(1, 1, 10, 9, CPreBodyClusterStatistics::NoPageId), Tsl::ERR_BAD_ARCHIVE},
        // Counts that no page holds would overflow the sums and weights of the merges.
        {StoredRecord(1, 1, 10, 9, 1, -1), Tsl::ERR_BAD_ARCHIVE},
        {StoredRecord(1, 1, 10, 9, 1, INT32_MAX), Tsl::ERR_BAD_ARCHIVE},
        {StoredRecord(1, 1, INT32_MAX, 9), Tsl::ERR_BAD_ARCHIVE},
    };
    for (const auto& [archive, error] : damaged) {
        EXPECT_THAT([&] { LoadedRecords(archive.File()); }, Raises(error));
    }
}

} // namespace
} // namespace Lumora
