#include "runningtitles/finder/RunningTitlesFinder.h"

#include "entry/params/LumoraParams.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "tessil/SettingsStore.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/RuleBasedRunningTitles.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;

const std::vector<std::string> BodyLines = {
    ".|The harbour master keeps a record of every vessel", ".|that comes into the port or leaves it, with the",
    ".|name of its master, its cargo and the hour of its", ".|arrival. The record is kept in a bound book, and",
    ".|each page is signed at the end of the day by the",  ".|clerk on duty. Readings of the tide are taken at",
    ".|six in the morning and six in the evening, and",    ".|the weather is noted beside them. Once a month",
    ".|the book is carried to the town hall, where the",   ".|figures are copied into the ledger of the port.",
};

std::vector<std::string> Page(const std::string& header, const std::string& footer)
{
    std::vector<std::string> page;
    if (!header.empty()) {
        page = {"H|" + header, ""};
    }
    page.insert(page.end(), BodyLines.begin(), BodyLines.end());
    if (!footer.empty()) {
        page.insert(page.end(), {"", "H|" + footer});
    }
    return page;
}

std::vector<int> PageNumbersOf(const CBriefLineAllocator& batch)
{
    std::vector<int> numbers;
    for (const CBriefPage* page : batch.GetPages()) {
        numbers.push_back(page->GetPrimaryStructure()->GetPageNumber());
    }
    return numbers;
}

// The rule-based search, chosen for the process by the settings.
class RuleBasedRunningTitles : public CRuleBasedRunningTitlesTest {};

TEST_F(RuleBasedRunningTitles, AHeaderAndANumberedFooterOnSixPagesAreRunningTitles)
{
    ASSERT_EQ(CRunningTitlesFinder::ChooseSeriesSearch(), RtSeriesSearch::Rules);
    const auto drawn =
        DocumentFromText({Page("Annual report", "11"), Page("Annual report", "12"), Page("Annual report", "13"),
                          Page("Annual report", "14"), Page("Annual report", "15"), Page("Annual report", "16")});
    const CAnalysedDocument document = AnalyseThrough(DocumentStep::RunningTitles, drawn);
    EXPECT_EQ(RolesOf(document), MarginOf(drawn));
    EXPECT_THAT(PageNumbersOf(document), ElementsAre(11, 12, 13, 14, 15, 16));
}

TEST_F(RuleBasedRunningTitles, PreviewPagesAndBodyPagesAreNumberedApart)
{
    const auto drawn =
        DocumentFromText({Page("", "i"), Page("", "ii"), Page("", "iii"), Page("", "1"), Page("", "2"), Page("", "3")});
    const CAnalysedDocument document = AnalyseThrough(DocumentStep::RunningTitles, drawn);
    EXPECT_EQ(RolesOf(document), MarginOf(drawn));
    EXPECT_THAT(PageNumbersOf(document), ElementsAre(1, 2, 3, 1, 2, 3));
}

TEST_F(RuleBasedRunningTitles, AMisreadNumberInsideARunIsStillThePageNumber)
{
    const auto drawn = DocumentFromText(
        {Page("", "15"), Page("", "16"), Page("", "17"), Page("", "28"), Page("", "19"), Page("", "20")});
    EXPECT_THAT(PageNumbersOf(AnalyseThrough(DocumentStep::RunningTitles, drawn)), ElementsAre(15, 16, 17, 18, 19, 20));
}

// Three plain headers at the left are too few to be believed; the footers' numbers are.
TEST_F(RuleBasedRunningTitles, DashedFootersGiveTheirNumbers)
{
    std::vector<std::vector<std::string>> pages;
    for (const char* footer : {"- 12 -", "- 13 -", "- 14 -"}) {
        pages.push_back(Page("", footer));
        pages.back().insert(pages.back().begin(), {".|Chapter 2", ""});
    }
    const auto drawn = DocumentFromText({pages[0], pages[1], pages[2]});
    const CAnalysedDocument document = AnalyseThrough(DocumentStep::RunningTitles, drawn);
    EXPECT_EQ(RolesOf(document), MarginOf(drawn));
    EXPECT_THAT(PageNumbersOf(document), ElementsAre(12, 13, 14));
}

