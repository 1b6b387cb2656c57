/*
 * Fixes the bytes that archives write, the way they refuse bad input, and the reading and writing
 * of whole files. A record with many kinds of value is stored, compared with bytes put together by
 * hand and loaded from those, so a change made alike to writing and reading still shows. The same
 * record is then cut short and altered byte by byte. The file tests work in temporary folders and
 * look at what is left on disk after a failure.
 */
#include "tessil/Archive.h"
#include "tessil/Geometry.h"
#include "tessil/Object.h"
#include "tessil/Rational.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <ostream>
#include <stdexcept>

namespace Tsl {
namespace {

using TestSupport::CHandMadeArchive;
using TestSupport::Raises;

struct CRecord {
    bool flag = false;
    std::int16_t number = 0;
    int shortValue = 0;
    int longValue = 0;
    std::string narrow;
    rational fraction;
    CRect rect;
    CArray<float> numbers;
    CArray<CUnicodeString> texts;

    bool operator==(const CRecord&) const = default;

    // One method both stores and loads, so the order of these calls is the format itself. The
    // version goes first and takes one byte; on loading, 4 and 1 are both refused.
    void Serialize(CArchive& archive)
    {
        archive.SerializeVersion(3, 2);
        archive.Serialize(flag);
        archive.Serialize(number);
        archive.SerializeSmallValue(shortValue);
        archive.SerializeSmallValue(longValue);
        archive.Serialize(narrow);
        archive.Serialize(fraction);
        archive.Serialize(rect);
        archive.Serialize(numbers);
        archive.Serialize(texts);
    }
};

CRecord Sample()
{
    // The two small values take both forms: 254 is the largest that fits in the single byte, since
    // 255 announces a full int, which is how -1 is written.
    return {true, -2, 254, -1, "ab", {-1, 3}, {1, 2, 3, 4}, {1.0F}, {u"я", u""}};
}

TEST(Archive, StoresEveryFormInItsFixedBytesAndLoadsItBack)
{
    CHandMadeArchive expected;
    // Version 3, true, -2 as FE FF with the low byte first, 254, then 255 followed by the int -1.
    // Arrays start with their count, and 0x3F800000 is the bit pattern of 1.0F.
    expected.Bytes({3, 1, 0xFE, 0xFF, 254, 255}).Ints({-1}).Narrow("ab").Ints({-1, 3, 1, 2, 3, 4});
    expected.Ints({1, 0x3F800000}).Ints({2}).Wide(u"я").Wide(u"");
    EXPECT_EQ(StoreToMemory(Sample()).bytes, expected.File().bytes);

    // The record starts with other and longer contents, so loading must replace the arrays and not
    // add to them.
    CRecord loaded{.numbers = {5, 6}, .texts = {u"a", u"b", u"c"}};
    LoadFromMemory(expected.File(), loaded);
    EXPECT_TRUE(loaded == Sample());
}

TEST(Archive, RefusesEveryTruncationAndSurvivesEveryAlteredByte)
{
    const CMemoryFile whole = StoreToMemory(Sample());
    for (int i = 0; i < whole.bytes.Size(); ++i) {
        CRecord record;
        const CMemoryFile truncated{CArray<std::uint8_t>(whole.bytes.Span(0, i))};
        EXPECT_THAT([&] { LoadFromMemory(truncated, record); }, Raises(ERR_BAD_ARCHIVE)) << i;
        // The record goes on from the refused load and from one altered byte to the next, so
        // loading must also cope with whatever an earlier failure left in it.
        for (const std::uint8_t byte : {0, 2, 0x7F, 0xFF}) {
            CMemoryFile altered = whole;
            altered.bytes[i] = byte;
            // Either outcome will do, as some altered bytes still make a valid record, but another
            // type of exception fails the test.
            try {
                LoadFromMemory(altered, record);
            } catch (const CCheckException&) {
            }
            // A count whose top byte becomes 0x7F asks for over two billion elements. The buffers
            // must stay smaller than the file, so a count may not be believed before the bytes are
            // there.
            EXPECT_LT(record.numbers.BufferSize() + record.texts.BufferSize(), whole.bytes.Size());
        }
    }
}

TEST(Archive, RefusesUnknownVersionsAndBooleans)
{
    // Just the version byte is given. Had the version been accepted, the load would end with the
    // error for a short archive, not the one for a version.
    const auto load = [](std::initializer_list<int> bytes) {
        CRecord record;
        LoadFromMemory(CHandMadeArchive().Bytes(bytes).File(), record);
    };
    EXPECT_THAT([&] { load({4}); }, Raises(ERR_BAD_ARCHIVE_VERSION));
    EXPECT_THAT([&] { load({1}); }, Raises(ERR_BAD_ARCHIVE_VERSION));

    bool flag = false;
    EXPECT_THAT([&] { LoadFromMemory(CHandMadeArchive().Bytes({2}).File(), flag); }, Raises(ERR_BAD_ARCHIVE));
}

// Bytes taken from the file that is being written come out as they were, though the file grows under them: a few
// bytes, as a number is written, and more.
TEST(Archive, WritesBytesOfItsOwnFileAsTheyWereWhileTheFileGrows)
{
    // With buffers that grow through 8, 16 and 24, sixteen bytes leave no room, so the next write
    // has to move the bytes that its own source span points at.
    constexpr int Full = 16;
    for (const int taken : {1, 4, 8, 12}) {
        CMemoryFile file;
        CArchive archive = CArchive::ForStoring(file);
        CArray<std::uint8_t> expected;
        for (int index = 0; index < Full; ++index) {
            archive.Write(static_cast<std::uint8_t>(index + 1));
            expected.Add(static_cast<std::uint8_t>(index + 1));
        }
        archive.WriteBytes(file.bytes.Span().first(taken));
        expected.AddArray(expected.Span().first(taken));
        EXPECT_EQ(file.bytes, expected) << taken;
    }
}

TEST(Archive, ReplacesAnObjectArrayWithTheStoredObjects)
{
    struct CItem : CFastObject {
        int value = 0;
        void Serialize(CArchive& archive) { archive.Serialize(value); }
    };
    // The item present before loading must be gone afterwards, which the second storing shows: it
    // gives back the count 2 and the values 7 and 8 alone.
    CObjectArray<CItem> items{MakeObject<CItem>()};
    const auto load = [&items](const CMemoryFile& file) {
        CArchive archive = CArchive::ForLoading(file);
        SerializeObjectArray(archive, items);
    };
    const CMemoryFile stored = CHandMadeArchive().Ints({2, 7, 8}).File();
    load(stored);
    CMemoryFile storedAgain;
    CArchive archive = CArchive::ForStoring(storedAgain);
    SerializeObjectArray(archive, items);
    EXPECT_EQ(storedAgain.bytes, stored.bytes);

    // A null in the array is a mistake of the program and gives an internal error, while a bad
    // count comes from the file and gives an archive error.
    items.Add(nullptr);
    EXPECT_THROW(SerializeObjectArray(archive, items), CInternalError);
    // The file has one item after the count. The first refusal must also empty the array of the
    // items that it still holds from above.
    for (const int count : {-1, INT_MAX}) {
        EXPECT_THAT([&] { load(CHandMadeArchive().Ints({count, 7}).File()); }, Raises(ERR_BAD_ARCHIVE));
        EXPECT_TRUE(items.IsEmpty());
    }
}

TEST(File, RoundTripsAndNamesThePathInErrors)
{
    const TestSupport::CTemporaryFolder folder;
    const CUnicodeString path = FromUtf8(folder.PathOf("файл"));
    // Zero and the line feed are bytes that handling as text could cut off or change.
    const CArray<std::uint8_t> bytes{0, 10, 255};
    WriteFile(path, bytes);
    EXPECT_EQ(ReadFile(path).bytes, bytes);

    // The path leads below a regular file, so it can be neither read nor written.
    const auto namesThePath = testing::ThrowsMessage<CFileException>(testing::HasSubstr("файл/below"));
    EXPECT_THAT([&] { ReadFile(path + u"/below"); }, namesThePath);
    EXPECT_THAT([&] { WriteFile(path + u"/below", bytes); }, namesThePath);
    EXPECT_THROW(ReadFile(FromUtf8(folder.PathOf("."))), CFileException);
}

TEST(File, WrittenInPiecesIsReplacedOnlyWhenTheWriterFinishes)
{
    const TestSupport::CTemporaryFolder folder;
    const CUnicodeString path = FromUtf8(folder.PathOf("result"));
    WriteFile(path, [](std::ostream& stream) {
        stream << "first "
               << "whole";
    });
    const auto failsHalfway = [](std::ostream& stream) {
        stream << "second";
        throw std::runtime_error("stopped");
    };
    EXPECT_THROW(WriteFile(path, failsHalfway), std::runtime_error);

    const CMemoryFile file = ReadFile(path);
    EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), "first whole");
    // The one entry is the result itself: the failed writer's unfinished output must not stay in
    // the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.PathOf(".")), {}), 1);
}

} // namespace
} // namespace Tsl
