/*
 * Tests the stored forms of headings, contents items, contents areas and outline items, and the
 * combining of heading statistics into a cluster. Store and Load run one serialize function in
 * either direction, while CHandMadeArchive spells out bytes by hand, so that a change of the
 * format shows even when storing and loading still agree with each other. Further tests feed
 * damaged bytes that must be refused, and compare the compact holders CStoredTocRecords and
 * CStoredHeadings with the lists they stand for, in bytes and in heap use.
 */
#include "pagemodel/results/HeadingHypothesis.h"
#include "pagemodel/results/PdfOutline.h"
#include "pagemodel/results/TocResults.h"

#include "tessil/Archive.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"
#include "tests/support/HeapBytes.h"
#include "tests/support/ResourceLimits.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace Lumora {
namespace {

using TestSupport::CHandMadeArchive;
using TestSupport::Raises;

// The serialize functions take their records by non-const reference because the same function also
// loads; the archive decides the direction.
template<class Records>
Tsl::CMemoryFile Store(void (*serialize)(Tsl::CArchive&, Records&), Records& records)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    serialize(archive, records);
    return file;
}

template<class Records>
void Load(void (*serialize)(Tsl::CArchive&, Records&), const Tsl::CMemoryFile& file, Records& records)
{
    Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
    serialize(archive, records);
}

// Writes one statistics record as bytes, beginning with its version, two ints and five flag bytes.
// Further on, 400 is gapAfter, the 1 in the pair 0, 1 is isOffCentre, and the 2 after it is
// numberingDepth. The version and the first flag are parameters so that a test can spoil just one
// of them.
CHandMadeArchive StoredStatistics(int version, int flagByte = 0)
{
    CHandMadeArchive archive;
    archive.Bytes({version}).Ints({180, 20}).Bytes({flagByte, 0, 1, 0, 0});
    archive.Ints({1, 1, 12, 0, 300, 0, 0, 100, 12, 100, 12, 0, 400});
    return archive.Bytes({1}).Ints({-50, 40}).Bytes({0, 1}).Ints({2, -1}).Bytes({0}).Ints({-1});
}

TEST(HeadingRecords, AStoredHeadingComesBackUnboundWithItsClusterAndUnsetKeyword)
{
    auto heading = Tsl::MakeObject<CHeadingHypothesis>();
    heading->GetStatistics().fontSize = 180;
    heading->GetStatistics().numberingDepth = 2;
    // Unbind gives the heading cluster 4 and puts it in the state that can be stored.
    heading->Unbind(4);
    CHeadingHypotheses stored{heading};
    const Tsl::CMemoryFile file = Store(SerializeStoredHeadings, stored);

    // The list starts with an entry of its own, so a size of 1 afterwards shows that loading
    // replaces the contents rather than adding to them.
    CHeadingHypotheses loaded{Tsl::MakeObject<CHeadingHypothesis>()};
    Load(SerializeStoredHeadings, file, loaded);
    ASSERT_EQ(loaded.Size(), 1);
    EXPECT_EQ(loaded[0]->GetStatistics(), heading->GetStatistics());
    EXPECT_EQ(loaded[0]->GetStatistics().keywordIndex, CHeadingStatistics::NoKeyword);
    EXPECT_EQ(loaded[0]->GetStatistics().outlineLevel, CHeadingStatistics::NoOutlineLevel);
    EXPECT_EQ(loaded[0]->GetClusterIndex(), 4);
    EXPECT_EQ(loaded[0]->GetPageIndex(), CHeadingHypothesis::NoPage);
    EXPECT_FALSE(loaded[0]->IsSet());
}

TEST(HeadingRecords, OnlyAnUnboundHeadingWithItsClusterIsStored)
{
    CHeadingHypotheses withoutCluster{Tsl::MakeObject<CHeadingHypothesis>()};
    EXPECT_THROW(Store(SerializeStoredHeadings, withoutCluster), Tsl::CInternalError);

    auto placed = Tsl::MakeObject<CHeadingHypothesis>();
    placed->Unbind(1);
    // Binding ends the unbound state, so the heading is refused although Unbind gave it a cluster
    // before.
    placed->BindStored(2, 0);
    CHeadingHypotheses bound{placed};
    EXPECT_THROW(Store(SerializeStoredHeadings, bound), Tsl::CInternalError);
}

