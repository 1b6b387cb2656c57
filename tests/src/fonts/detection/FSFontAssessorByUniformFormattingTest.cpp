#include "fonts/detection/FSFontAssessorByUniformFormatting.h"

#include "fonts/detection/FSFontChoice.h"
#include "tests/src/fonts/InstalledFonts.h"
#include "tests/src/fontstyles/formatting/ClustersOfPage.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::Pair;

class FSFontAssessorByUniformFormatting : public testing::Test {
protected:
    // Gives the cluster a font choice with a candidate of each family's regular face, the first one ahead.
    void Offer(CFSCluster& cluster, const std::vector<std::u16string_view>& families) const
    {
        cluster.fontChoice = CFSCluster::CFontChoiceOwner(new CFSFontChoice, &CFSFontChoice::Delete);
        for (const std::u16string_view family : families) {
            CFSFontVariant& candidate = cluster.fontChoice->candidates.AddNew();
            candidate.font = fonts.Manager().GetFontList(false).FindEntry(family)->Regular();
        }
        cluster.fontChoice->candidates[0]->Vote(FSFontVote::Scripts) = 100;
    }

    // The page and paragraph votes of each candidate of the cluster.
    static std::vector<std::pair<int, int>> VotesOf(const CFSCluster& cluster)
    {
        std::vector<std::pair<int, int>> votes;
        for (const CFSFontVariant* candidate : cluster.fontChoice->candidates) {
            votes.emplace_back(candidate->GetVote(FSFontVote::UniformOnPages),
                               candidate->GetVote(FSFontVote::UniformInParagraphs));
        }
        return votes;
    }

    CInstalledFonts fonts;
};

TEST_F(FSFontAssessorByUniformFormatting, FavoursTheFamiliesThatLeadTheirClassOnThePagesAndInTheParagraphs)
{
    const CClustersOfPage page(Typeset::CPageBuilder()
                                   .Text({300, 300},
                                         {"The harbour master keeps a record of every vessel that comes in"},
                                         {.family = "Times New Roman", .size = 11})
                                   .Text({300, 600}, {"with its cargo"}, {.family = "Times New Roman", .size = 11})
                                   .Text({300, 900}, {"and its master."}, {.family = "Arial", .size = 11})
                                   .Build(),
                               {0, 1, 2});
    CFSCluster& body = page.Cluster(0);
    CFSCluster& aside = page.Cluster(1);
    CFSCluster& note = page.Cluster(2);
    Offer(body, {u"Times New Roman", u"Cambria"});
    Offer(aside, {u"Cambria", u"Times New Roman"});
    Offer(note, {u"Arial", u"Times New Roman"});
    CFSCluster* const leaders[] = {&body, &aside, &note};
    CFSFontAssessorByUniformFormatting(fonts.Manager().GetFontList(false), page.Storage(), leaders,
                                       [](const CFSCluster& cluster) -> const CFSCluster& { return cluster; })
        .Assess();

    // On the page the body's family leads the serif faces, as it covers more letters, and Arial the sans-serif
    // ones; each paragraph is led by the family of its only cluster.
    EXPECT_THAT(VotesOf(body), ElementsAre(Pair(30, 20), Pair(0, 0)));
    EXPECT_THAT(VotesOf(aside), ElementsAre(Pair(0, 20), Pair(30, 0)));
    EXPECT_THAT(VotesOf(note), ElementsAre(Pair(30, 20), Pair(30, 0)));
}

} // namespace
} // namespace Lumora
