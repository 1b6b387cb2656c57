/*
 * Checks the features of a series, that is, candidates on several pages taken as one running
 * title. The helpers draw the pages and add the candidates in a given order, in which the first is
 * the seed whose page sets the window of pages looked at. The calculator then counts members,
 * conflicts on pages without a member and the parts of the common text pattern. The tests cover a
 * full series, a lone seed, a counting page number and an empty series.
 */
#include "runningtitles/features/RtSeriesFeatures.h"

#include "runningtitles/series/RtHypothesesSeries.h"
#include "tests/src/runningtitles/features/FeatureCandidates.h"

#include <gmock/gmock.h>

#include <string>

namespace Lumora {
namespace {

using testing::ElementsAre;

// The features of a series of the headers of the given pages, in that order: the first is the seed.
CRtSeriesFeatures SeriesFeatures(CFeatureCandidates& candidates, const std::string& header,
                                 std::initializer_list<int> pages)
{
    // Members are added in the order of the list and not sorted here, so a caller that puts
    // another page first gets another seed and other features.
    CRtHypothesesSeries series(candidates.Batch(), false);
    for (const int page : pages) {
        series.Add(candidates.Find(page, header));
    }
    CRtSeriesFeatures features;
    CRtSeriesFeaturesCalculator(series, false, candidates.Info(), features).Calculate();
    return features;
}

std::vector<std::vector<std::string>> Pages(int count, const std::string& header)
{
    return std::vector<std::vector<std::string>>(count, PageWith(header, ""));
}

// Draws each page as a document of its own and joins the results. The pages and the margin's pages
// grow together, so that one index means the same page in both.
CDrawnDocument Document(const std::vector<std::vector<std::string>>& pages)
{
    CDrawnDocument drawn;
    for (const std::vector<std::string>& page : pages) {
        CDrawnDocument one = DocumentFromText({page});
        drawn.pages.push_back(one.pages[0]);
        drawn.margin.pages.push_back(one.margin.pages[0]);
    }
    return drawn;
}

TEST(RtSeriesFeatures, ASeriesOverEveryPageOfItsWindowHasNoConflictsAndItsNextMemberBeside)
{
    // The seed on the third of ten pages sees pages 0 to 7.
    CFeatureCandidates candidates(Document(Pages(10, "Annual report")));
    // The seed on page 2 has two pages before it and five after it in the window; pages 8 and 9
    // lie beyond. The eight members include the seed, while the page counts leave its page out and
    // give seven.
    const CRtSeriesFeatures features = SeriesFeatures(candidates, "Annual report", {2, 3, 4, 5, 6, 7, 1, 0});
    EXPECT_EQ(features.isHeader, true);
    EXPECT_EQ(features.hypothesesCount, 8);
    EXPECT_EQ(features.processedPageCount, 7);
    EXPECT_EQ(features.sameDocumentPageCount, 7);
    EXPECT_EQ(features.differentDocumentPageCount, 0);
    EXPECT_EQ(features.sameDocumentPagesBefore, 2);
    EXPECT_EQ(features.sameDocumentPagesAfter, 5);
    // Every page of the window has a member, so there is no page left on which a conflict could be
    // counted, not even one of the kind None.
    EXPECT_THAT(features.pageMatchConflicts.counts, testing::Each(0));
    EXPECT_EQ(features.nextPageDistance, 1);
    EXPECT_FLOAT_EQ(features.nextWidthDiff, 0);
    EXPECT_FLOAT_EQ(features.fontSizeToDocument, 1);
    EXPECT_FLOAT_EQ(features.fontSizeHypothesisToSeries, 1);
    EXPECT_EQ(features.seedFeatures.isHeader, true);
    EXPECT_EQ(features.nextFeatures.textLength, 14);
    EXPECT_EQ(features.patternCountStatic, 1);
    EXPECT_EQ(features.patternCountPageNumber, 0);
    EXPECT_EQ(features.patternCountExceptPageNumber, 1);
}

TEST(RtSeriesFeatures, ALoneSeedCountsWhatItMeetsOnThePagesItMisses)
{
    // Pages 1 and 2 have headers of their own across the whole top of the content, pages 3 and 4 nothing at all there.
    std::vector<std::vector<std::string>> pages = Pages(1, "Annual report");
    pages.push_back(PageWith("Annual report of the harbour master of the port", ""));
    pages.push_back(pages.back());
    // Four blank lines push the body below the place of the seed's header, so on these pages the
    // header would meet nothing.
    std::vector<std::string> lower = {"", "", "", ""};
    const std::vector<std::string> body = BodyText();
    lower.insert(lower.end(), body.begin(), body.end());
    pages.push_back(lower);
    pages.push_back(lower);
    CFeatureCandidates candidates(Document(pages));
    const CRtSeriesFeatures features = SeriesFeatures(candidates, "Annual report", {0});
    EXPECT_EQ(features.hypothesesCount, 1);
    // Without a second member the distance takes the size of the window, and the features of the
    // next member keep their zeros.
    EXPECT_EQ(features.nextPageDistance, CRtSeriesFeatures::WindowPages);
    EXPECT_EQ(features.nextFeatures.textLength, 0);
    EXPECT_EQ(features.sameDocumentPageCount, 4);
    EXPECT_THAT(features.pageMatchConflicts.counts, ElementsAre(2, 2, 0, 0, 0, 0, 0, 0, 0, 0));
    // Each place adds up the counts from its own level to the worst: 2 + 2 = 4 pages from None
    // upwards, 2 from the next level upwards, then none.
    EXPECT_THAT(features.pageMatchConflictsIntegral.counts, ElementsAre(4, 2, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(RtSeriesFeatures, APageNumberIsAPartOfItsOwnBetweenStaticRuns)
{
    std::vector<std::vector<std::string>> pages;
    pages.reserve(6);
    for (int page = 0; page < 6; ++page) {
        // The numbers run from 11 to 16, one up per page, and all have two digits, so the headers
        // are equally long and differ in the number alone.
        pages.push_back(PageWith("Annual report " + std::to_string(page + 11) + " of the port", ""));
    }
    CFeatureCandidates candidates(Document(pages));
    CRtHypothesesSeries series(candidates.Batch(), false);
    for (int page = 0; page < 6; ++page) {
        series.Add(candidates.Find(page, "Annual report " + std::to_string(page + 11) + " of the port"));
    }
    CRtSeriesFeatures features;
    CRtSeriesFeaturesCalculator(series, true, candidates.Info(), features).Calculate();
    EXPECT_EQ(features.isFinalPass, 1);
    // The pattern is "Annual report", the number, "of the port": one page number between two
    // static parts. The count without page numbers is therefore 2, made up of the static parts, as
    // nothing varies in any other way.
    EXPECT_EQ(features.patternCountPageNumber, 1);
    EXPECT_EQ(features.patternCountStatic, 2);
    EXPECT_EQ(features.patternCountExceptPageNumber, 2);
    EXPECT_EQ(features.patternCountVariable, 0);
    EXPECT_EQ(features.patternLengthVariable, 0);
}

TEST(RtSeriesFeatures, ASeriesWithoutMembersIsAnInternalError)
{
    CFeatureCandidates candidates(Document(Pages(1, "Annual report")));
    // A series without members has no seed to measure from, which ends in an exception and not in
    // features full of zeros.
    const CRtHypothesesSeries series(candidates.Batch(), false);
    CRtSeriesFeatures features;
    EXPECT_THROW(CRtSeriesFeaturesCalculator(series, false, candidates.Info(), features).Calculate(),
                 Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