TEST(HeadingRecords, ReadsHandMadeHeadingsAndRefusesDamagedOnes)
{
    // One heading is laid out as the list's count, a byte before the record, the statistics and
    // the cluster index, here 7.
    const auto good = CHandMadeArchive().Ints({1}).Bytes({0}).Append(StoredStatistics(1).File()).Ints({7});
    CHeadingHypotheses headings;
    Load(SerializeStoredHeadings, good.File(), headings);
    ASSERT_EQ(headings.Size(), 1);
    EXPECT_EQ(headings[0]->GetStatistics().gapAfter, 400);
    EXPECT_EQ(headings[0]->GetStatistics().numberingDepth, 2);
    EXPECT_TRUE(headings[0]->GetStatistics().isOffCentre);
    EXPECT_EQ(headings[0]->GetClusterIndex(), 7);

    // The entries spoil the good bytes one way at a time: a negative count, a huge count,
    // statistics of version 0, a flag byte of 2, a missing cluster index, and an index of -1. The
    // wrong version has an error code of its own; the others share one.
    const std::vector<std::pair<CHandMadeArchive, Tsl::CErrorCode>> damaged{
        {CHandMadeArchive().Ints({-1}), Tsl::ERR_BAD_ARCHIVE},
        // A count far beyond the bytes that follow is refused before anything is made for it.
        {CHandMadeArchive().Ints({0x10000000}).Bytes({0}).Append(StoredStatistics(1).File()).Ints({7}),
         Tsl::ERR_BAD_ARCHIVE},
        {CHandMadeArchive().Ints({1}).Bytes({0}).Append(StoredStatistics(0).File()).Ints({7}),
         Tsl::ERR_BAD_ARCHIVE_VERSION},
        {CHandMadeArchive().Ints({1}).Bytes({0}).Append(StoredStatistics(1, 2).File()).Ints({7}), Tsl::ERR_BAD_ARCHIVE},
        {CHandMadeArchive().Ints({1}).Bytes({0}).Append(StoredStatistics(1).File()), Tsl::ERR_BAD_ARCHIVE},
        // Stored again, a heading without a cluster would be an internal error.
        {CHandMadeArchive().Ints({1}).Bytes({0}).Append(StoredStatistics(1).File()).Ints({-1}), Tsl::ERR_BAD_ARCHIVE},
    };
    for (const auto& [bytes, error] : damaged) {
        CHeadingHypotheses loaded;
        EXPECT_THAT([&] { Load(SerializeStoredHeadings, bytes.File(), loaded); }, Raises(error));
    }
}

// Each call loads the file into records of its own.
template<class Records>
std::function<void()> LoadingOf(void (*serialize)(Tsl::CArchive&, Records&), const Tsl::CMemoryFile& file)
{
    // The file is captured by value, so the returned function still works when the caller's file
    // is gone.
    return [serialize, file] {
        Records records;
        Load(serialize, file, records);
    };
}

