/*
 * Checks that the storages of old styles, created by class name, write themselves empty, read past
 * records of their earlier versions and refuse damaged ones. The tests write an archive field by
 * field into the shared member stored, mostly through the helpers of the fixture. Load then reads
 * it and returns the number of bytes left over, so 0 means that the reader kept in step to the
 * end.
 */
#include "tessil/Archive.h"
#include "tessil/Registry.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"

namespace Lumora {
namespace {

using TestSupport::CHandMadeArchive;

constexpr std::u16string_view PdfStyles = u"Lumora.CPdfFontStylesStorage";
constexpr std::u16string_view TextStyles = u"Lumora.TextStyles";
constexpr std::u16string_view InBlockStyles = u"Lumora.InBlockStyles";

// A field whose meaning is lost. None of its bytes is a valid version, so a reader that is out of step soon fails.
constexpr int Any = 0x63636363;

class OldStyles : public testing::Test {
protected:
    // Loads what has been written and returns how many bytes were not read.
    int Load(std::u16string_view className)
    {
        // Takes the bytes and leaves stored empty, so that the next archive of the same test
        // starts afresh, even if this load throws.
        const CHandMadeArchive written = std::exchange(stored, {});
        Tsl::CArchive archive = Tsl::CArchive::ForLoading(written.File());
        Tsl::DoCreateObject(className)->Serialize(archive);
        return archive.BytesLeft();
    }

    void Values(int count)
    {
        while (count-- > 0) {
            stored.Ints({Any});
        }
    }
    // Goes through the three versions of a pair in turn.
    void Pairs(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The three versions take 15, 14 and 16 bytes, so a reader that mistakes one for
            // another falls out of step. The count starts anew at every call, and a single pair is
            // therefore of version 2.
            if (i % 3 == 0) {
                stored.Bytes({2, 0, 9}).Ints({Any, Any, Any});
            } else if (i % 3 == 1) {
                stored.Bytes({1, 9}).Ints({Any, Any, Any});
            } else {
                stored.Bytes({0, 9}).Ints({Any}).Bytes({99}).Ints({Any}).Bytes({99}).Ints({Any});
            }
        }
    }
    // A version, then alternately so many pairs and so many values.
    void Block(int version, const std::vector<int>& counts)
    {
        stored.Bytes({version});
        // For example, {4, 1, 14} writes four pairs, one value and fourteen pairs.
        for (std::size_t i = 0; i < counts.size(); ++i) {
            i % 2 == 0 ? Pairs(counts[i]) : Values(counts[i]);
        }
    }
    void SetOfTwoPages()
    {
        stored.Ints({1, 0x100});
        Values(2 * 32);
    }
    void PdfStyle() { stored.Bytes({2, 0}).Narrow("Serif").Narrow("Bold").Ints({Any}).Bytes({99, 99}).Ints({Any}); }

