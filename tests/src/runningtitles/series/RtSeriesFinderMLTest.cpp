#include "runningtitles/series/RtSeriesFinderML.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "runningtitles/series/RtPatternsManager.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <thread>

namespace Lumora {
namespace {

// The first pass asks the "SeriesFinal" models and the second the "SeriesPre" ones.
TEST(RtPatternsManager, ChoosesTheModelByPassContentAndSide)
{
    struct CCase {
        bool isFinalPass;
        bool isHeader;
        int contentType;
        std::u16string_view model;
    };
    const CCase cases[] = {
        {false, true, 0, u"SeriesFinalTextHeader"},    {false, false, 0, u"SeriesFinalTextFooter"},
        {false, true, 1, u"SeriesFinalPictureHeader"}, {false, false, 1, u"SeriesFinalPictureFooter"},
        {true, true, 0, u"SeriesPreTextHeader"},       {true, false, 0, u"SeriesPreTextFooter"},
        {true, true, 1, u"SeriesPrePictureHeader"},    {true, false, 1, u"SeriesPrePictureFooter"},
    };
    for (const CCase& test : cases) {
        const int index = CRtPatternsManager::ModelIndex(test.isFinalPass, test.isHeader, test.contentType);
        EXPECT_EQ(CRtPatternsManager::ModelNames[index], test.model);
    }
    EXPECT_THROW(CRtPatternsManager::ModelIndex(true, true, 2), Tsl::CInternalError);
}

// Every model is loaded with the prefixed names of its input, and threads that ask together share one table.
TEST(RtPatternsManager, LoadsTheTenModelsOnceForAllThreads)
{
    const CRtPatternsManager::CTable* tables[2] = {};
    std::thread other([&] { tables[1] = &CRtPatternsManager::GetModels(); });
    tables[0] = &CRtPatternsManager::GetModels();
    other.join();
    EXPECT_EQ(tables[0], tables[1]);
    const CPatternsClassifier& series = (*tables[0])[CRtPatternsManager::ModelIndex(false, true, 0)];
    EXPECT_TRUE(series.HasModel());
    EXPECT_THAT(series.FeatureNames().Span().subspan(0, 4),
                testing::ElementsAre(u"F_IsHeader", u"F_ContentType", u"F_IsFinalPass", u"F_HypothesesCount"));
    const auto names = series.FeatureNames().Span();
    EXPECT_TRUE(std::ranges::any_of(names, [](const auto& name) { return name.View().starts_with(u"F_Hyp1_"); }));
    EXPECT_TRUE(std::ranges::any_of(names, [](const auto& name) { return name.View().starts_with(u"F_Hyp2_"); }));
    for (const CPatternsClassifier& model : *tables[0]) {
        EXPECT_TRUE(model.HasModel()) << Tsl::ToUtf8(model.ModelName());
    }
}

// Series of footers on the same pages, of the given lengths; the footers of each page are one element, so their
// members lie on each other.
class SeriesConflicts : public testing::Test {
protected:
    static std::vector<Tsl::CPtr<Host::CPage>> Pages()
    {
        std::vector<Tsl::CPtr<Host::CPage>> pages;
        for (int index = 0; index < 10; ++index) {
            pages.push_back(Analysed(Typeset::CPageBuilder()
                                         .Text({300, 400}, {"The harbour master keeps a record"})
                                         .Text({1200, 3300}, {"Annual report"})
                                         .Build()));
        }
        return pages;
    }

    CRtHypothesesSeries& AddSeries(int length)
    {
        CRtHypothesesSeries& made = series.AddNew(document.Batch(), false);
        for (int page = 0; page < length; ++page) {
            CBriefPageElement& footer = *document.Page(page).GetElements().back();
            made.Add(hypotheses.AddNew(CRtTextUnit(&footer, 0, footer.GetText()->GetParagraphCount()), false,
                                       CRtHypothesis::NoSeparator, true, false));
        }
        return made;
    }

    const CBriefDocumentOfPages document{Pages()};
    Tsl::CPointerArray<CRtHypothesis> hypotheses;
    Tsl::CPointerArray<CRtHypothesesSeries> series;
};

// Lengths within a tenth of each other leave it to the areas, where an equal one does not save the later series;
// beyond that the shorter series gives way.
TEST_F(SeriesConflicts, TheShorterSeriesGivesWayUnlessTheirLengthsAreClose)
{
    struct CCase {
        int first;
        int second;
        RtSeriesConflict conflict;
    };
    const CCase cases[] = {
        {10, 9, RtSeriesConflict::DropFirst},
        {10, 8, RtSeriesConflict::DropSecond},
        {8, 10, RtSeriesConflict::DropFirst},
    };
    for (const CCase& test : cases) {
        series.DeleteAll();
        const CRtHypothesesSeries& first = AddSeries(test.first);
        const CRtHypothesesSeries& second = AddSeries(test.second);
        EXPECT_EQ(FindSeriesConflict(first, second), test.conflict) << test.first << " " << test.second;
    }
}

} // namespace
} // namespace Lumora