// A count near the largest asks for gigabytes that the system may grant lazily, so each stored list is loaded in a
// bounded address space: the count is refused before any room is made for it.
TEST(HeadingRecords, RefusesAFarTooLargeCountWithoutMakingRoomForIt)
{
    const auto headings =
        CHandMadeArchive().Ints({0x7FFFFFFF}).Bytes({0}).Append(StoredStatistics(1).File()).Ints({7}).File();
    // One set of bytes serves three list types, because each begins with its count, and the count
    // is refused before the layout of an item matters.
    const auto contents = CHandMadeArchive().Ints({0x7FFFFFFF}).Bytes({0}).Wide(u"A").Ints({1, 2}).File();
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"headings", LoadingOf<CHeadingHypotheses>(SerializeStoredHeadings, headings)},
        {"contents items", LoadingOf<Tsl::CArray<CTocItem>>(SerializeTocItems, contents)},
        {"contents targets", LoadingOf<Tsl::CArray<CTocArea>>(SerializeTocAreas, contents)},
        {"outline items", LoadingOf<Tsl::CArray<CPdfOutlineItem>>(SerializePdfOutline, contents)}};
    for (const auto& [name, load] : loads) {
        // The outcome comes back as text, so the test looks for the error's name and a colon at
        // its start.
        EXPECT_THAT(TestSupport::RunWithinLimits(load, {.bytes = 64'000'000, .seconds = 5}),
                    testing::StartsWith(std::string(Tsl::ERR_BAD_ARCHIVE.name) + ":"))
            << name;
    }
}

// The counts are fixed at one paragraph, one line and ten characters, so headings made here differ
// just in size, keyword and outline level.
CHeadingStatistics OneHeading(int fontSize, int keyword, int outlineLevel = CHeadingStatistics::NoOutlineLevel)
{
    CHeadingStatistics record;
    record.fontSize = fontSize;
    record.paragraphCount = 1;
    record.lineCount = 1;
    record.charCount = 10;
    record.keywordIndex = keyword;
    record.outlineLevel = outlineLevel;
    return record;
}

TEST(HeadingRecords, AClusterTakesTheMedianSizeAndTheKeywordOfMostHeadings)
{
    const CHeadingStatistics a = OneHeading(180, 0);
    const CHeadingStatistics b = OneHeading(180, 0);
    const CHeadingStatistics c = OneHeading(140, CHeadingStatistics::NoKeyword);
    const CHeadingStatistics d = OneHeading(140, CHeadingStatistics::NoKeyword);
    const CHeadingStatistics* tie[] = {&a, &b, &c, &d};
    // On a tie the smaller value wins, so that no keyword beats one.
    EXPECT_EQ(CHeadingStatistics::CombineCluster(tie).keywordIndex, CHeadingStatistics::NoKeyword);
    // Two headings with keyword 0 outvote one without. In order, the sizes are 140, 180, 180, so
    // the median is 180, and the paragraph counts add up to 1 + 1 + 1 = 3.
    const CHeadingStatistics* most[] = {&a, &b, &c};
    const CHeadingStatistics combined = CHeadingStatistics::CombineCluster(most);
    EXPECT_EQ(combined.keywordIndex, 0);
    EXPECT_EQ(combined.fontSize, 180);
    EXPECT_EQ(combined.paragraphCount, 3);

    const CHeadingStatistics second = OneHeading(180, 0, 2);
    const CHeadingStatistics third = OneHeading(180, 0, 3);
    const CHeadingStatistics* conflicting[] = {&second, &third};
    // Outline levels 2 and 3 cannot share a cluster; they are not put to a vote as the keyword is.
    EXPECT_THROW(CHeadingStatistics::CombineCluster(conflicting), Tsl::CInternalError);
}

