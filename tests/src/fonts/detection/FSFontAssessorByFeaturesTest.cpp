/*
 * Checks the votes that CFSFontAssessorByFeatures gives to fake faces for what a cluster query
 * says of pitch, serifs, writing direction, PDF style and CJK design. The tests change the query,
 * the detection attributes or the PDF mode, then call Votes, which runs a new assessor over the
 * candidates and returns one kind of vote. These settings last from one expectation to the next
 * within a test. A test must also silence the features it does not look at, since Votes expects
 * the sum of a candidate's votes to equal the vote asked for.
 */
#include "fonts/detection/FSFontAssessorByFeatures.h"
#include "fonts/services/FSFontEntry.h"
#include "tests/src/fonts/services/FakeFonts.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using Face = CFakeFontFactory::Face;
using Fonts::FontTrait;
using testing::ElementsAre;

// One candidate of each design: serif, sans serif, fixed pitch, unknown.
struct FSFontAssessorByFeatures : testing::Test {
    Tsl::CPtr<CFakeFontFactory> factory = Tsl::MakeObject<CFakeFontFactory>();
    Tsl::CHeapManager heap;
    std::vector<std::unique_ptr<CFSFontEntry>> entries;
    std::vector<CFSFontVariant> candidates;
    CFSClusterFontQuery cluster{.writing = FSClusterWriting::European};
    FontDetectionAttributes detected = FDA_DetectSerifs;
    bool isPdfMode = false;

    FSFontAssessorByFeatures()
    {
        // The expected lists below follow this order. Courier is both fixed pitch and serif, so it
        // shares the serif votes of Times, while Unknown has no trait and shows what a face gets
        // when its design cannot be told.
        for (const auto& [name, traits] : {std::pair{u"Times", Tsl::CFlags(FontTrait::Serif)},
                                           {u"Helvetica", FontTrait::SansSerif},
                                           {u"Courier", FontTrait::FixedPitch | FontTrait::Serif},
                                           {u"Unknown", Tsl::CFlags<FontTrait>{}}}) {
            factory->Add(name, {Face::Regular});
            factory->Font(name, Face::Regular).metrics.traits = traits;
            // The entries stay in the fixture as long as the candidates whose fonts come from
            // them, and unique_ptr keeps each at its address when the vector grows.
            entries.push_back(std::make_unique<CFSFontEntry>(CFSNormalFontFactoryGuard(factory, heap), name, name));
            candidates.push_back({.font = entries.back()->Regular()});
        }
    }

    std::vector<int> Votes(FSFontVote vote)
    {
        std::vector<CFSFontVariant*> pointers;
        for (CFSFontVariant& candidate : candidates) {
            // Votes stay in the candidate, so those of an earlier call in the same test are
            // cleared first.
            candidate.votes = {};
            pointers.push_back(&candidate);
        }
        CFSFontAssessorByFeatures(isPdfMode, cluster, pointers, detected).Assess();
        std::vector<int> votes;
        for (const CFSFontVariant& candidate : candidates) {
            votes.push_back(candidate.GetVote(vote));
            EXPECT_EQ(candidate.GetVoteSum(), votes.back()) << "the test gives only one feature";
        }
        return votes;
    }
};

TEST_F(FSFontAssessorByFeatures, FixedPitchGetsTheMonospaceProbabilityInPerCent)
{
    // Serif detection is on by default in this fixture and would bring a second feature into the
    // sum.
    detected = {};
    cluster.monospaceProbability = 1;
    EXPECT_THAT(Votes(FSFontVote::Monospace), ElementsAre(0, 0, 100, 0));
    cluster.monospaceProbability = Tsl::rational(1, 2);
    EXPECT_THAT(Votes(FSFontVote::Monospace), ElementsAre(50, 50, 50, 50));
    cluster.monospaceProbability = Tsl::rational(1, 200);
    // Half a per cent becomes 1 for the fixed-pitch face, and the others get the rest of the
    // hundred, 99.
    EXPECT_THAT(Votes(FSFontVote::Monospace), ElementsAre(99, 99, 1, 99)) << "a half is rounded up";
    cluster.writing = FSClusterWriting::Undefined;
    EXPECT_THAT(Votes(FSFontVote::Monospace), ElementsAre(0, 0, 0, 0));
}

