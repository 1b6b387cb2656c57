/*
 * Scores how well the library tells the faces of printed pages. One test falsifies a single word
 * after printing and expects just that word to be lost from the counts; the other sets specimens
 * in four faces and expects over 95 percent at three resolutions.
 */
#include "tools/fontscore/FontScore.h"

#include "tools/fontscore/Specimen.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace FontScore {
namespace {

TEST(FontScore, CountsAWrongAnswerAsWrong)
{
    Typeset::CPrintedPage page =
        Typeset::CPageBuilder().Text({300, 300}, {"The harbour master keeps records"}, {.family = "Arial"}).Print();
    // Only "harbour" changes, in size, weight and serifs. Both faces are proportional, so the
    // pitch still counts 5 words while the others drop to 4.
    for (Typeset::CPrintedLetter& letter : page.Texts()[0]->lines[0].words[1].letters) {
        letter.style = {.family = "Times New Roman", .size = 14, .isBold = true};
    }
    const CScore score = ScorePage(Host::CLibrary(), page);
    EXPECT_EQ(score.wordCount, 5);
    EXPECT_THAT((std::array{score.sizeCount, score.weightCount, score.serifCount}), testing::Each(4));
    EXPECT_EQ(score.pitchCount, 5);
}

// The host's measures and the library's thresholds are made apart, and must fit each other at every resolution.
TEST(FontScore, CommonFacesAreFoundAtAnyResolution)
{
    const Host::CLibrary library;
    // The fixed seed makes a failure repeatable.
    Typeset::CRandom random(1);
    for (const int resolution : {200, 300, 600}) {
        CScore score;
        for (const char* family : {"Times New Roman", "Arial", "Palatino", "CMU Serif"}) {
            score += ScorePage(library, SetSpecimen(family, 11, resolution, random));
        }
        SCOPED_TRACE(resolution);
        ASSERT_GT(score.wordCount, 1000);
        EXPECT_THAT((std::array{score.sizeCount, score.weightCount, score.pitchCount}),
                    testing::Each(testing::Gt(0.95 * score.wordCount)));
        EXPECT_GT(score.serifCount, 0.95 * score.proportionalWordCount);
    }
}

} // namespace
} // namespace FontScore