// Headings that differ, among themselves, in every field that a cluster combines, with weights of 1 and 2.
CHeadingStatistics VariedHeading(int i)
{
    CHeadingStatistics record;
    record.fontSize = 100 + 10 * (i % 3);
    record.secondFontSize = 20 + i % 4;
    record.hasLetterAttribute1 = i % 2 == 0;
    record.hasLetterAttribute20 = i % 3 == 0;
    record.isFontSummaryConsistent = i == 4;
    record.isUpperCase = i % 4 != 0;
    record.isDigitsOnly = i % 5 == 0;
    record.paragraphCount = 1 + i % 2;
    record.lineCount = 1 + i % 3;
    record.charCount = 5 + i;
    record.longParagraphCount = i % 3 == 2 ? 1 : 0;
    record.lineHeight = 300 + 7 * i;
    record.linesAbove = i % 5;
    record.prevFontSize = 50 * (i % 3);
    record.nextFontSize = 40 * (i % 4);
    record.nextSecondFontSize = 3 * (i % 2);
    record.bodyFontSize = 100 * (i % 3);
    record.bodySecondFontSize = i % 4;
    record.gapBefore = 90 * (i % 3);
    record.gapAfter = 60 * (i % 5);
    record.hasBodyInfo = i % 3 != 0;
    record.leftOffset = 25 * (i % 4) - 30;
    record.rightOffset = 11 * i;
    record.isCentred = i % 4 == 0;
    record.isOffCentre = i % 4 == 1;
    record.numberingDepth = i % 3;
    record.keywordIndex = i % 3 == 0 ? 1 : CHeadingStatistics::NoKeyword;
    // True for heading 7 alone, as isFontSummaryConsistent is for heading 4. The test below
    // removes both, so a tally that kept the role mark of a removed heading would be caught.
    record.isRoleMarked = i == 7;
    return record;
}

TEST(HeadingRecords, AClusterJoinedFromOthersAndThinnedTakesTheRecordOfTheHeadingsLeft)
{
    std::vector<CHeadingStatistics> records;
    for (int i = 0; i < 12; ++i) {
        records.push_back(VariedHeading(i));
    }
    // The one record here with an outline level; it is among those removed further down.
    records[2].outlineLevel = 2;
    CHeadingStatisticsTally first;
    CHeadingStatisticsTally second;
    for (int i = 0; i < 12; ++i) {
        (i < 6 ? first : second).Add(records[i]);
    }
    // Headings 0 to 5 are in the first tally and 6 to 11 in the second. After the join, 7 and 9
    // are removed from the first although they were added to the second, so joining has to carry
    // over what a removal needs.
    first.Join(second);
    for (const int taken : {2, 4, 7, 9}) {
        first.Remove(records[taken]);
    }
    std::vector<const CHeadingStatistics*> left;
    for (const int kept : {0, 1, 3, 5, 6, 8, 10, 11}) {
        left.push_back(&records[kept]);
    }
    const CHeadingStatistics combined = first.Combine();
    // Adding, joining and removing must give the same record as combining the remaining eight
    // headings from scratch.
    EXPECT_EQ(combined, CHeadingStatistics::CombineCluster(left));
    EXPECT_EQ(combined.outlineLevel, CHeadingStatistics::NoOutlineLevel);
    EXPECT_FALSE(combined.isRoleMarked);

    // With the heading of level 2 gone, one of level 3 may join.
    CHeadingStatistics third = VariedHeading(12);
    third.outlineLevel = 3;
    first.Add(third);
    left.push_back(&third);
    EXPECT_EQ(first.Combine(), CHeadingStatistics::CombineCluster(left));
}

TEST(HeadingRecords, ContentsRecordsKeepOnlyWhatOutlivesTheBatch)
{
    Tsl::CArray<CTocItem> items;
    const Tsl::CMemoryFile empty = Store(SerializeTocItems, items);
    EXPECT_EQ(empty.bytes, CHandMadeArchive().Ints({0}).File().bytes);

    CTocItem& item = items.AddNew();
    item.title = u"INTRODUCTION";
    item.pageNumber = 14;
    item.pageNumberFormat = TocPageNumberFormat::LowerRoman;
    item.label = u"Toc:{A}";
    item.pageId = 3;
    item.shorterTitles = {u"INTRO", u"IN"};
    // lineCount belongs to what must not be stored: while it is set, storing throws, and
    // ClearTransient has to come first. The title, page number, label, page id and shorter titles
    // outlast that call.
    item.lineCount = 1;
    EXPECT_THROW(Store(SerializeTocItems, items), Tsl::CInternalError);
    item.ClearTransient();
    const Tsl::CMemoryFile file = Store(SerializeTocItems, items);

    Tsl::CArray<CTocItem> loaded(2);
    Load(SerializeTocItems, file, loaded);
    ASSERT_EQ(loaded.Size(), 1);
    EXPECT_EQ(loaded[0].title, u"INTRODUCTION");
    EXPECT_EQ(loaded[0].pageNumber, 14);
    EXPECT_EQ(loaded[0].pageNumberFormat, TocPageNumberFormat::LowerRoman);
    EXPECT_EQ(loaded[0].label, u"Toc:{A}");
    EXPECT_EQ(loaded[0].pageId, 3);
    EXPECT_THAT(loaded[0].shorterTitles, testing::ElementsAre(u"INTRO", u"IN"));

    Tsl::CArray<CTocArea> areas(1);
    // Even a null entry makes the area's list of lines non-empty, and an area that still has lines
    // is refused.
    areas[0].lines.Add(nullptr);
    EXPECT_THROW(Store(SerializeTocAreas, areas), Tsl::CInternalError);
}