TEST_F(FSFontAssessorByFeatures, SerifsCountAsIfTwentyMoreLettersHadBeenSeenAtOneHalf)
{
    cluster.writing = FSClusterWriting::Undefined;
    cluster.serifCount = 20;
    cluster.serifPercentage = 100;
    // Twenty letters with serifs and twenty more at one half make (20 + 10) / 40, or three
    // quarters of 150: 112.5, rounded to 113. The sans-serif face gets the remaining 37 and the
    // unknown one half of 150.
    EXPECT_THAT(Votes(FSFontVote::Serifs), ElementsAre(113, 37, 113, 75));
    cluster.serifPercentage = 0;
    cluster.serifCount = 10000;
    // With 10000 letters the twenty added ones hardly count: 10 / 10020 of 150 rounds to 0.
    EXPECT_THAT(Votes(FSFontVote::Serifs), ElementsAre(0, 150, 0, 75));
    detected = {};
    EXPECT_THAT(Votes(FSFontVote::Serifs), ElementsAre(0, 0, 0, 0));
}

TEST_F(FSFontAssessorByFeatures, PenalisesInstalledFontsInThePdfRunAndHorizontalOnesInVerticalText)
{
    detected = {};
    cluster.writing = FSClusterWriting::Undefined;
    isPdfMode = true;
    EXPECT_THAT(Votes(FSFontVote::PdfFontMode), ElementsAre(-300, -300, -300, -300));
    isPdfMode = false;
    cluster.isVertical = true;
    EXPECT_THAT(Votes(FSFontVote::VerticalWriting), ElementsAre(-2000, -2000, -2000, -2000));
}

TEST_F(FSFontAssessorByFeatures, APdfStyleVotesForItsNamesAndItsDesign)
{
    detected = {};
    cluster.writing = FSClusterWriting::Undefined;
    cluster.dominantPdfStyle = CFSPdfFontNames{.isRecognized = true,
                                               .familyName = u"Times",
                                               .baseFamilyName = u"Times",
                                               .nameWithoutSubset = u"Helvetica",
                                               .isSerif = true};
    // Times has the family name and the serif design, Helvetica the name without subset but the
    // opposite design, and Courier the design alone.
    EXPECT_THAT(Votes(FSFontVote::PdfFontName), ElementsAre(200 + 40, 150 - 40, 40, 0))
        << "a name that is both the family and its base counts once";
    cluster.dominantPdfStyle->isRecognized = false;
    cluster.writing = FSClusterWriting::Hieroglyph;
    // The names still count at full value here, but the 40 for the design is gone.
    EXPECT_THAT(Votes(FSFontVote::PdfFontName), ElementsAre(200, 150, 0, 0));
}

TEST_F(FSFontAssessorByFeatures, TheCjkDesignOfTheLargerSideWins)
{
    factory->Add(u"Hei", {Face::Regular});
    factory->Font(u"Hei", Face::Regular).With(U'\u4E00', 800, 900);
    entries.push_back(std::make_unique<CFSFontEntry>(CFSNormalFontFactoryGuard(factory, heap), u"Hei", u"Hei"));
    candidates.push_back({.font = entries.back()->Regular()});
    cluster.writing = FSClusterWriting::Hieroglyph;
    cluster.symbolCount = 100;
    cluster.cjkStyleCounts = {.gothic = 30, .ming = 10};
    // (30 - 10) / 30 of the Gothic letters count, three times their share of the symbols.
    EXPECT_THAT(Votes(FSFontVote::CjkStyle), ElementsAre(0, 0, 0, 0, 60));
    cluster.cjkStyleCounts = {.gothic = 60};
    // Without Ming letters all 60 count, and three times their share would be 180 per cent, so the
    // vote stops at 100.
    EXPECT_THAT(Votes(FSFontVote::CjkStyle), ElementsAre(0, 0, 0, 0, 100));
}

} // namespace
} // namespace Lumora