    CHandMadeArchive stored;
};

TEST_F(OldStyles, AreStoredEmpty)
{
    const std::pair<std::u16string_view, CHandMadeArchive> cases[] = {
        {PdfStyles, CHandMadeArchive().Bytes({0}).Ints({0, 0})},
        {TextStyles, CHandMadeArchive().Bytes({2}).Ints({0, 0, 0})},
        {InBlockStyles, CHandMadeArchive().Bytes({1}).Ints({0, 0})}};
    for (const auto& [className, expected] : cases) {
        // The bytes are compared first and then loaded, so writing and reading are held to the
        // same layout.
        EXPECT_EQ(Tsl::StoreToMemory(*Tsl::DoCreateObject(className)).bytes, expected.File().bytes);
        stored = expected;
        EXPECT_EQ(Load(className), 0);
    }
}

TEST_F(OldStyles, PdfAndInBlockStylesOfEveryVersionAreReadPast)
{
    // The list is sparse: its size, then a position before each style, and at the end a position
    // equal to the size. Here the size is 1000, with styles at 0, 3 and 4, of versions 2, 0 and 1.
    stored.Bytes({0}).Ints({1000, 0}).Bytes({2, 1});
    stored.Ints({3}).Bytes({0, 0}).Narrow("Serif").Ints({Any}).Bytes({99, 99});
    stored.Ints({4}).Bytes({1, 0}).Narrow("Serif").Narrow("Bold").Ints({Any}).Bytes({99, 99}).Ints({1000});
    EXPECT_EQ(Load(PdfStyles), 0);

    stored.Bytes({1}).Ints({2}).Bytes({0}).Ints({Any, Any}).Bytes({99, 1}).Ints({Any, Any, Any}).Ints({1, Any});
    PdfStyle();
    EXPECT_EQ(Load(InBlockStyles), 0);

    stored.Bytes({0}).Ints({0}).Bytes({99});
    // Version 0 has one count where version 1 has two, so the byte 99 after it stays unread.
    EXPECT_EQ(Load(InBlockStyles), 1);
}

TEST_F(OldStyles, MeasureBlocksOfEveryVersionAreReadPast)
{
    // The row is the version of the block, from 0 to 8; the rows of the next table are chosen by
    // the version modulo 5.
    const std::vector<int> layouts[] = {{7},        {7, 1},     {7, 1, 5},  {7, 1, 9},        {4, 1, 14},
                                        {4, 1, 15}, {4, 1, 14}, {4, 1, 18}, {4, 1, 17, 26, 1}};
    const std::vector<int> styleLayouts[] = {{6}, {8}, {8, 1}, {8, 3}, {8, 3, 2}};
    for (int version = 0; version <= 8; ++version) {
        const int statisticsVersion = version % 2;
        stored.Bytes({2}).Ints({1, 0}).Bytes({0}).Ints({1}).Bytes({99, 99, statisticsVersion});
        Block(version, layouts[version]);
        // Version 7, for example, takes {4, 1, 18} above and {8, 1} of style version 2 here, then
        // the eleven pairs below, since its statistics version is 1.
        Block(version % 5, styleLayouts[version % 5]);
        if (statisticsVersion == 1) {
            version < 4 ? Block(0, {7}) : Block(1, {11});
        }
        stored.Bytes({99, 99, 99, 99, 99}).Ints({1, 0});
        EXPECT_EQ(Load(TextStyles), 0) << "version " << version;
    }
}

TEST_F(OldStyles, FontStylesOfEarlyAndLateVersionsAreReadPast)
{
    // Three font styles follow at positions 0, 1 and 2, of versions 1, 9 and 11, each with its
    // position written before its version.
    stored.Bytes({2}).Ints({3});

    stored.Ints({0}).Bytes({1}).Ints({0}).Bytes({99, 99, 99, 99, 99}).Ints({Any, Any});

    stored.Ints({1}).Bytes({9, 99});
    SetOfTwoPages();
    stored.Ints({1}).Bytes({99, 99, 2, 99});
    Block(0, {6});
    Values(2);
    PdfStyle();
    Values(1);

    stored.Ints({2}).Bytes({11}).Ints({Any}).Bytes({99, 1}).Ints({Any, 1}).Bytes({99, 99});
    SetOfTwoPages();
    stored.Ints({1, Any}).Bytes({3}).Ints({Any});
    Block(4, {8, 3, 2});
    stored.Ints({Any, Any, 1, Any});
    PdfStyle();
    Values(1);

    stored.Ints({3, 0}).Bytes({99});
    // Position 3 equals the size and closes the list, and the 99 written after the last count is
    // the one byte left.
    EXPECT_EQ(Load(TextStyles), 1);
}

TEST_F(OldStyles, ImpossibleCountsAndPositionsAreRefused)
{
    // The PDF cases have a negative size, a position of 3 in a list of 2, and position 1 given
    // twice. The in-block cases have a negative first count, a negative second one, and a second
    // one far beyond what the archive holds.
    const std::pair<std::u16string_view, CHandMadeArchive> cases[] = {
        {PdfStyles, CHandMadeArchive().Bytes({0}).Ints({-1, -1})},
        {PdfStyles, CHandMadeArchive().Bytes({0}).Ints({2, 3}).Bytes({2, 1}).Ints({2})},
        {PdfStyles, CHandMadeArchive().Bytes({0}).Ints({2, 1}).Bytes({2, 1}).Ints({1}).Bytes({2, 1}).Ints({2})},
        {InBlockStyles, CHandMadeArchive().Bytes({1}).Ints({-1, 0})},
        {InBlockStyles, CHandMadeArchive().Bytes({1}).Ints({0, -1})},
        {InBlockStyles, CHandMadeArchive().Bytes({1}).Ints({0, INT32_MAX})}};
    for (const auto& damaged : cases) {
        stored = damaged.second;
        EXPECT_THAT([&] { Load(damaged.first); }, TestSupport::Raises(Tsl::ERR_BAD_ARCHIVE))
            << "case " << &damaged - cases;
    }
}

} // namespace
} // namespace Lumora