// Items stored before they kept their shorter titles end with their page id.
TEST(HeadingRecords, AContentsItemOfTheFirstFormReadsWithoutShorterTitles)
{
    // The 0 after the count marks the first form. The fields follow as title, page number 2,
    // format, label and page id 7, and the bytes end there.
    const auto file =
        CHandMadeArchive().Ints({1}).Bytes({0}).Wide(u"A").Ints({2}).Bytes({0}).Wide(u"Toc:{B}").Ints({7}).File();
    Tsl::CArray<CTocItem> items(1);
    // A leftover title in the target has to be gone after loading, even though the bytes say
    // nothing of shorter titles.
    items[0].shorterTitles = {u"OLD"};
    Load(SerializeTocItems, file, items);
    ASSERT_EQ(items.Size(), 1);
    EXPECT_EQ(items[0].label, u"Toc:{B}");
    EXPECT_EQ(items[0].pageId, 7);
    EXPECT_TRUE(items[0].shorterTitles.IsEmpty());
}

// A page's storage keeps its contents records as their stored form: it stores them as the two lists would be, reads
// the first form of an item as the lists do, and gives them back as they were set.
TEST(HeadingRecords, StoredContentsRecordsStoreAndReadTheBytesOfTheirLists)
{
    CStoredTocRecords stored;
    Tsl::CMemoryFile file;
    Tsl::CArchive::ForStoring(file).Serialize(stored);
    // Two counts of 0, first for the items and then for the areas.
    EXPECT_EQ(file.bytes, CHandMadeArchive().Ints({0, 0}).File().bytes);

    Tsl::CArray<CTocItem> items(2);
    items[0].title = u"INTRODUCTION";
    items[0].label = u"Toc:{A}";
    items[0].shorterTitles = {u"INTRO"};
    items[1].pageNumber = 9;
    Tsl::CArray<CTocArea> areas(1);
    areas[0].text = u"INTRODUCTION";
    areas[0].label = u"Toc:{A}";
    areas[0].level = 2;
    stored.SetItems(items);
    stored.SetAreas(areas);
    // The expected bytes are the two lists stored apart and put end to end, items first.
    Tsl::CMemoryFile lists = Store(SerializeTocItems, items);
    lists.bytes.AddArray(Store(SerializeTocAreas, areas).bytes.Span());
    file.bytes.DeleteAll();
    Tsl::CArchive::ForStoring(file).Serialize(stored);
    EXPECT_EQ(file.bytes, lists.bytes);
    ASSERT_EQ(stored.GetItems().Size(), 2);
    EXPECT_THAT(stored.GetItems()[0].shorterTitles, testing::ElementsAre(u"INTRO"));
    EXPECT_EQ(stored.GetItems()[1].pageNumber, 9);
    ASSERT_EQ(stored.GetAreas().Size(), 1);
    EXPECT_EQ(stored.GetAreas()[0].level, 2);

    auto older = CHandMadeArchive().Ints({1}).Bytes({0}).Wide(u"A").Ints({2}).Bytes({0}).Wide(u"Toc:{B}").Ints({7});
    CStoredTocRecords loaded;
    // The added 0 is the count of areas, without which the bytes would end after the items.
    Tsl::CArchive::ForLoading(older.Ints({0}).File()).Serialize(loaded);
    ASSERT_EQ(loaded.GetItems().Size(), 1);
    EXPECT_EQ(loaded.GetItems()[0].label, u"Toc:{B}");
    EXPECT_TRUE(loaded.GetItems()[0].shorterTitles.IsEmpty());
    EXPECT_TRUE(loaded.GetAreas().IsEmpty());
}

