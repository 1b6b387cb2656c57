#include "runningtitles/series/PageNumberFinder.h"

#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/PagePrimaryStructure.h"
#include "runningtitles/hypotheses/RtHypothesis.h"
#include "runningtitles/series/RtHypothesesSeries.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(PageNumberFinder, WritesTheExpectedNumberInTheKindOfTheRun)
{
    EXPECT_EQ(CPageNumberFinder::ExpectedText(18, PageNumberKind::Arabic), u"18");
    EXPECT_EQ(CPageNumberFinder::ExpectedText(14, PageNumberKind::LowerRoman), u"xiv");
    EXPECT_EQ(CPageNumberFinder::ExpectedText(1994, PageNumberKind::UpperRoman), u"MCMXCIV");
    EXPECT_TRUE(CPageNumberFinder::ExpectedText(0, PageNumberKind::LowerRoman).IsEmpty());
}

// Pages with one footer each, every footer a series of its own, as in a document too short for a footer to be seen
// twice at one place. A line feed in a footer parts its lines, and a tab goes to the right side of the page.
class LonePageNumbers : public testing::Test {
protected:
    static std::vector<Tsl::CPtr<Host::CPage>> Pages(const std::vector<std::string>& footers)
    {
        std::vector<Tsl::CPtr<Host::CPage>> pages;
        for (const std::string& footer : footers) {
            Typeset::CTexts lines;
            std::istringstream stream(footer);
            for (std::string line; std::getline(stream, line);) {
                lines.push_back(line);
            }
            pages.push_back(Analysed(Typeset::CPageBuilder()
                                         .Text({300, 400}, {"The harbour master keeps a record"})
                                         .Text({300, 3300}, lines, {.tabs = {{2100, Typeset::TabAlignment::End}}})
                                         .Build()));
        }
        return pages;
    }

    /// With a series of the pages' first lines on `linked` pages besides the footers.
    std::map<int, int> Find(const std::vector<std::string>& footers, const std::vector<int>& linked = {})
    {
        series.DeleteAll();
        hypotheses.DeleteAll();
        document.reset();
        document = std::make_unique<CBriefDocumentOfPages>(Pages(footers));
        const auto memberOf = [this](CBriefPageElement& element) -> CRtHypothesis& {
            return hypotheses.AddNew(CRtTextUnit(&element, 0, element.GetText()->GetParagraphCount()), false,
                                     CRtHypothesis::NoSeparator, true, false);
        };
        for (int page = 0; page < static_cast<int>(footers.size()); ++page) {
            series.AddNew(document->Batch(), false).Add(memberOf(*document->Page(page).GetElements().back()));
        }
        if (!linked.empty()) {
            CRtHypothesesSeries& lines = series.AddNew(document->Batch(), false);
            for (const int page : linked) {
                lines.Add(memberOf(*document->Page(page).GetElements().front()));
            }
        }
        CPageNumberMap found;
        CPageNumberFinder(document->Batch(), series, found).Find();
        std::map<int, int> values;
        for (const auto& [page, record] : found) {
            values.emplace(page, record.value);
        }
        return values;
    }

    std::unique_ptr<CBriefDocumentOfPages> document;
    Tsl::CPointerArray<CRtHypothesis> hypotheses;
    Tsl::CPointerArray<CRtHypothesesSeries> series;
};

// A number of a footer seen once counts when a number of another page runs in step with it, or when it is all that
// the footer says; numbers joined by a point are those of sections, which would run in step here.
TEST_F(LonePageNumbers, CountInStepWithAnotherPageOrWhenTheFooterIsNothingElse)
{
    EXPECT_THAT(Find({"Tides 64", "65"}), ElementsAre(Pair(0, 64), Pair(1, 65)));
    EXPECT_THAT(Find({"Tides 64", "Tides 70"}), IsEmpty());
    EXPECT_THAT(Find({"Tides 64"}), IsEmpty());
    // A footer that is a number and nothing else is believed alone, and numbers the page after it.
    EXPECT_THAT(Find({"- 116 -", "Conditions"}), ElementsAre(Pair(0, 116)));
    EXPECT_EQ(document->Page(1).GetPrimaryStructure()->GetPageNumber(), 117);
    EXPECT_THAT(Find({"4 10.6 Operation tools", "10.6 Operation tools 5"}), ElementsAre(Pair(0, 4), Pair(1, 5)));
    EXPECT_THAT(Find({"13.1 Parts Page 12", "14.3 Procedure Page 13"}), ElementsAre(Pair(0, 12), Pair(1, 13)));
}

// Lone numbers in step number their pages without cutting up a series that also stands on pages beyond them.
TEST_F(LonePageNumbers, LeaveTheSeriesOfOtherPagesWhole)
{
    EXPECT_THAT(Find({"63", "64", "Conditions"}, {1, 2}), ElementsAre(Pair(0, 63), Pair(1, 64)));
    EXPECT_EQ(series.Size(), 4);
}

// A number of a footer seen once counts too where it stands alone on a line of the footer, or in a field of its own at
// the side, where the title's other words, a chapter's number among them, stand in other fields.
TEST_F(LonePageNumbers, CountAloneOnTheirLineOrInAFieldOfTheirOwn)
{
    EXPECT_THAT(Find({"Tide tables\n64", "Conditions"}), ElementsAre(Pair(0, 64)));
    EXPECT_EQ(document->Page(1).GetPrimaryStructure()->GetPageNumber(), 65);
    EXPECT_THAT(Find({"Conditions", "2 Tide tables\t17"}), ElementsAre(Pair(1, 17)));
    EXPECT_EQ(document->Page(0).GetPrimaryStructure()->GetPageNumber(), 16);
    EXPECT_THAT(Find({"Conditions", "17\tTide tables"}), ElementsAre(Pair(1, 17)));
    EXPECT_THAT(Find({"Conditions", "2 Tide tables 17"}), IsEmpty());
}

// A number that a word for page names is the page's, in Arabic or Roman figures, and numbers the page after it as a
// number apart does; each page keeps the number that it names. A longer word that ends in the word is none.
TEST_F(LonePageNumbers, CountANumberThatAWordForPageNames)
{
    EXPECT_THAT(Find({"Page 64", "Conditions"}), ElementsAre(Pair(0, 64)));
    EXPECT_EQ(document->Page(1).GetPrimaryStructure()->GetPageNumber(), 65);
    EXPECT_THAT(Find({"Page 64", "Page 70"}), ElementsAre(Pair(0, 64), Pair(1, 70)));
    EXPECT_THAT(Find({"Tide tables", "Tides page 7 of 206"}), ElementsAre(Pair(1, 7)));
    EXPECT_THAT(Find({"PAGE iv of 12"}), ElementsAre(Pair(0, 4)));
    EXPECT_THAT(Find({"Homepage 64"}), IsEmpty());
    EXPECT_THAT(Find({"Pages iv"}), IsEmpty());
}

// A Roman numeral apart in its field numbers its own page, but no other: the body after front matter starts again.
// One among the title's words is none.
TEST_F(LonePageNumbers, CountARomanNumeralApartForItsOwnPageOnly)
{
    EXPECT_THAT(Find({"Contents\tiii", "Tide tables"}), ElementsAre(Pair(0, 3)));
    EXPECT_FALSE(document->Page(1).GetPrimaryStructure()->IsPageNumberFound());
    EXPECT_THAT(Find({"- IV -"}), ElementsAre(Pair(0, 4)));
    EXPECT_THAT(Find({"Contents iii", "Part\tI Tides"}), IsEmpty());
}

} // namespace
} // namespace Lumora
