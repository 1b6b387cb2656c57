/*
 * Checks that CFSFontAssessorByLetterStep favours the face whose advances fit the steps between
 * typeset letters, and abstains where those steps tell nothing. Votes scales the installed faces
 * to the cluster and has one assessor judge them together. It returns their votes in the order of
 * the families named, and the assessor's weight if the caller passes a place for it.
 */
#include "fonts/detection/FSFontAssessorByLetterStep.h"

#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/src/fonts/InstalledFonts.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lumora {
namespace {

class FSFontAssessorByLetterStep : public testing::Test {
protected:
    // The letter-step votes of the regular faces of the families, scaled to the cluster's letters.
    std::vector<int> Votes(const CFSCluster& cluster, const std::vector<std::u16string_view>& families,
                           Tsl::rational* weight = nullptr) const
    {
        std::vector<CFSFontVariant> candidates = fonts.Candidates(cluster, families);
        CFSFontAssessorByLetterStep assessor(cluster);
        assessor.Assess(CInstalledFonts::PointersTo(candidates));
        if (weight != nullptr) {
            *weight = assessor.Weight();
        }
        std::vector<int> votes;
        votes.reserve(candidates.size());
        for (const CFSFontVariant& candidate : candidates) {
            votes.push_back(candidate.GetVote(FSFontVote::LetterStep));
        }
        return votes;
    }

    CInstalledFonts fonts;
};

TEST_F(FSFontAssessorByLetterStep, FavoursTheFaceWhoseAdvancesPredictTheStepsOfTheLetters)
{
    const CClusterOfPage page({"The harbour master keeps a record of every vessel", "that comes in, with its cargo",
                               "and the name of its master as he gives it."},
                              u"Times New Roman", 1100, {}, {.family = "Times New Roman", .size = 11});
    Tsl::rational weight;
    const std::vector<int> votes = Votes(page.Cluster(), {u"Times New Roman", u"Arial", u"Courier New"}, &weight);
    EXPECT_GT(weight, 0);
    // The first vote belongs to the family the page is set in. The test holds the order of the
    // votes and not their size, which may change with the fonts or the scoring.
    EXPECT_GT(votes[0], votes[1]);
    EXPECT_GT(votes[0], votes[2]);
}

TEST_F(FSFontAssessorByLetterStep, GivesNoVoteWhereThePairsCannotTellFontsApart)
{
    // Fixed-pitch letters all stand one step apart, and two letters make one pair.
    for (const char* text : {"mmmmmmmmmmmmmmmmmmmmmmmm", "Go"}) {
        const CClusterOfPage page({text}, u"Courier New");
        // Starts at 1, so that the 0 expected below can come only from the assessor.
        Tsl::rational weight = 1;
        EXPECT_THAT(Votes(page.Cluster(), {u"Courier New", u"Arial"}, &weight), testing::Each(0)) << text;
        EXPECT_EQ(weight, 0) << text;
    }
}

} // namespace
} // namespace Lumora
