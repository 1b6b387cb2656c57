/*
 * Checks how nearby tab positions are gathered into clusters and how the paragraphs of a column
 * then come to share one stop. The first test feeds bare numbers to the clusters and looks them up
 * by distance and index. The second goes the whole way: it writes shifted stops into host
 * paragraphs, hands these over through a stream item, and reads the stops back from the host.
 */
#include "tabs/positions/TabPosClusters.h"

#include "hostapi/textlayout/Paragraph.h"
#include "hostapi/textlayout/Text.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "paragraphs/stream/TextStreamItem.h"
#include "tests/support/BriefDocument.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;

TEST(TabPosClusters, JoinsNearbyPositionsAndFindsTheLargerOfTwoNearClusters)
{
    CTabPosClusters clusters;
    // The tolerance has to be set before the first position, or AddPosition throws.
    EXPECT_THROW(clusters.AddPosition(0), Tsl::CInternalError);
    clusters.SetTolerance(700);
    // 1500 is 350 from the mean of 1000 and 1300.
    for (const int position : {2500, 1000, 1300, 1500}) {
        clusters.AddPosition(position);
    }
    // 2500 comes first and holds index 0; 1000 lies 1500 away from it and opens cluster 1. The
    // mean of 1000, 1300 and 1500 is 1266.67, which is rounded to 1267.
    ASSERT_EQ(clusters.FindNearestCluster(1100), 1);
    EXPECT_EQ(clusters.GetValue(1), 1267);
    // 2900 is 400 from 2500 but 1633 from 1267, so only cluster 0 is within reach.
    EXPECT_EQ(clusters.FindNearestCluster(2900), 0);
    // Both lie within the tolerance of 1900, and the larger wins over the nearer.
    EXPECT_EQ(clusters.FindNearestCluster(1900), 1);
    clusters.DeleteAll();
    EXPECT_EQ(clusters.FindNearestCluster(1000), Tsl::NotFound);
}

// Three paragraphs with a tab each, in one column; their stops stand a few units apart.
TEST(TabPosClusters, MovesTheStopsOfAColumnToOnePosition)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::CPageBuilder()
                                                       .Text({300, 300}, {"Preface\t7"}, {.tabs = {{900}}})
                                                       .Text({300, 800}, {"Index\t98"}, {.tabs = {{900}}})
                                                       .Text({300, 1300}, {"Notes\t99"}, {.tabs = {{900}}})
                                                       .Build())});
    const CBriefPage& page = document.Page(0);
    Host::CPage& host = document.HostPage(0).Content();
    const Tsl::CRect pageRect(0, 0, 59520, 84168);
    CTextStreamItem item(page, pageRect, {0, 0, 20000, 20000}, DocumentProcessing::CTextOrientation{},
                         CTextStreamItem::CPlace{nullptr, 0, false, false});
    const int shifts[] = {0, 15, 30};
    for (int block = 0; block < 3; ++block) {
        TextLayout::IText& text = TextOf(host, block);
        TextLayout::IParagraph& paragraph = text.GetParagraph(0);
        ASSERT_EQ(paragraph.GetTabStops().size(), 1U);
        // This is a copy, so the shift reaches the host paragraph only through SetTabStop, and
        // that before Process runs.
        TextLayout::CTabStop stop = paragraph.GetTabStops()[0];
        stop.position += shifts[block];
        paragraph.SetTabStop(0, stop);
        item.AddElementParagraphs(text);
    }
    CTextStreamItem* items[] = {&item};
    CTabPosClusters::Process(items);
    std::vector<int> positions;
    for (int block = 0; block < 3; ++block) {
        positions.push_back(TextOf(host, block).GetParagraph(0).GetTabStops()[0].position);
    }
    // Only equality is asked for, not which position the three stops end up at.
    EXPECT_EQ(positions[0], positions[1]);
    EXPECT_EQ(positions[1], positions[2]);
}

} // namespace
} // namespace Lumora
