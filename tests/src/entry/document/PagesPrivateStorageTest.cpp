#include "entry/document/PagesPrivateStorage.h"

#include "tessil/Archive.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Lumora {
namespace {

using testing::ElementsAre;
using TestSupport::CHandMadeArchive;
using TestSupport::Raises;

// The page identifier of each entry, -2 for an empty one.
std::vector<int> PageIdsOf(const CPagesPrivateStorage& storage)
{
    std::vector<int> ids;
    for (int index = 0; index < storage.Size(); ++index) {
        ids.push_back(storage.Page(index) == nullptr ? -2 : storage.Page(index)->PageId());
    }
    return ids;
}

Tsl::CMemoryFile StoredRecord(CPagePrivateStorage record)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive::ForStoring(file).Serialize(record);
    return file;
}

void Load(CPagesPrivateStorage& storage, const Tsl::CMemoryFile& file)
{
    Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
    storage.Serialize(archive);
}

TEST(PagesPrivateStorage, KeepsTheRecordsOfUnchangedPagesThatStayInTheDocument)
{
    CPagesPrivateStorage storage;
    storage.SyncWithDocument(std::vector{8, 2}, {});
    storage.Page(0)->bodyTextValue = 88;

    storage.SyncWithDocument(std::vector{5, 8}, {});
    EXPECT_THAT(PageIdsOf(storage), ElementsAre(5, 8));
    EXPECT_EQ(storage.Page(1)->bodyTextValue, 88U);
    EXPECT_EQ(storage.Page(0)->bodyTextValue, 0U);

    storage.SyncWithDocument(std::vector{5, 8}, {8});
    EXPECT_THAT(PageIdsOf(storage), ElementsAre(5, 8));
    EXPECT_EQ(storage.Page(1)->bodyTextValue, 0U);
}

TEST(PagesPrivateStorage, IsWrittenEntryByEntryWithItsCountAsTheEndMark)
{
    const auto file = CHandMadeArchive()
                          .Bytes({0})
                          .Ints({3, 0})
                          .Append(StoredRecord(CPagePrivateStorage(7)))
                          .Ints({2})
                          .Append(StoredRecord(CPagePrivateStorage(9)))
                          .Ints({3})
                          .File();
    CPagesPrivateStorage storage;
    Load(storage, file);
    EXPECT_THAT(PageIdsOf(storage), ElementsAre(7, -2, 9));

    Tsl::CMemoryFile stored;
    Tsl::CArchive::ForStoring(stored).Serialize(storage);
    EXPECT_EQ(stored.bytes, file.bytes);

    Tsl::CMemoryFile empty;
    CPagesPrivateStorage emptyStorage;
    Tsl::CArchive::ForStoring(empty).Serialize(emptyStorage);
    EXPECT_EQ(empty.bytes, CHandMadeArchive().Bytes({0}).Ints({0, 0}).File().bytes);
}