// A series may begin on any page: here the header is missing from the first three.
TEST_F(RuleBasedRunningTitles, AHeaderThatStartsOnTheFourthPageIsFound)
{
    const auto drawn = DocumentFromText({Page("", "1"), Page("", "2"), Page("", "3"), Page("Annual report", "4"),
                                         Page("Annual report", "5"), Page("Annual report", "6"),
                                         Page("Annual report", "7"), Page("Annual report", "8")});
    const CAnalysedDocument document = AnalyseThrough(DocumentStep::RunningTitles, drawn);
    EXPECT_EQ(RolesOf(document), MarginOf(drawn));
    EXPECT_THAT(PageNumbersOf(document), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

// A lone number at the foot of a page is often lost to the recogniser: such a page takes the number that the run
// around it expects, but never one below 1.
TEST_F(RuleBasedRunningTitles, APageWhoseNumberWasNotReadTakesTheNumberOfTheRun)
{
    const auto lost = DocumentFromText({Page("", ""), Page("", ""), Page("", "12"), Page("", "13"), Page("", ""),
                                        Page("", "15"), Page("", "16"), Page("", "")});
    EXPECT_THAT(PageNumbersOf(AnalyseThrough(DocumentStep::RunningTitles, lost)),
                ElementsAre(10, 11, 12, 13, 14, 15, 16, 17));
    const auto early = DocumentFromText({Page("", ""), Page("", ""), Page("", "1"), Page("", "2"), Page("", "3")});
    EXPECT_THAT(PageNumbersOf(AnalyseThrough(DocumentStep::RunningTitles, early)), ElementsAre(1, 2, 1, 2, 3));
}

// A longer run does not reach across the pages of another: the body's lost page 3 is no seventh page of the preface,
// though the preface's run is the longer one. The blank page between them belongs to the preface, whose run reaches it
// first and for which it would not be the body's page 0.
TEST_F(RuleBasedRunningTitles, APageWhoseNumberWasNotReadTakesTheNumberOfItsOwnRun)
{
    const auto drawn = DocumentFromText({Page("", "i"), Page("", "ii"), Page("", "iii"), Page("", "iv"), Page("", "v"),
                                         Page("", ""), Page("", "1"), Page("", "2"), Page("", ""), Page("", "4")});
    EXPECT_THAT(PageNumbersOf(AnalyseThrough(DocumentStep::RunningTitles, drawn)),
                ElementsAre(1, 2, 3, 4, 5, 6, 1, 2, 3, 4));
}

// A short document shows its header once: the number that stands apart at its side is the page's, and numbers the
// chapter's opening page before it; the chapter's own number is none.
TEST(RunningTitlesOfTwoPages, ANumberApartAtTheSideOfAHeaderSeenOnceNumbersThePages)
{
    Tsl::ResetSettings();
    std::vector<std::string> opening = Page("", "");
    opening.insert(opening.begin(), {".|2 Tide tables", ""});
    const auto drawn = DocumentFromText({opening, Page("2 Tide tables                                   17", "")});
    const CAnalysedDocument document = AnalyseThrough(DocumentStep::RunningTitles, drawn);
    EXPECT_EQ(RolesOf(document), MarginOf(drawn));
    EXPECT_THAT(PageNumbersOf(document), ElementsAre(16, 17));
}

TEST(RunningTitleSearch, TheModelsAreChosenUnlessTheRulesAreAskedFor)
{
    struct CCase {
        std::vector<std::pair<std::u16string_view, std::u16string_view>> settings;
        RtSeriesSearch search;
    };
    constexpr std::u16string_view TaskOptions = u"Rk\\TaskOptions";
    constexpr std::u16string_view DebugOptions = u"Lumora\\DebugOptions_Final";
    const std::vector<CCase> cases = {
        {{}, RtSeriesSearch::Models},
        {{{TaskOptions, u"Lumora.UseOldRunningTitleFinder"}}, RtSeriesSearch::Rules},
        {{{DebugOptions, u"UseOldRunningTitleFinder"}}, RtSeriesSearch::Rules},
        {{{TaskOptions, u"Lumora.UseOldRunningTitleFinder"}, {TaskOptions, u"Lumora.UseNewRunningTitleFinder"}},
         RtSeriesSearch::Models},
    };
    for (const CCase& test : cases) {
        Tsl::ResetSettings();
        for (const auto& [section, name] : test.settings) {
            Tsl::SetSettingText(section, name, u"true");
        }
        EXPECT_EQ(CRunningTitlesFinder::ChooseSeriesSearch(), test.search) << test.settings.size();
    }
    Tsl::ResetSettings();
}

} // namespace
} // namespace Lumora