// Every page of a long document keeps its contents records, which its storage holds in less room than the lists.
TEST(HeadingRecords, StoredContentsRecordsTakeLessRoomThanTheirLists)
{
    Tsl::CArray<CTocItem> items(40);
    for (int index = 0; index < items.Size(); ++index) {
        items[index].title = u"INSTALLING THE SYSTEM ON A SECOND DISK";
        items[index].label = u"Toc:{0F8FAD5B-D9CB-469F-A165-70867728950E}";
        items[index].shorterTitles = {u"INSTALLING THE SYSTEM"};
        items[index].pageNumber = index;
    }
    // The allocator counts the small blocks that it keeps for reuse as held. Storing the records once beforehand fills
    // its cache with the blocks that the growing bytes pass through, so that the count below is the same whether the
    // test runs alone or after others.
    CStoredTocRecords().SetItems(items);
    const std::size_t before = TestSupport::BytesOnHeap();
    // The copy has to be alive when the second figure is taken, because its share is subtracted
    // there. If the list takes 9000 bytes and the holder 5000, the heap is 14000 above the start,
    // and 14000 - 9000 = 5000 remains.
    const Tsl::CArray<CTocItem> copy = items;
    const std::size_t listBytes = TestSupport::BytesOnHeap() - before;
    CStoredTocRecords stored;
    stored.SetItems(items);
    const std::size_t storedBytes = TestSupport::BytesOnHeap() - before - listBytes;
    RecordProperty("stored_bytes_per_item", std::to_string(storedBytes / items.Size()));
    // A sanitizer's allocator keeps its own books, and the C library's heap figures then stay at nothing.
    if (listBytes != 0) {
        EXPECT_LT(storedBytes, listBytes * 2 / 3);
    }
    EXPECT_EQ(stored.GetItems().Size(), copy.Size());
}

// A page's storage keeps its decided headings as their stored form too: the same bytes as the list, the same
// unbound headings back, in less room than the headings themselves.
TEST(HeadingRecords, StoredHeadingsKeepTheBytesOfTheirListInLessRoom)
{
    CStoredHeadings empty;
    Tsl::CMemoryFile file;
    Tsl::CArchive::ForStoring(file).Serialize(empty);
    EXPECT_EQ(file.bytes, CHandMadeArchive().Ints({0}).File().bytes);

    CHeadingHypotheses headings;
    for (int index = 0; index < 30; ++index) {
        auto heading = Tsl::MakeObject<CHeadingHypothesis>();
        heading->GetStatistics() = OneHeading(180 + index, index % 3);
        // Puts four headings in a cluster: 0 to 3 go to cluster 0, while 28 and 29 are left for
        // cluster 7.
        heading->Unbind(index / 4);
        headings.Add(std::move(heading));
    }
    // As for the contents records: fill the allocator's cache of small blocks first.
    CStoredHeadings().Set(headings);
    const std::size_t before = TestSupport::BytesOnHeap();
    CHeadingHypotheses copy;
    for (const Tsl::CPtr<CHeadingHypothesis>& heading : headings) {
        // Each heading is made anew, since copying the list of pointers would share the headings
        // and leave their own size out of the count.
        copy.Add(Tsl::MakeObject<CHeadingHypothesis>(*heading));
    }
    const std::size_t listBytes = TestSupport::BytesOnHeap() - before;
    CStoredHeadings stored;
    stored.Set(headings);
    const std::size_t storedBytes = TestSupport::BytesOnHeap() - before - listBytes;
    if (listBytes != 0) {
        EXPECT_LT(storedBytes, listBytes * 2 / 3);
    }

    file.bytes.DeleteAll();
    Tsl::CArchive::ForStoring(file).Serialize(stored);
    EXPECT_EQ(file.bytes, Store(SerializeStoredHeadings, headings).bytes);
    CStoredHeadings loaded;
    Tsl::CArchive::ForLoading(file).Serialize(loaded);
    const CHeadingHypotheses back = loaded.Get();
    ASSERT_EQ(back.Size(), headings.Size());
    for (int index = 0; index < back.Size(); ++index) {
        EXPECT_EQ(back[index]->GetStatistics(), headings[index]->GetStatistics());
        EXPECT_EQ(back[index]->GetClusterIndex(), index / 4);
        EXPECT_EQ(back[index]->GetPageIndex(), CHeadingHypothesis::NoPage);
    }
}