// Empty entries take no bytes, so a storage of many slots and few records is short; bytes after its end mark must
// neither let in nor keep out what its own stored form would not.
TEST(PagesPrivateStorage, StoresASparseStorageThatItAcceptsAsItWasRead)
{
    constexpr int Max = CPagesPrivateStorage::MaxEmptyEntries;
    const Tsl::CMemoryFile record = StoredRecord(CPagePrivateStorage(7));
    Tsl::CMemoryFile spare;
    spare.bytes.SetSize(4 * (Max + 2));
    struct CCase {
        CHandMadeArchive archive;
        bool isAccepted;
    };
    const std::vector<CCase> cases{
        {CHandMadeArchive().Bytes({0}).Ints({1000, 500}).Append(record).Ints({1000}), true},
        {CHandMadeArchive().Bytes({0}).Ints({1000, 999}).Append(record).Ints({1000}).Append(spare), true},
        {CHandMadeArchive().Bytes({0}).Ints({Max + 1, Max}).Append(record).Ints({Max + 1}), true},
        {CHandMadeArchive().Bytes({0}).Ints({Max, Max}), true},
        {CHandMadeArchive().Bytes({0}).Ints({Max + 1, Max + 1}).Append(spare), false},
        {CHandMadeArchive().Bytes({0}).Ints({Max + 2, Max}).Append(record).Ints({Max + 2}).Append(spare), false},
    };
    for (const CCase& testCase : cases) {
        CPagesPrivateStorage storage;
        if (!testCase.isAccepted) {
            EXPECT_THAT([&] { Load(storage, testCase.archive.File()); }, Raises(Tsl::ERR_BAD_ARCHIVE));
            continue;
        }
        Load(storage, testCase.archive.File());
        Tsl::CMemoryFile stored;
        Tsl::CArchive::ForStoring(stored).Serialize(storage);
        CPagesPrivateStorage again;
        Load(again, stored);
        EXPECT_EQ(again.Size(), storage.Size());
        EXPECT_EQ(PageIdsOf(again), PageIdsOf(storage));
    }
    CPagesPrivateStorage storage;
    Load(storage, cases[0].archive.File());
    ASSERT_EQ(storage.Size(), 1000);
    EXPECT_EQ(storage.Page(500)->PageId(), 7);
    EXPECT_EQ(std::ranges::count(storage.Records(), nullptr), 999);
}

// The last case holds two records of one page, which would both claim its entry in the next document pass.
TEST(PagesPrivateStorage, RefusesCountsAndIndexesThatTheBytesCannotHoldAndTwoRecordsOfOnePage)
{
    const Tsl::CMemoryFile record = StoredRecord(CPagePrivateStorage(7));
    const std::vector<CHandMadeArchive> damaged{
        CHandMadeArchive().Bytes({0}).Ints({-1, -1}),
        CHandMadeArchive().Bytes({0}).Ints({0x7FFFFFFF, 0x7FFFFFFF}),
        CHandMadeArchive().Bytes({0}).Ints({3, 2}).Append(record).Ints({0}).Append(record).Ints({3}),
        CHandMadeArchive().Bytes({0}).Ints({3, 0}).Append(record).Ints({0}).Append(record).Ints({3}),
        CHandMadeArchive().Bytes({0}).Ints({2, -1}).Append(record).Ints({2}),
        CHandMadeArchive().Bytes({0}).Ints({1, 5}).Append(record).Ints({1}),
        CHandMadeArchive().Bytes({0}).Ints({2, 0}).Append(record),
        CHandMadeArchive().Bytes({0}).Ints({3, 0}).Append(record).Ints({2}).Append(record).Ints({3}),
    };
    for (const CHandMadeArchive& archive : damaged) {
        CPagesPrivateStorage storage;
        EXPECT_THAT([&] { Load(storage, archive.File()); }, Raises(Tsl::ERR_BAD_ARCHIVE));
    }
}

// A page's record with contents entries and targets of the given labels.
Tsl::CMemoryFile RecordWithContents(int pageId, std::initializer_list<std::u16string_view> itemLabels,
                                    std::initializer_list<std::u16string_view> areaLabels)
{
    CPagePrivateStorage record(pageId);
    Tsl::CArray<CTocItem> items;
    for (const std::u16string_view label : itemLabels) {
        items.AddNew().label = Tsl::CUnicodeString(label);
    }
    Tsl::CArray<CTocArea> areas;
    for (const std::u16string_view label : areaLabels) {
        areas.AddNew().label = Tsl::CUnicodeString(label);
    }
    record.toc.SetItems(items);
    record.toc.SetAreas(areas);
    return StoredRecord(std::move(record));
}

