/*
 * Feeds made-up anchor values, page by page, to BuildAnchorSeries and checks how they fall into
 * series and what each series then says of its values, pages and numbering. The fixture's document
 * lends the lines that the anchors stand on, and its hypotheses array keeps the anchors alive
 * while the tests look at the series. Build can be called more than once in a test, and each call
 * appends to that same array. CRange is read in two ways: intervals leave out their end, while
 * ExpectedRange and ValueRangeOnPage include it.
 */
#include "notes/footnotes/FootNoteAnchorSeries.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using CRange = CFootNoteAnchorSeries::CRange;

constexpr int Arabic = 0;
constexpr int Asterisks = 5;

// Pages of running text whose anchors are made up by value; the parser index and grammar are given.
class FootNoteAnchorSeries : public testing::Test {
protected:
    explicit FootNoteAnchorSeries(int pageCount = 10) : document(Pages(pageCount)) {}

    static std::vector<Tsl::CPtr<Host::CPage>> Pages(int count)
    {
        std::vector<Tsl::CPtr<Host::CPage>> pages;
        for (int index = 0; index < count; ++index) {
            pages.push_back(Analysed(Typeset::PageFromText({"Some running text with its anchors"})));
        }
        return pages;
    }

    // The anchors of each page, in order.
    Tsl::CPointerArray<CFootNoteAnchorSeries> Build(const std::vector<std::vector<int>>& valuesByPage,
                                                    int parser = Arabic)
    {
        std::vector<Tsl::CArray<CFootNoteAnchorHypothesis*>> byPage;
        for (std::size_t page = 0; page < valuesByPage.size(); ++page) {
            // A page without values still gets its empty entry, so that the position in byPage
            // stays the page index.
            Tsl::CArray<CFootNoteAnchorHypothesis*>& anchors = byPage.emplace_back();
            for (const int value : valuesByPage[page]) {
                CBriefLine& line = document.Page(static_cast<int>(page)).GetTexts()[0]->GetLine(0);
                // All anchors of a page share one line and one place in it; they differ by value
                // alone. The series therefore come from values, parser and page, not from where
                // the anchors stand.
                anchors.Add(&hypotheses.AddNew(value, parser, 0, line, 5, 6));
            }
        }
        return BuildAnchorSeries(byPage);
    }

    static std::vector<CRange> Intervals(const CFootNoteAnchorSeries& series)
    {
        return {series.GetIntervals().begin(), series.GetIntervals().end()};
    }

    CBriefDocumentOfPages document;
    Tsl::CPointerArray<CFootNoteAnchorHypothesis> hypotheses;
};

TEST_F(FootNoteAnchorSeries, PageSeriesTakeValuesWithinNineOfTheirs)
{
    // 12 lies nine above 3 and opens a series of its own. 11 lies eight above and joins, leaving a
    // gap that shows as a second interval.
    const auto split = Build({{1, 2, 3, 12}});
    ASSERT_EQ(split.Size(), 2);
    EXPECT_THAT(Intervals(*split[0]), ElementsAre(CRange{1, 4}));
    EXPECT_THAT(Intervals(*split[1]), ElementsAre(CRange{12, 13}));
    // Index 3 is the 12 of this first batch; the anchors of the second Build come after it, from
    // index 4.
    EXPECT_EQ(hypotheses[3]->GetSeries(), split[1]);

    const auto joined = Build({{1, 2, 3, 11}});
    ASSERT_EQ(joined.Size(), 1);
    EXPECT_THAT(Intervals(*joined[0]), ElementsAre(CRange{1, 4}, CRange{11, 12}));
    EXPECT_EQ(joined[0]->GetValueCount(), 4);
}

TEST_F(FootNoteAnchorSeries, PlainAsteriskRunsCountInFours)
{
    // 1, 5 and 9 each leave one when divided by four, and their steps of four are small enough for
    // one series.
    const auto runs = Build({{1, 5, 9}}, Asterisks);
    ASSERT_EQ(runs.Size(), 1);
    EXPECT_TRUE(runs[0]->IsAllOneModuloFour());

    // A dagger breaks the fours, and the next run lies too far.
    const auto broken = Build({{1, 2, 13}}, Asterisks);
    // 2 spoils the first series. 13 would fit the fours, but it is eleven above 2 and so stands
    // alone.
    ASSERT_EQ(broken.Size(), 2);
    EXPECT_FALSE(broken[0]->IsAllOneModuloFour());
}

