/*
 * Draws one page with the page builder, analyses it, groups its paragraphs into clusters and
 * compares the number of paragraphs in each cluster with the expected list. ClusterSizes does the
 * whole run, so a test states only the page and the sizes. The tests change slant, position,
 * direction or role, and the sizes show whether paragraphs joined, stayed apart or were left out.
 */
#include "runningtitles/bodytext/PreBodyCluster.h"

#include "entry/params/LumoraParams.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/bodytext/PreBodyClusterizerInPage.h"
#include "runningtitles/bodytext/PreBodyCompatibility.h"
#include "tests/support/AnalyseThrough.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;

const std::string Sentence = "The harbour master keeps a record of every vessel that comes in or goes out. ";

std::string Paragraph(int sentences)
{
    std::string text;
    for (int i = 0; i < sentences; ++i) {
        text += Sentence;
    }
    return text;
}

// How many paragraphs each cluster of the page holds, in the order of the clusters; the elements listed in
// `runningTitles` are taken for running titles first.
std::vector<int> ClusterSizes(const Tsl::CPtr<Host::CPage>& page, std::initializer_list<int> runningTitles = {})
{
    // The document has to outlive `briefPage` and the clusters, which are built from its page, so
    // only plain counts leave this function.
    const CAnalysedDocument document = AnalyseThrough(DocumentStep::RightToLeft, {{page}, {}});
    const CBriefPage& briefPage = static_cast<const CBriefLineAllocator&>(document).GetPage(0);
    for (const int element : runningTitles) {
        // The role is set after the analysis and before the clustering, so that it is in place
        // when the clusterizer looks at the elements.
        briefPage.GetElements()[element]->GetLayout().role = ElementRole::RunningTitle;
    }
    CPreBodyClusterArray clusters;
    CPreBodyClusterizerInPage(briefPage).Clusterize(clusters);
    std::vector<int> sizes;
    for (const CPreBodyCluster* cluster : clusters) {
        sizes.push_back(static_cast<int>(cluster->GetParagraphs().size()));
    }
    return sizes;
}

const Typeset::CBlockFormat Body{.width = 1800, .firstLineIndent = 90};

TEST(BodyTextClusters, ParagraphsOfOneFormatAndBoundsFormOneCluster)
{
    EXPECT_THAT(
        ClusterSizes(
            Typeset::CPageBuilder().Paragraphs({300, 300}, {Paragraph(3), Paragraph(2), Paragraph(4)}, Body).Build()),
        ElementsAre(3));
}

TEST(BodyTextClusters, EmphasisedParagraphsNeverJoinPlainOnes)
{
    // Both blocks share the left edge 300 and the format, so only the italics can account for the
    // split into 2 and 1.
    EXPECT_THAT(ClusterSizes(Typeset::CPageBuilder()
                                 .Paragraphs({300, 300}, {Paragraph(3), Paragraph(2)}, Body)
                                 .Paragraphs({300, 1500}, {"<i>" + Paragraph(3) + "</i>"}, Body)
                                 .Build()),
                ElementsAre(2, 1));
}

TEST(BodyTextClusters, ColumnsOfOneFormatJoinWhateverTheirBounds)
{
    // The first column runs from 200 to 1200 and the second starts at 1300, so their bounds do not
    // even overlap, yet one cluster of 2 is expected.
    const Typeset::CBlockFormat column{.width = 1000};
    EXPECT_THAT(ClusterSizes(Typeset::CPageBuilder()
                                 .Paragraphs({200, 300}, {Paragraph(3)}, column)
                                 .Paragraphs({1300, 300}, {Paragraph(2)}, column)
                                 .Build()),
                ElementsAre(2));
}

TEST(BodyTextClusters, RotatedTextsTakeNoPart)
{
    Typeset::CBlockFormat turned = Body;
    turned.top = Host::TextTop::Left;
    EXPECT_THAT(ClusterSizes(Typeset::CPageBuilder()
                                 .Paragraphs({300, 300}, {Paragraph(3)}, Body)
                                 .Paragraphs({300, 1500}, {Paragraph(3)}, turned)
                                 .Build()),
                ElementsAre(1));
}

TEST(BodyTextClusters, RunningTitlesTakeNoPart)
{
    const auto page = Typeset::CPageBuilder()
                          .Paragraphs({300, 300}, {Paragraph(3)}, Body)
                          .Paragraphs({300, 1500}, {Paragraph(3)}, Body)
                          .Build();
    // This call is the control: without the role both paragraphs join, so the 1 below comes from
    // the role alone.
    EXPECT_THAT(ClusterSizes(page), ElementsAre(2));
    EXPECT_THAT(ClusterSizes(page, {1}), ElementsAre(1));
}

} // namespace
} // namespace Lumora