// A later batch links kept entries to kept targets by label over all pages that it has not loaded.
TEST(PagesPrivateStorage, RefusesContentsLabelsThatDoNotNameOneEntryAndOneTargetInTheDocument)
{
    struct CCase {
        Tsl::CMemoryFile first;
        Tsl::CMemoryFile second;
        bool isAccepted;
    };
    const std::vector<CCase> cases{
        {RecordWithContents(1, {u"Toc:a", u"", u"Toc:b"}, {}), RecordWithContents(2, {u""}, {u"Toc:a", u"Toc:b"}),
         true},
        {RecordWithContents(1, {u"Toc:a"}, {}), RecordWithContents(2, {u"Toc:a"}, {}), false},
        {RecordWithContents(1, {}, {}), RecordWithContents(2, {}, {u"Toc:a", u"Toc:a"}), false},
        {RecordWithContents(1, {}, {u"Toc:a"}), RecordWithContents(2, {}, {u"Toc:a"}), false},
        {RecordWithContents(1, {}, {}), RecordWithContents(2, {}, {u""}), false},
    };
    for (const CCase& testCase : cases) {
        const auto file = CHandMadeArchive()
                              .Bytes({0})
                              .Ints({2, 0})
                              .Append(testCase.first)
                              .Ints({1})
                              .Append(testCase.second)
                              .Ints({2});
        CPagesPrivateStorage storage;
        if (testCase.isAccepted) {
            Load(storage, file.File());
            EXPECT_THAT(PageIdsOf(storage), ElementsAre(1, 2));
        } else {
            EXPECT_THAT([&] { Load(storage, file.File()); }, Raises(Tsl::ERR_BAD_ARCHIVE));
        }
    }
}

TEST(PagePrivateStorage, KeepsItsRecordsAndReadsTheOlderVersionWithoutThePlainStreamColors)
{
    CPagePrivateStorage record(4);
    record.hasStructure = true;
    record.textColors.Add(0x102030);
    record.plainStreamTextColors.Add(0x405060);
    record.bodyTextValue = 12;
    const CPreBodyClusterStatistics bodyRecord{
        .isRegular = true, .lineCount = 9, .gapCount = 8, .charCount = 500, .pageId = 4};
    record.bodyStatistics.Add(bodyRecord);
    Tsl::CArray<CTocItem> items;
    items.AddNew().label = u"Toc:{1}";
    record.toc.SetItems(items);
    Tsl::CArray<CTocArea> areas;
    areas.AddNew().text = u"INTRODUCTION";
    record.toc.SetAreas(areas);
    record.pdfOutline.AddNew().title = u"Introduction";
    auto heading = Tsl::MakeObject<CHeadingHypothesis>();
    heading->Unbind(3);
    record.headings.Set({heading});
    const Tsl::CMemoryFile current = StoredRecord(std::move(record));
    CPagePrivateStorage loaded;
    Tsl::CArchive::ForLoading(current).Serialize(loaded);
    EXPECT_EQ(loaded.PageId(), 4);
    EXPECT_TRUE(loaded.hasStructure);
    EXPECT_THAT(loaded.plainStreamTextColors, ElementsAre(0x405060));
    EXPECT_EQ(loaded.bodyTextValue, 12U);
    EXPECT_THAT(loaded.bodyStatistics, ElementsAre(bodyRecord));
    ASSERT_EQ(loaded.toc.GetItems().Size(), 1);
    EXPECT_EQ(loaded.toc.GetItems()[0].label, u"Toc:{1}");
    ASSERT_EQ(loaded.toc.GetAreas().Size(), 1);
    EXPECT_EQ(loaded.toc.GetAreas()[0].text, u"INTRODUCTION");
    ASSERT_EQ(loaded.pdfOutline.Size(), 1);
    EXPECT_EQ(loaded.pdfOutline[0].title, u"Introduction");
    ASSERT_EQ(loaded.headings.Get().Size(), 1);
    EXPECT_EQ(loaded.headings.Get()[0]->GetClusterIndex(), 3);

    // Version 15: no third colour list.
    const Tsl::CMemoryFile summary = [] {
        Tsl::CMemoryFile file;
        CPreFontSummary empty;
        Tsl::CArchive::ForStoring(file).Serialize(empty);
        return file;
    }();
    const auto older = CHandMadeArchive()
                           .Bytes({15})
                           .Ints({4})
                           .Bytes({1})
                           .Append(summary)
                           .Ints({1, 0x102030, 0})
                           .Ints({0, 0, 0, 0})
                           .Bytes({0})
                           .Ints({0, 0})
                           .Ints({0})
                           .Ints({12})
                           .File();
    CPagePrivateStorage fromOlder;
    fromOlder.plainStreamTextColors.Add(1);
    fromOlder.bodyStatistics.AddNew();
    Tsl::CArchive::ForLoading(older).Serialize(fromOlder);
    EXPECT_THAT(fromOlder.textColors, ElementsAre(0x102030));
    EXPECT_TRUE(fromOlder.plainStreamTextColors.IsEmpty());
    EXPECT_TRUE(fromOlder.bodyStatistics.IsEmpty());
    EXPECT_EQ(fromOlder.bodyTextValue, 12U);
}

