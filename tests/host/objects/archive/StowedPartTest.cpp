/*
 * Checks that data can be moved out of memory into a stowage and brought back unchanged, both in
 * memory and on disk. The same serializing call serves both directions, and on disk the growth of
 * the file shows whether a stowing wrote anything.
 */
#include "host/objects/archive/StowedPart.h"

#include "host/objects/archive/PageArchiver.h"
#include "host/objects/recognition/RecognizedText.h"
#include "hostapi/document/Outline.h"

#include <gmock/gmock.h>

#include <memory>

namespace Host {
namespace {

using TextLayout::COutlineEntry;

struct StowedEntries {
    Tsl::CArray<COutlineEntry> entries;
    CStowedPart part;

    void Stow(const std::shared_ptr<CStowage>& stowage)
    {
        part.Stow(stowage, [this](CPageArchiver& archiver) { archiver.SerializeOutlineEntries(entries); });
        // The part has taken the entries by now; emptying the array is what frees the memory, and
        // Unstow fills it again.
        entries.DeleteAll();
    }
    void Unstow()
    {
        part.Unstow([this](CPageArchiver& archiver) { archiver.SerializeOutlineEntries(entries); });
    }
};

// Where the next bytes of the stowage's file would begin.
std::int64_t EndOf(CStowage& stowage)
{
    constexpr std::uint8_t Probe = 0;
    // The probe byte stays in the file, so each call moves the end by one itself.
    return stowage.Append(std::span(&Probe, 1)) + 1;
}

TEST(StowedPart, ComesBackAsItWasAndIsWrittenAgainOnlyWhenItChanged)
{
    for (const bool onDisk : {false, true}) {
        SCOPED_TRACE(onDisk);
        const auto stowage = std::make_shared<CStowage>(onDisk);
        StowedEntries stowed;
        stowed.entries.Add({.level = 2, .title = u"Harbours", .position = {10, 20}});
        stowed.Stow(stowage);
        EXPECT_TRUE(stowed.part.IsStowed() && stowed.entries.IsEmpty());
        stowed.Unstow();
        EXPECT_FALSE(stowed.part.IsStowed());
        ASSERT_EQ(stowed.entries.Size(), 1);
        EXPECT_EQ(stowed.entries[0].title, u"Harbours");
        EXPECT_EQ(stowed.entries[0].level, 2);
        if (!onDisk) {
            continue;
        }

        const std::int64_t end = EndOf(*stowage);
        stowed.Stow(stowage);
        // Nothing changed since the entries came back, so only the probe byte may have been added.
        EXPECT_EQ(EndOf(*stowage), end + 1);
        stowed.Unstow();
        stowed.entries[0].title = u"Lighthouses";
        stowed.Stow(stowage);
        // The second probe alone would give end + 2; anything above that is the changed entries
        // being written.
        EXPECT_GT(EndOf(*stowage), end + 2);
        stowed.Unstow();
        ASSERT_EQ(stowed.entries.Size(), 1);
        EXPECT_EQ(stowed.entries[0].title, u"Lighthouses");
    }
}

} // namespace
} // namespace Host
