/*
 * Cuts and groups series of footers by the pages they cover, and compares the outcome as plain
 * lists of page numbers and indexes. The pages are all built alike, so only the chosen page
 * numbers set one series apart from another. Splitting changes the fixture's array of series in
 * place, while grouping answers with indexes into that array as it stands at the moment of the
 * call.
 */
#include "runningtitles/series/RtSeriesGroups.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using testing::ElementsAre;

// Twelve pages with a footer each, and series made of the footers of chosen pages.
class RtSeriesGroups : public testing::Test {
protected:
    static std::vector<Tsl::CPtr<Host::CPage>> Pages()
    {
        std::vector<Tsl::CPtr<Host::CPage>> pages;
        for (int index = 0; index < 12; ++index) {
            pages.push_back(Analysed(Typeset::CPageBuilder()
                                         .Text({300, 400}, {"The harbour master keeps a record"})
                                         .Text({1200, 3300}, {"Annual report"})
                                         .Build()));
        }
        return pages;
    }

    // Page numbers count from zero, so 0 to 11 are valid here.
    CRtHypothesesSeries& AddSeries(const std::vector<int>& pages)
    {
        CRtHypothesesSeries& made = series.AddNew(document.Batch(), false);
        for (const int page : pages) {
            // The footer is set after the body text, which makes it the last element of its page.
            CBriefPageElement& footer = *document.Page(page).GetElements().back();
            CRtHypothesis& member = hypotheses.AddNew(CRtTextUnit(&footer, 0, footer.GetText()->GetParagraphCount()),
                                                      false, CRtHypothesis::NoSeparator, true, false);
            made.Add(member);
        }
        return made;
    }

    static std::vector<int> PagesOf(const CRtHypothesesSeries& one)
    {
        return {one.GetPages().begin(), one.GetPages().end()};
    }

    std::vector<std::vector<int>> Groups()
    {
        Tsl::CArray<Tsl::CDynamicBitSet> groups;
        CRtSeriesGroups::GroupSeries(series, groups);
        std::vector<std::vector<int>> indexes;
        // Walking a bit set gives the positions of its set bits, which are indexes into the array
        // of series.
        for (const Tsl::CDynamicBitSet& group : groups) {
            indexes.emplace_back(group.begin(), group.end());
        }
        return indexes;
    }

    // Members are destroyed in reverse order, so the series go before the hypotheses added to
    // them, and the document whose elements both were built from goes last.
    const CBriefDocumentOfPages document{Pages()};
    Tsl::CPointerArray<CRtHypothesis> hypotheses;
    Tsl::CPointerArray<CRtHypothesesSeries> series;
};

TEST_F(RtSeriesGroups, SplitsASeriesWherePartOfItsPagesHaveAnother)
{
    AddSeries({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    AddSeries({6, 7, 8, 9, 10});
    CRtSeriesGroups::SplitOverlappingSeries(series);
    // The first series has company on pages 6 to 10 but not on 1 to 5, so it is cut between 5 and
    // 6. Its tail then covers the same pages as the second series, and the two make one group.
    ASSERT_EQ(series.Size(), 3);
    EXPECT_THAT(PagesOf(*series[0]), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(PagesOf(*series[1]), ElementsAre(6, 7, 8, 9, 10));
    EXPECT_THAT(PagesOf(*series[2]), ElementsAre(6, 7, 8, 9, 10));
    EXPECT_THAT(Groups(), ElementsAre(ElementsAre(0), ElementsAre(1, 2)));
}

TEST_F(RtSeriesGroups, SeriesOnTheSamePagesStayWhole)
{
    AddSeries({2, 3});
    AddSeries({2, 3});
    CRtSeriesGroups::SplitOverlappingSeries(series);
    EXPECT_EQ(series.Size(), 2);
}

TEST_F(RtSeriesGroups, SeriesThatShareAPageThroughAnotherMakeOneGroup)
{
    EXPECT_TRUE(Groups().empty());
    AddSeries({1, 2});
    AddSeries({2, 3});
    AddSeries({3, 4});
    AddSeries({9});
    // The first and third series have no page in common, but both meet the second: on page 2 and
    // on page 3.
    EXPECT_THAT(Groups(), ElementsAre(ElementsAre(0, 1, 2), ElementsAre(3)));
    CRtSeriesGroups::SplitOverlappingSeries(series);
    std::vector<std::vector<int>> pages;
    for (const CRtHypothesesSeries* one : series) {
        pages.push_back(PagesOf(*one));
    }
    // Each of the three chained series is cut into single pages, which leaves seven series. Pages
    // 2 and 3 have two each, so the groups are those of pages 1, 2, 3, 4 and 9.
    EXPECT_THAT(pages, ElementsAre(ElementsAre(1), ElementsAre(2), ElementsAre(2), ElementsAre(3), ElementsAre(3),
                                   ElementsAre(4), ElementsAre(9)));
    EXPECT_EQ(Groups().size(), 5U);
}

} // namespace
} // namespace Lumora
