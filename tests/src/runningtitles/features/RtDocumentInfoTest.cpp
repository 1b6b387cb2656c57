/*
 * Checks the order, the coverage of lines and the page summaries that a document's info object
 * keeps for its header and footer candidates. Each test draws a small document as text, lets the
 * fixture make the candidates and looks them up by page number and text. Sorting is tried on lists
 * of pointers built by hand, coverage by replacing and clearing the candidate set. No state passes
 * from one test to the next.
 */
#include "runningtitles/features/RtDocumentInfo.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefParagraph.h"
#include "tests/src/runningtitles/features/FeatureCandidates.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace Lumora {
namespace {

using testing::ElementsAre;

TEST(RtDocumentInfo, CandidatesGoByPageThenFromTheTop)
{
    CFeatureCandidates candidates(
        DocumentFromText({PageWith("Annual report", "7"), {"H|Harbour", "", BodyText()[0], "", "H|8"}}));
    const CRtHypothesis& report = candidates.Find(0, "Annual report");
    const CRtHypothesis& seven = candidates.Find(0, "7");
    const CRtHypothesis& harbour = candidates.Find(1, "Harbour");
    const CRtHypothesis& eight = candidates.Find(1, "8");
    // The page outranks the height: "7" stands at the foot of page 0 and still comes before
    // "Harbour" at the top of page 1.
    std::vector<const CRtHypothesis*> list{&eight, &seven, &harbour, &report};
    CRtDocumentInfo::SortHypotheses(std::span(list));
    EXPECT_THAT(list, ElementsAre(&report, &seven, &harbour, &eight));
}

TEST(RtDocumentInfo, CandidatesAlikeInPageAndPlaceKeepTheOrderInWhichTheyWereMade)
{
    CFeatureCandidates candidates(DocumentFromText({PageWith("Annual report", "")}));
    const CRtHypothesis& original = candidates.Find(0, "Annual report");
    // The copies share the page and the rectangle of the original, so the order of making is all
    // that can separate them. Swapping these two declarations would change the expected result.
    const CRtHypothesis first(original);
    const CRtHypothesis second(original);
    std::vector<const CRtHypothesis*> list{&second, &first, &original};
    CRtDocumentInfo::SortHypotheses(std::span(list));
    EXPECT_THAT(list, ElementsAre(&original, &first, &second));

    // However the set lays them out, they come out in the order in which they were made.
    const std::unordered_set<const CRtHypothesis*> set{&second, &original, &first};
    Tsl::CArray<const CRtHypothesis*> keys;
    CRtDocumentInfo::CollectSetKeys(set, keys);
    EXPECT_THAT(keys.Span(), ElementsAre(&original, &first, &second));
}

TEST(RtDocumentInfo, TheFirstLineOfEachCandidatesParagraphIsCoveredOnce)
{
    CFeatureCandidates candidates(DocumentFromText({PageWith("Annual report", "7")}));
    const CRtHypothesis& report = candidates.Find(0, "Annual report");
    const CBriefLine& reportLine = report.GetUnits()[0].GetLine(0).GetLine(0);
    const CBriefLine& sevenLine = candidates.Find(0, "7").GetUnits()[0].GetLine(0).GetLine(0);
    EXPECT_TRUE(candidates.Info().IsCoveredLine(reportLine));
    EXPECT_TRUE(candidates.Info().IsCoveredLine(sevenLine));

    const CRtHypothesis copy(report);
    // The new set replaces the old one instead of adding to it, so the line of "7" loses its
    // cover. Two candidates on the same line are both kept, and the line stays covered.
    candidates.Info().SetHypotheses(std::unordered_set<const CRtHypothesis*>{&report, &copy});
    EXPECT_EQ(candidates.Info().GetHypotheses().size(), 2U);
    EXPECT_TRUE(candidates.Info().IsCoveredLine(reportLine));
    EXPECT_FALSE(candidates.Info().IsCoveredLine(sevenLine));

    candidates.Info().ClearHypotheses();
    EXPECT_FALSE(candidates.Info().IsCoveredLine(reportLine));
}

TEST(RtDocumentInfo, AskingForThePageFeaturesOfNoPageIsAnInternalError)
{
    // With one page, 0 is the sole valid index; 1 is the first past the end and -1 the first below
    // the start.
    CFeatureCandidates candidates(DocumentFromText({PageWith("Annual report", "")}));
    EXPECT_THROW(candidates.Info().GetPageFeatures(1), Tsl::CInternalError);
    EXPECT_THROW(candidates.Info().GetPageFeatures(-1), Tsl::CInternalError);
}

TEST(RtDocumentInfo, TheLettersOfPagesAreSummarisedTogether)
{
    CFeatureCandidates candidates(DocumentFromText({PageWith("Annual report", ""), PageWith("Annual report", "")}));
    const CPreFontRecord& first = candidates.Page(0).GetPreFontSummary();
    // The range is half open: (0, 2) takes pages 0 and 1, and (1, 1) is empty and has no letters.
    // Both pages carry the same text, so the median of the two equals that of one.
    const CPreFontRecord both = candidates.Info().GetPagesFontSummary(0, 2);
    EXPECT_EQ(both.letterCount, first.letterCount + candidates.Page(1).GetPreFontSummary().letterCount);
    EXPECT_EQ(both.medianSize, first.medianSize);
    EXPECT_EQ(candidates.Info().GetPagesFontSummary(1, 1).letterCount, 0);
}

} // namespace
} // namespace Lumora
