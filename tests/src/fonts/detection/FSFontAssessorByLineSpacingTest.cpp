#include "fonts/detection/FSFontAssessorByLineSpacing.h"

#include "tests/src/fonts/ClusterOfPage.h"
#include "tests/src/fonts/InstalledFonts.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

class FSFontAssessorByLineSpacing : public testing::Test {
protected:
    // A Times candidate at the given scale, whose vote starts at 1 so that an untouched one shows.
    CFSFontVariant Candidate(int scale) const
    {
        CFSFontVariant candidate{.font = fonts.Manager().GetFontList(false).FindEntry(u"Times New Roman")->Regular(),
                                 .scale = scale};
        candidate.Vote(FSFontVote::LineSpacing) = 1;
        return candidate;
    }

    CInstalledFonts fonts;
};

TEST_F(FSFontAssessorByLineSpacing, MeasuresTheLinesOfAParagraphAndPenalisesFacesThatWouldNotFit)
{
    // Eleven points on a leading of 1.2 put the baselines 13.2 points apart.
    const CClusterOfPage page(
        {"The harbour master keeps a", "record of every vessel that", "comes in, with its cargo."}, u"Times New Roman",
        1100, {}, {.family = "Times New Roman", .size = 11});
    CFSFontVariant unscaled = Candidate(0);
    CFSFontVariant doubled = Candidate(0);
    CFSFontAssessorByLineSpacing assessor(page.Cluster());
    CFSFontVariant* const candidates[] = {&unscaled, &doubled};
    assessor.Assess(candidates);
    EXPECT_NEAR(assessor.MedianDistance(), 1320, 30);
    // Two pairs of lines of three: four in eight.
    EXPECT_EQ(assessor.Weight(), Tsl::rational(1, 2));
    EXPECT_EQ(unscaled.GetVote(FSFontVote::LineSpacing), -10);

    // A face whose lines are twice as high as their distance loses half the penalty, at half the weight.
    doubled = Candidate(2 * assessor.MedianDistance() * 1000 / doubled.font->LineHeight());
    assessor.Assess(std::span(candidates + 1, 1));
    EXPECT_NEAR(doubled.GetVote(FSFontVote::LineSpacing), -25, 1);
}

TEST_F(FSFontAssessorByLineSpacing, LeavesTheFacesOfASingleLineAlone)
{
    const CClusterOfPage page({"The harbour master keeps a record."}, u"Times New Roman");
    CFSFontVariant candidate = Candidate(0);
    CFSFontVariant* const candidates[] = {&candidate};
    CFSFontAssessorByLineSpacing assessor(page.Cluster());
    assessor.Assess(candidates);
    EXPECT_EQ(assessor.Weight(), 0);
    EXPECT_EQ(candidate.GetVote(FSFontVote::LineSpacing), 1);
}

TEST(FSFontAssessorByLineSpacingCloseness, FallsToNothingAThirtiethAwayFromTheTarget)
{
    const auto closeness = CFSFontAssessorByLineSpacing::GetCloseness;
    EXPECT_EQ(closeness(Tsl::rational(1), Tsl::rational(1)), 1);
    EXPECT_EQ(closeness(Tsl::rational(101, 100), Tsl::rational(1)), Tsl::rational(7, 10));
    EXPECT_EQ(closeness(Tsl::rational(3, 2), Tsl::rational(115, 100)), 0);
}

} // namespace
} // namespace Lumora