TEST_F(FootNoteAnchorSeries, ValuesThatRunOnMergeWithALaterPage)
{
    // The empty pages move the values to pages 2 and 3, so the page indices checked below cannot
    // pass by merely being zero.
    const auto onward = Build({{}, {}, {1, 2, 3, 4}, {5, 6, 7}});
    ASSERT_EQ(onward.Size(), 1);
    EXPECT_TRUE(onward[0]->IsContinuous());
    EXPECT_THAT(Intervals(*onward[0]), ElementsAre(CRange{1, 8}));
    EXPECT_EQ(onward[0]->GetFirstPageIndex(), 2);
    EXPECT_EQ(onward[0]->GetLastPageIndex(), 3);

    // With the pages swapped the values fall from 7 to 1, and the two series stay apart.
    const auto backward = Build({{}, {}, {5, 6, 7}, {1, 2, 3, 4}});
    EXPECT_EQ(backward.Size(), 2);
}

TEST_F(FootNoteAnchorSeries, SeriesOnLaterPagesMergeOnlyWhereNoNearerOneTakesThem)
{
    struct CCase {
        const char* what;
        std::vector<std::vector<int>> valuesByPage;
        // The intervals of each series of the batch.
        std::vector<std::vector<CRange>> series;
    };
    // The expected series are listed in the order of the batch, which the comparison checks too.
    // In the third case 14 is twelve above 2 and still joins it: the limit that holds within a
    // page does not hold between pages.
    const std::vector<CCase> cases = {
        {"ten values overlapping by one",
         {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
         {{{5, 24}}}},
        {"overlapping by two, more than a tenth",
         {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
         {{{5, 15}}, {{13, 23}}}},
        // Between them lies a page that starts its own numbering, and its series goes on with the third page's.
        {"a nearer series between them",
         {{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {1, 2}, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
         {{{5, 15}}, {{1, 3}, {14, 24}}}},
        // The first page's numbering does not start low, so the pages do not start anew each.
        {"one series not per page", {{12, 13}, {1, 2}, {1, 2}}, {{{12, 14}}, {{1, 3}}, {{1, 3}}}},
    };
    for (const CCase& test : cases) {
        const auto built = Build(test.valuesByPage);
        std::vector<std::vector<CRange>> series;
        for (const CFootNoteAnchorSeries* member : built) {
            series.push_back(Intervals(*member));
        }
        EXPECT_EQ(series, test.series) << test.what;
    }
}

TEST_F(FootNoteAnchorSeries, NumberingAnewOnEveryPageBecomesOneSeriesWithoutValues)
{
    const auto perPage = Build(std::vector<std::vector<int>>(10, {1, 2, 3}));
    ASSERT_EQ(perPage.Size(), 1);
    const CFootNoteAnchorSeries& series = *perPage[0];
    EXPECT_FALSE(series.IsContinuous());
    EXPECT_EQ(series.GetPages().size(), 10U);
    // The values 1 to 3 repeat on each page, so the series keeps its ten pages but no values of
    // its own, and the first value reads -1.
    EXPECT_EQ(series.GetValueCount(), 0);
    EXPECT_EQ(series.GetFirstValue(), -1);
    // The expected range goes on to 9, beyond the 3 that the page really holds, which leaves room
    // for anchors not yet found.
    EXPECT_EQ(series.ExpectedRange(document.Page(4)), (CRange{1, 9}));
    EXPECT_EQ(series.ValueRangeOnPage(&document.Page(4)), (CRange{1, 3}));
}

TEST_F(FootNoteAnchorSeries, TwoPagesThatStartLowLookPerPage)
{
    // The second page starts at 3, which both runs on from 2 and is low enough for a page that
    // numbers anew. A start at 5 leaves only the first reading.
    const auto likePerPage = Build({{1, 2}, {3}});
    ASSERT_EQ(likePerPage.Size(), 1);
    EXPECT_TRUE(likePerPage[0]->IsContinuous());
    EXPECT_TRUE(likePerPage[0]->IsPerPageLike());

    const auto runningOn = Build({{1, 2}, {5}});
    ASSERT_EQ(runningOn.Size(), 1);
    EXPECT_TRUE(runningOn[0]->IsContinuous());
    EXPECT_FALSE(runningOn[0]->IsPerPageLike());
}

TEST_F(FootNoteAnchorSeries, ExpectedRangeLiesBetweenTheValuesOfOtherPages)
{
    const auto built = Build({{}, {1, 2, 3, 4, 5}, {}, {6, 7, 8, 9}});
    ASSERT_EQ(built.Size(), 1);
    const CFootNoteAnchorSeries& series = *built[0];
    // The page between them has no room left.
    EXPECT_EQ(series.ExpectedRange(document.Page(2)), (CRange{-1, -1}));
    EXPECT_EQ(series.ExpectedRange(document.Page(1)), (CRange{1, 5}));
    EXPECT_EQ(series.ExpectedRange(document.Page(3)), (CRange{6, 9}));
    // After the last value, and before the first.
    EXPECT_EQ(series.ExpectedRange(document.Page(5)), (CRange{-1, -1}));
    EXPECT_EQ(series.ExpectedRange(document.Page(0)), (CRange{-1, -1}));
    EXPECT_THROW(series.ValueRangeOnPage(nullptr), Tsl::CInternalError);
}

} // namespace
} // namespace Lumora