TEST(HeadingRecords, RefusesStoredListsThatTheBytesCannotHold)
{
    // The count of 1000 is followed by far too few bytes, and each of the three list types is
    // given it below.
    const auto tooMany = CHandMadeArchive().Ints({1000}).Bytes({0}).Wide(u"A").Ints({1, 2}).File();
    // The 9 stands where the format of the page number belongs and is no valid format.
    const auto badFormat = CHandMadeArchive().Ints({1}).Bytes({0}).Wide(u"A").Ints({1}).Bytes({9, 0}).Ints({2}).File();
    // The 1 marks an item of the form with shorter titles, and its list of them claims 1000
    // entries with no bytes behind it. An inner count must therefore be checked as the outer one
    // is.
    const auto tooManyShorterTitles =
        CHandMadeArchive().Ints({1}).Bytes({1}).Wide(u"A").Ints({2}).Bytes({0}).Wide(u"").Ints({7, 1000}).File();
    Tsl::CArray<CTocItem> items;
    Tsl::CArray<CTocArea> areas;
    Tsl::CArray<CPdfOutlineItem> outline;
    EXPECT_THAT([&] { Load(SerializeTocItems, tooMany, items); }, Raises(Tsl::ERR_BAD_ARCHIVE));
    EXPECT_THAT([&] { Load(SerializeTocAreas, tooMany, areas); }, Raises(Tsl::ERR_BAD_ARCHIVE));
    EXPECT_THAT([&] { Load(SerializePdfOutline, tooMany, outline); }, Raises(Tsl::ERR_BAD_ARCHIVE));
    EXPECT_THAT([&] { Load(SerializeTocItems, badFormat, items); }, Raises(Tsl::ERR_BAD_ARCHIVE));
    EXPECT_THAT([&] { Load(SerializeTocItems, tooManyShorterTitles, items); }, Raises(Tsl::ERR_BAD_ARCHIVE));
}

TEST(HeadingRecords, AnOutlineItemKeepsItsTitleDestinationAndMatch)
{
    // The four ints are the level, the two coordinates of the destination and the similarity; the
    // last byte is isMatched.
    const auto file = CHandMadeArchive().Ints({1}).Bytes({0}).Wide(u"Intro").Ints({2, 120, -1, 5}).Bytes({1}).File();
    Tsl::CArray<CPdfOutlineItem> items;
    Load(SerializePdfOutline, file, items);
    ASSERT_EQ(items.Size(), 1);
    EXPECT_EQ(items[0].title, u"Intro");
    EXPECT_EQ(items[0].level, 2);
    EXPECT_EQ(items[0].destination, Tsl::CPoint(120, -1));
    EXPECT_EQ(items[0].similarity, 5);
    EXPECT_TRUE(items[0].isMatched);
    // The order is not part of the stored bytes, so a loaded item has none.
    EXPECT_EQ(items[0].order, CPdfOutlineItem::NoOrder);

    const Tsl::CMemoryFile stored = Store(SerializePdfOutline, items);
    EXPECT_EQ(stored.bytes, file.bytes);
}

} // namespace
} // namespace Lumora
