/*
 * Checks which font face, size and weight each cluster of a page receives, alone or as a member of
 * a family. Pages are typeset in known fonts and cut into clusters at given line numbers; the
 * finder then fills in the formatting of the clusters in the page's storage. The tests read it
 * back as a short string such as "Arial 1800 x900". A cluster must come to the finder without a
 * formatting, and within a family the first member is the leader whose face and size the others
 * take.
 */
#include "fontstyles/formatting/FSClustersFormattingFinder.h"

#include "tessil/SettingsStore.h"
#include "tests/src/fonts/InstalledFonts.h"
#include "tests/src/fontstyles/formatting/ClustersOfPage.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <string>

namespace Lumora {
namespace {

class FSClustersFormattingFinder : public testing::Test {
protected:
    using CFamily = CFSClustersFormattingFinder::CFamily;

    static Tsl::CPtr<Host::CPage> HeadingOverBody()
    {
        return Typeset::CPageBuilder()
            .Text({300, 300}, {"Harbour records"}, {.family = "Arial", .size = 18})
            .Text({300, 500},
                  {"The harbour master keeps a record of every", "vessel that comes in, with its cargo and",
                   "<b>and the name of its master as he gives it.</b>"},
                  {.family = "Times New Roman", .size = 11})
            .Build();
    }

    // The first family and size of a cluster's formatting, its x-height to the nearest half point, and B where it
    // is bold.
    static std::string FormattingOf(const CFSCluster& cluster)
    {
        const CFSFormatting& formatting = cluster.formatting->formatting;
        const CFSFontFamilyInfo& family = formatting.families[0];
        // Adding half a step before the whole-number division rounds to the nearest 50: 530
        // becomes 555 / 50 = 11 steps, which is 550, while 520 becomes 545 / 50 = 10 steps, which
        // is 500. This keeps small measuring differences out of the expected strings.
        return Tsl::ToUtf8(family.name) + " " + std::to_string(family.size) + " x" +
               std::to_string((formatting.formattingSize + HalfPoint / 2) / HalfPoint * HalfPoint) +
               (formatting.formatFlags.Has(FSFormattingFlag::Bold) ? " B" : "");
    }

    // Sizes here are in hundredths of a point, 11 pt being 1100, so half a point is 50.
    static constexpr int HalfPoint = 50;

    CInstalledFonts fonts;
};

TEST_F(FSClustersFormattingFinder, GivesEachFamilyOfClustersTheFaceAndSizeOfItsText)
{
    const CClustersOfPage page(HeadingOverBody(), {0, 1, 3});
    // No families are given, so every cluster is judged by its own text.
    CFSClustersFormattingFinder(page.DocumentParams(), fonts.Manager(), page.Storage(), {}).Run();
    // The x-height is half the measured size, before the size is rounded to whole points.
    EXPECT_EQ(FormattingOf(page.Cluster(0)), "Arial 1800 x900");
    EXPECT_EQ(FormattingOf(page.Cluster(1)), "Times New Roman 1100 x550");
    EXPECT_EQ(FormattingOf(page.Cluster(2)), "Times New Roman 1100 x550 B");
    // The normal pass fills the second slot too; with no PDF fonts the default face stands in the third.
    const CFSFormatting& body = page.Cluster(1).formatting->formatting;
    EXPECT_EQ(body.families[1], body.families[0]);
    EXPECT_FALSE(body.families[2].name.IsEmpty());
}

// A listing of 9 pt between paragraphs of 10 pt, as a manual sets it.
Tsl::CPtr<Host::CPage> ListingInProse()
{
    return Typeset::CPageBuilder()
        .Text({300, 300}, {"To count the vessels of one day, add up the records", "of the harbour master as follows:"},
              {.family = "Arial", .size = 10})
        .Text({360, 450}, {"total = 0", "for record in records:", "    if record.day == today:", "        total += 1"},
              {.family = "Courier New", .size = 9})
        .Text({300, 750}, {"The total then holds the number of vessels that came", "in on that day, with their cargo."},
              {.family = "Arial", .size = 10})
        .Build();
}

TEST_F(FSClustersFormattingFinder, GivesACodeListingInProseAFixedPitchFaceByTheModelAndByTheOldRule)
{
    for (const bool isOldRule : {false, true}) {
        Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"UseOldMonospaceDetection", isOldRule ? u"true" : u"false");
        const CClustersOfPage page(ListingInProse(), {0, 2, 6});
        CFSClustersFormattingFinder(page.DocumentParams(), fonts.Manager(), page.Storage(), {}).Run();
        // Only the face is compared; the trailing space ends the name, and the size that follows
        // is left open.
        EXPECT_THAT(FormattingOf(page.Cluster(1)), testing::StartsWith("Courier New ")) << isOldRule;
        for (const int prose : {0, 2}) {
            EXPECT_THAT(FormattingOf(page.Cluster(prose)), testing::StartsWith("Arial ")) << isOldRule;
        }

        // Settings outlive the loop, so they are put back for the tests that follow. The checks
        // above are EXPECT ones, which do not return early and skip this.
        Tsl::ResetSettings();
    }
}

TEST_F(FSClustersFormattingFinder, GivesTheMembersOfAFamilyTheFaceAndSizeOfTheLeader)
{
    const CClustersOfPage page(HeadingOverBody(), {0, 1});
    // The leader stands first. Here it is the body text, so the heading must lose its own Arial
    // 18.
    CFSCluster* const family[] = {&page.Cluster(1), &page.Cluster(0)};
    const CFamily families[] = {family};
    CFSClustersFormattingFinder(page.DocumentParams(), fonts.Manager(), page.Storage(), families).Run();
    EXPECT_EQ(FormattingOf(page.Cluster(0)), "Times New Roman 1100 x550");
}

TEST_F(FSClustersFormattingFinder, GivesNewMembersOfAStoredLeadersFamilyItsStoredSizes)
{
    // Declared before the page so that it is destroyed after it: the stored cluster refers to the
    // record for as long as the storage lives.
    CFSSerializedCluster record;
    record.writing = static_cast<int>(FSWriting::European);
    record.formatting.families[0] = {.name = u"Georgia", .familyClass = 0, .size = 1200};
    record.formatting.families[2] = record.formatting.families[0];
    record.formatting.formattingSize = 550;
    CClustersOfPage page(HeadingOverBody(), {1});
    CFSCluster& stored = page.AddStored(record);
    CFSCluster* const family[] = {&stored, &page.Cluster(0)};
    const CFamily families[] = {family};
    CFSClustersFormattingFinder(page.DocumentParams(), fonts.Manager(), page.Storage(), families).Run();

    EXPECT_EQ(FormattingOf(stored), "Georgia 1200 x550");
    // The text itself is Times New Roman 11, so Georgia 1200 can only have come from the record.
    EXPECT_EQ(FormattingOf(page.Cluster(0)), "Georgia 1200 x550");
}

TEST_F(FSClustersFormattingFinder, RefusesAClusterThatHasAFormattingAlready)
{
    const CClustersOfPage page(HeadingOverBody(), {0});
    // Even an empty formatting counts as one already given.
    page.Cluster(0).formatting = Tsl::MakeOwner<CFSClusterFormatting>();
    CFSClustersFormattingFinder finder(page.DocumentParams(), fonts.Manager(), page.Storage(), {});
    EXPECT_ANY_THROW(finder.Run());
}

} // namespace
} // namespace Lumora
