#include "notes/headings/HeadingStatisticsCalculator.h"

#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefLineAllocator.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPageElement.h"
#include "pagemodel/BriefParagraph.h"
#include "pagemodel/BriefText.h"
#include "pagemodel/results/DocumentResults.h"
#include "pagemodel/results/HeadingResult.h"
#include "tests/support/AnalyseThrough.h"
#include "tests/support/DrawnDocument.h"
#include "util/ImageRegions.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Lumora {
namespace {

using testing::UnorderedElementsAreArray;

// The text of the paragraph's first line.
std::string FirstLineOf(const CBriefParagraph& paragraph)
{
    const CBriefLine& line = paragraph.GetLine(0);
    return Tsl::ToUtf8(line.GetText().GetChars().View().substr(line.GetFirstLetter(), line.GetLetterCount()));
}

// The first line of every heading that the batch found, numbering lines left out.
std::vector<std::string> HeadingsOf(const CBriefLineAllocator& batch)
{
    std::vector<std::string> texts;
    for (const CHeadingResult* result : batch.GetDocumentResults().GetHeadingResults()) {
        if (result->isNumerator || result->lines.IsEmpty()) {
            continue;
        }
        texts.push_back(FirstLineOf(*result->lines[0]->GetParagraph()));
    }
    return texts;
}

// One page of a manual: a section in bold type of the body's size, and two notes in bold italics, which outnumber
// the sections.
std::vector<std::string> ManualPage(const std::string& section)
{
    return {"B|<b>" + section + "</b>",
            "B|The harbour master keeps a record of every",
            "B|vessel that enters the port and of the cargo",
            "B|that it brings in, with the names of the crew.",
            "",
            "B|<b><i>A note on the records</i></b>",
            "B|The record is kept for twenty years in the",
            "B|archive of the town hall, beside the charts.",
            "",
            "B|Readings of the tide are taken twice a day",
            "B|and written beside the names of the ships",
            "B|that come in on it, as the law asks.",
            "",
            "B|<b><i>A note on the tides</i></b>",
            "B|The tide tables are printed every spring by",
            "B|the office of the harbour for the fishermen."};
}

// Of the kinds in bold type of the body's size, the one with the most headings stays, and beside it only a kind
// numbered as sections are.
TEST(HeadingFinder, BoldSectionsOfTheBodysSizeStayBesideMoreNumerousBoldNotesOnlyWhenNumbered)
{
    const struct {
        std::vector<std::string> sections;
        bool stay;
    } cases[] = {
        {{"1.1. The harbour", "1.2. The open sea", "2.1. The town walls", "2.2. The market", "3.1. The lighthouse"},
         true},
        {{"The harbour", "The open sea", "The town walls", "The market", "The lighthouse"}, false},
    };
    for (const auto& [sections, stay] : cases) {
        const auto document =
            DocumentFromText({ManualPage(sections[0]), ManualPage(sections[1]), ManualPage(sections[2]),
                              ManualPage(sections[3]), ManualPage(sections[4])});
        std::vector<std::string> expected;
        for (int page = 0; page < 5; ++page) {
            if (stay) {
                expected.push_back(sections[page]);
            }
            expected.insert(expected.end(), {"A note on the records", "A note on the tides"});
        }
        EXPECT_THAT(HeadingsOf(AnalyseThrough(DocumentStep::Headings, document)), UnorderedElementsAreArray(expected))
            << sections[0];
    }
}

// A short heading at the left of a column is followed by the wide text right under it, not by the next short heading
// further down, whose middle is nearer to its own.
TEST(HeadingFinder, TheParagraphAfterAShortHeadingIsTheTextRightUnderIt)
{
    const auto document = DocumentFromText(
        {{"B|Harbours", "", "B|The harbour master keeps a record of every",
          "B|vessel that enters the port and of the cargo.", "", "B|Readings of the tide are taken twice a day",
          "B|and written beside the names of the ships.", "", "B|Tides", "",
          "B|The tide tables are printed every spring."}});
    auto analysed = AnalyseThrough(DocumentStep::Footnotes, document);
    const CBriefText& heading = *analysed.Batch().GetPages()[0]->GetTexts()[0];
    ASSERT_EQ(FirstLineOf(heading.GetParagraph(0)), "Harbours");
    const CBriefParagraph* next = CHeadingStatisticsCalculator::GetAdjacentParagraph(heading.GetParagraph(0), true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(FirstLineOf(*next), "The harbour master keeps a record of every");
}

// The boxes of tall letters may make the text right under a heading reach into the heading's element by a few pixels.
TEST(HeadingFinder, TheTextUnderAHeadingFollowsItAlsoWhereTheirElementsTouch)
{
    const auto document = DocumentFromText({{"B|Harbours", "", "B|The harbour master keeps a record of every",
                                             "B|vessel that enters the port and of the cargo.", "", "", "B|Tides", "",
                                             "B|The tide tables are printed every spring."}});
    auto analysed = AnalyseThrough(DocumentStep::Footnotes, document);
    const CBriefPage& page = *analysed.Batch().GetPages()[0];
    const CBriefParagraph& heading = page.GetTexts()[0]->GetParagraph(0);
    CBriefPageElement& body = page.GetTexts()[1]->GetElement();
    ASSERT_EQ(FirstLineOf(heading), "Harbours");
    Tsl::CRect reaching = body.GetRect();
    reaching.top = heading.GetText().GetElement().GetRect().bottom - 3;
    body.AttachPreOutText(*CreateImageRegion(reaching));

    const CBriefParagraph* next = CHeadingStatisticsCalculator::GetAdjacentParagraph(heading, true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(FirstLineOf(*next), "The harbour master keeps a record of every");
    EXPECT_EQ(CHeadingStatisticsCalculator::GetAdjacentParagraph(*next, false), &heading);
}

// One page of a column with wrapped headings in 14 pt above short paragraphs of 10 pt body text.
std::vector<std::string> PageOfWrappedHeadings(const std::vector<std::vector<std::string>>& headings)
{
    std::vector<std::string> page;
    for (const std::vector<std::string>& heading : headings) {
        for (const std::string& line : heading) {
            page.push_back("B|<size=14><b>" + line + "</b></size>");
        }
        page.insert(page.end(),
                    {"", "B|The harbour master keeps a record of every", "B|vessel that enters the port.", ""});
    }
    page.pop_back();
    return page;
}

// A page's kind of headings is judged by the lines each heading takes, so neither a page that holds many wrapped
// headings nor one heading wrapped over four lines loses the others; a single candidate of five lines, or a kind of
// three lines a heading, is still text.
TEST(HeadingFinder, WrappedHeadingsStayHeadingsWhereverTheirPageHoldsManyOrOneLongOne)
{
    using Lines = std::vector<std::vector<std::string>>;
    const struct {
        Lines headings;
        std::vector<std::string> expected;
    } cases[] = {
        {{{"Handling systems", "in special results"},
          {"Properties and", "their results"},
          {"Managing data", "in the archive"},
          {"Changing values", "for tables"},
          {"Installing higher", "requirements"}},
         {"Handling systems", "Properties and", "Managing data", "Changing values", "Installing higher"}},
        {{{"Handling systems in", "special results: a", "message from the", "group"}, {"Methods"}, {"Environment"}},
         {"Handling systems in", "Methods", "Environment"}},
        {{{"Handling systems in", "special results: a", "message from the", "group of the", "harbour"}}, {}},
        {{{"Handling systems", "in special", "results"}, {"Properties and", "their many", "results"}}, {}},
    };
    for (const auto& [headings, expected] : cases) {
        const auto document = DocumentFromText({PageOfWrappedHeadings(headings)});
        EXPECT_THAT(HeadingsOf(AnalyseThrough(DocumentStep::Headings, document)), UnorderedElementsAreArray(expected))
            << headings[0][0];
    }
}

// A page that opens with a line in 14 pt above a title in 20 pt, each followed by body text, then sections in 14 pt.
std::vector<std::string> ChapterPage(const std::string& above, const std::string& title,
                                     const std::vector<std::string>& sections)
{
    std::vector<std::string> page = {"B|<size=14><b>" + above + "</b></size>", "",
                                     "B|<size=20><b>" + title + "</b></size>"};
    for (const std::string& section : sections) {
        page.insert(page.end(), {"", "B|The harbour master keeps a record of every",
                                 "B|vessel that enters the port and of the cargo.", "",
                                 "B|<size=14><b>" + section + "</b></size>"});
    }
    page.insert(page.end(), {"", "B|The tide tables are printed every spring by", "B|the office of the harbour."});
    return page;
}

// A kind of lines that stand right above the titles of a more prominent kind is no heading, but a kind of sections
// stays though one of its lines, "Chapter 1", stands above the chapter's title.
TEST(HeadingFinder, AKindGoesOnlyWhereMostOfItsLinesStandRightAboveMoreProminentHeadings)
{
    const auto sections = DocumentFromText(
        {ChapterPage("Chapter 1", "The harbour", {"1.1 The quays", "1.2 The cranes", "1.3 The warehouses"}),
         ChapterPage("2.1 The customs house", "The open sea", {"2.2 The lighthouse", "2.3 The tides"})});
    EXPECT_THAT(
        HeadingsOf(AnalyseThrough(DocumentStep::Headings, sections)),
        UnorderedElementsAreArray({"Chapter 1", "The harbour", "1.1 The quays", "1.2 The cranes", "1.3 The warehouses",
                                   "2.1 The customs house", "The open sea", "2.2 The lighthouse", "2.3 The tides"}));

    const auto voyages = DocumentFromText(
        {ChapterPage("The first voyage", "The harbour", {}), ChapterPage("The second voyage", "The open sea", {})});
    EXPECT_THAT(HeadingsOf(AnalyseThrough(DocumentStep::Headings, voyages)),
                UnorderedElementsAreArray({"The harbour", "The open sea"}));
}

} // namespace
} // namespace Lumora