// A record lives as long as the document, and a long document holds thousands: what its lists set aside as they
// grew goes, and what they hold stays.
TEST(PagePrivateStorage, GivesBackTheRoomThatItsListsSetAsideAndKeepsWhatTheyHold)
{
    CPagePrivateStorage record(4);
    record.textColors.Add(0x102030);
    record.bodyStatistics.AddNew().lineCount = 9;
    record.pdfOutline.AddNew().title = u"Introduction";
    CColumnLayoutHypothesis& layout = record.structureHypotheses.sections.AddNew().layouts.AddNew();
    layout.columns.AddNew().right = 900;
    const auto stored = [&record] {
        Tsl::CMemoryFile file;
        Tsl::CArchive::ForStoring(file).Serialize(record);
        return std::vector<std::uint8_t>(file.bytes.begin(), file.bytes.end());
    };
    const std::vector<std::uint8_t> before = stored();

    record.DropSpareRoom();

    const std::vector<int> bufferSizes{record.textColors.BufferSize(),
                                       record.elementColors.BufferSize(),
                                       record.bodyStatistics.BufferSize(),
                                       record.pdfOutline.BufferSize(),
                                       record.structureHypotheses.sections.BufferSize(),
                                       layout.columns.BufferSize(),
                                       layout.frames.BufferSize()};
    EXPECT_THAT(bufferSizes, ElementsAre(1, 0, 1, 1, 1, 1, 0));
    EXPECT_EQ(stored(), before);
}

TEST(PagePrivateStorage, RefusesOlderVersionsAndBadFlags)
{
    CPagePrivateStorage record;
    EXPECT_THAT([&] { Tsl::CArchive::ForLoading(CHandMadeArchive().Bytes({14}).Ints({4}).File()).Serialize(record); },
                Raises(Tsl::ERR_BAD_ARCHIVE_VERSION));
    EXPECT_THAT(
        [&] {
            Tsl::CArchive::ForLoading(CHandMadeArchive().Bytes({16}).Ints({4}).Bytes({2}).File()).Serialize(record);
        },
        Raises(Tsl::ERR_BAD_ARCHIVE));
}

TEST(PagePrivateStorage, RefusesAnUndefinedColourInTheListsThatAPageWrote)
{
    constexpr std::int32_t Undefined = -1;
    for (Tsl::CArray<std::int32_t> CPagePrivateStorage::*list :
         {&CPagePrivateStorage::textColors, &CPagePrivateStorage::elementColors,
          &CPagePrivateStorage::backgroundColors}) {
        CPagePrivateStorage record(4);
        (record.*list).Add(0x102030);
        (record.*list).Add(Undefined);
        const Tsl::CMemoryFile file = StoredRecord(std::move(record));
        CPagePrivateStorage loaded;
        EXPECT_THAT([&] { Tsl::CArchive::ForLoading(file).Serialize(loaded); }, Raises(Tsl::ERR_BAD_ARCHIVE));
    }
}

} // namespace
} // namespace Lumora
