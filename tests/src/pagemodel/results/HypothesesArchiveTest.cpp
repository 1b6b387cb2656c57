/*
 * Sends page structure hypotheses through an archive in memory and compares what comes back, then
 * damages the bytes and expects the load to fail. Stored builds the sample, Store writes it and
 * Load reads it; both go through the same Serialize, and the archive alone decides the direction.
 * The damage test patches bytes at fixed offsets, so it depends on the order and size of the first
 * stored fields.
 */
#include "pagemodel/results/HypothesesArchive.h"

#include "pagemodel/results/PageStructureHypotheses.h"
#include "tessil/Archive.h"
#include "tessil/MemoryFile.h"
#include "tests/support/Errors.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using TestSupport::Raises;

// Only one of the two flags of the first section is set, so a reader that swapped them would be
// noticed.
CPageStructureHypotheses Stored()
{
    CPageStructureHypotheses hypotheses;
    CSectionHypothesis& section = hypotheses.sections.AddNew();
    section.top = 100;
    section.bottom = 900;
    section.isRightToLeft = true;
    CColumnLayoutHypothesis& layout = section.layouts.AddNew();
    layout.textHeight = 31;
    layout.columns.AddNew(CColumnHypothesis{300, 800, 120, 880, {}, 310, 42});
    layout.columns.AddNew(CColumnHypothesis{900, 1400, 100, 900, {}, 905, 40});
    // A second section with a layout but no columns covers the empty list.
    hypotheses.sections.AddNew().layouts.AddNew();
    return hypotheses;
}

// Takes a copy because Serialize also fills its argument when loading and so needs an object that
// it may change; a temporary such as Stored() can then be passed.
Tsl::CMemoryFile Store(CPageStructureHypotheses hypotheses)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    CHypothesesArchive::Serialize(archive, hypotheses);
    return file;
}

CPageStructureHypotheses Load(const Tsl::CMemoryFile& file)
{
    CPageStructureHypotheses hypotheses;
    Tsl::CArchive archive = Tsl::CArchive::ForLoading(file);
    CHypothesesArchive::Serialize(archive, hypotheses);
    return hypotheses;
}

// Writes the lowest byte first, as the archive does: 1000 becomes E8 03 00 00 and -1 becomes four
// bytes FF. The four bytes from the offset on must already exist.
void WriteInt(Tsl::CMemoryFile& file, int offset, int value)
{
    for (int i = 0; i < 4; ++i) {
        file.bytes[offset + i] = static_cast<std::uint8_t>(static_cast<unsigned>(value) >> (8 * i));
    }
}

TEST(HypothesesArchive, KeepsBandsFlagsTextHeightsAndColumns)
{
    const CPageStructureHypotheses loaded = Load(Store(Stored()));
    ASSERT_EQ(loaded.sections.Size(), 2);
    const CSectionHypothesis& section = *loaded.sections[0];
    EXPECT_EQ(section.top, 100);
    EXPECT_EQ(section.bottom, 900);
    EXPECT_TRUE(section.isRightToLeft);
    EXPECT_FALSE(section.isPictureOnly);
    ASSERT_EQ(section.layouts.Size(), 1);
    EXPECT_EQ(section.layouts[0]->textHeight, 31);
    ASSERT_EQ(section.layouts[0]->columns.Size(), 2);
    // Looking at the second column also proves that the order is kept.
    const CColumnHypothesis& column = *section.layouts[0]->columns[1];
    EXPECT_EQ(
        (std::vector<int>{column.left, column.right, column.top, column.bottom, column.baseLeft, column.lineCount}),
        (std::vector<int>{900, 1400, 100, 900, 905, 40}));
    EXPECT_TRUE(loaded.sections[1]->layouts[0]->columns.IsEmpty());
}

TEST(HypothesesArchive, RefusesEveryTruncationAndBadCountsIndicesAndFlags)
{
    const Tsl::CMemoryFile file = Store(Stored());
    // Stops one byte short of the whole file, which would load.
    for (int length = 0; length < file.bytes.Size(); ++length) {
        Tsl::CMemoryFile truncated = file;
        truncated.bytes.SetSize(length);
        EXPECT_THAT([&] { Load(truncated); }, Raises(Tsl::ERR_BAD_ARCHIVE)) << length;
    }
    // The section count, then the index of the first section: too many, negative, and past the count.
    for (const auto& [offset, value] : {std::pair{0, 1000}, {0, -1}, {4, 5}, {4, -2}}) {
        // A fresh copy for each case keeps the damage to one value.
        Tsl::CMemoryFile damaged = file;
        WriteInt(damaged, offset, value);
        EXPECT_THAT([&] { Load(damaged); }, Raises(Tsl::ERR_BAD_ARCHIVE)) << offset << " " << value;
    }
    // The picture-only flag after the section's version and band.
    Tsl::CMemoryFile badFlag = file;
    // Count and index take 8 bytes, the version 1 and the band 8, so the flag is byte 17. Only 0
    // and 1 are flags; 2 must not pass as true.
    badFlag.bytes[8 + 1 + 8] = 2;
    EXPECT_THAT([&] { Load(badFlag); }, Raises(Tsl::ERR_BAD_ARCHIVE));
}

TEST(HypothesesArchive, DropsSkippedSlots)
{
    Tsl::CMemoryFile file;
    Tsl::CArchive archive = Tsl::CArchive::ForStoring(file);
    // Three slots, of which only the last holds a section without columns.
    archive.Write(3);
    // Index 2 follows the count directly, so slots 0 and 1 hold nothing.
    archive.Write(2);
    archive.SerializeVersion(1);
    for (const int value : {10, 20}) {
        archive.Write(value);
    }
    archive.Write(std::uint8_t{0});
    archive.Write(std::uint8_t{1});
    archive.SerializeVersion(0);
    archive.Write(-1);
    archive.Write(0);
    archive.Write(0);
    archive.Write(3);
    const CPageStructureHypotheses loaded = Load(file);
    // The section stored under index 2 is now at index 0: loading closes the gaps and does not
    // keep the stored indices.
    ASSERT_EQ(loaded.sections.Size(), 1);
    EXPECT_EQ(loaded.sections[0]->top, 10);
    EXPECT_TRUE(loaded.sections[0]->isRightToLeft);
    EXPECT_EQ(loaded.sections[0]->layouts[0]->textHeight, -1);
}

} // namespace
} // namespace Lumora
