/*
 * Checks how footnote anchors are found in the running text of a page and how misread values are
 * repaired. ReadingsOf takes a page through the steps the finder depends on, from the first letter
 * estimates and the page structure to the parsers and the collected hypotheses, and returns plain
 * tuples to compare. One candidate can yield several readings, one for each parser that accepts
 * it. The last test skips collection and gives hand-made hypotheses to RepairAnchorValues.
 */
#include "notes/footnotes/FootNoteAnchorFinder.h"
#include "layout/structure/FakePageStructureBuilder.h"
#include "pagemodel/BriefLine.h"
#include "pagemodel/BriefPage.h"
#include "pagemodel/BriefPreFontFinder.h"
#include "pagemodel/BriefText.h"
#include "tests/support/BriefDocument.h"
#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

namespace Lumora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Value, parser index and the candidate's text.
using CReading = std::tuple<int, int, std::u16string>;

std::vector<CReading> ReadingsOf(Tsl::CPtr<Host::CPage> hostPage)
{
    const CBriefDocumentOfPages document({Analysed(std::move(hostPage))});
    CBriefPage& page = document.Page(0);
    // The raised letters come with the letters' first estimates.
    CBriefPreFontFinder(document.Batch(), false).FindCandidates(page);
    // Without this step the page has no structure, and CollectAnchorHypotheses passes over it and
    // finds nothing.
    CFakePageStructureBuilder::Build(page);
    CFootNoteParsers parsers;
    BuildFootNoteParsers(parsers);
    Tsl::CPointerArray<CFootNoteAnchorHypothesis> hypotheses;
    CollectAnchorHypotheses(page, parsers, hypotheses);
    std::vector<CReading> readings;
    for (const CFootNoteAnchorHypothesis* hypothesis : hypotheses) {
        const CBriefLine& brief = hypothesis->GetLine();
        // The start and end of a hypothesis count from the first letter of its line, not of the
        // whole text, so the characters are cut to begin there.
        const std::u16string_view chars = brief.GetText().GetChars().View().substr(brief.GetFirstLetter());
        // The characters are copied into a string of their own, because the document they come
        // from is destroyed when this function returns.
        readings.emplace_back(
            hypothesis->GetValue(), hypothesis->GetParserIndex(),
            std::u16string(chars.substr(hypothesis->GetStart(), hypothesis->GetEnd() - hypothesis->GetStart())));
        // A freshly collected hypothesis knows its page, belongs to no series yet and is not
        // marked as synthetic.
        EXPECT_EQ(&hypothesis->GetPage(), &page);
        EXPECT_EQ(hypothesis->GetSeries(), nullptr);
        EXPECT_FALSE(hypothesis->IsSynthetic());
    }
    return readings;
}

std::vector<CReading> ReadingsOf(const std::string& line)
{
    return ReadingsOf(Typeset::PageFromText({line}));
}

TEST(FootNoteAnchorFinder, ReadsRaisedRunsAndAsterisksThatDoNotBeginALine)
{
    // The upper-case roman parser takes the digit for a look-alike of "I".
    EXPECT_THAT(ReadingsOf("A text<sup>1</sup> goes on."), ElementsAre(CReading{1, 0, u"1"}, CReading{1, 1, u"1"}));
    // A raised number that opens a line is not taken for an anchor.
    EXPECT_THAT(ReadingsOf("<sup>1</sup> A text that begins with it."), IsEmpty());
    // Only the roman reading is asked for here; readings by other parsers would not fail the test.
    EXPECT_THAT(ReadingsOf("A word<sup>iv</sup> goes on."), testing::Contains(CReading{4, 2, u"iv"}));
    // Two parsers accept the same asterisks and count them differently. Parser 5 goes through four
    // marks before doubling, so "**" is 1 + 4 = 5, while parser 6 counts asterisks and gives 2.
    EXPECT_THAT(ReadingsOf("A word** goes on."), ElementsAre(CReading{5, 5, u"**"}, CReading{2, 6, u"**"}));
    // The raised space before the number does not become part of the candidate's text.
    EXPECT_THAT(ReadingsOf("A word<sup> 12</sup> goes on."), ElementsAre(CReading{12, 0, u"12"}));
    // The marks after the asterisk: the daggers, and the section sign as the fourth of them.
    EXPECT_THAT(ReadingsOf("A word<sup>‡</sup> and<sup>§</sup> and<sup>††</sup> go on."),
                ElementsAre(CReading{3, 5, u"‡"}, CReading{4, 5, u"§"}, CReading{6, 5, u"††"}));
    // Before a number, the section sign is the sign of a numbered note, which the parser of numbers reads.
    EXPECT_THAT(ReadingsOf("A word<sup>§5</sup> goes on."), ElementsAre(CReading{5, 0, u"§5"}));
    // Composite, and below the first value.
    EXPECT_THAT(ReadingsOf("A word<sup>2.1</sup> and<sup>0</sup> go on."), IsEmpty());
}

TEST(FootNoteAnchorFinder, ReadsTheAnchorsInTheCellsOfATableAfterTheTextBeforeIt)
{
    // The three values differ so that the result also shows the order: the text above the table
    // first, then the cells row by row.
    const auto page =
        Typeset::CPageBuilder()
            .Text({300, 300}, {"A text<sup>3</sup> goes on."})
            .Table({300, 500}, {600, 600}, {{"Tide<sup>4</sup>", "High"}, {"Wind", "From the west<sup>5</sup>"}})
            .Build();
    EXPECT_THAT(ReadingsOf(page), ElementsAre(CReading{3, 0, u"3"}, CReading{4, 0, u"4"}, CReading{5, 0, u"5"}));
}

TEST(FootNoteAnchorFinder, SkipsPagesWithoutStructure)
{
    // The page is analysed, but neither the letter estimates nor the structure are built, so the
    // raised 1 yields no hypothesis and no error.
    const CBriefDocumentOfPages document({Analysed(Typeset::PageFromText({"A text<sup>1</sup> goes on."}))});
    CFootNoteParsers parsers;
    BuildFootNoteParsers(parsers);
    Tsl::CPointerArray<CFootNoteAnchorHypothesis> hypotheses;
    CollectAnchorHypotheses(document.Page(0), parsers, hypotheses);
    EXPECT_TRUE(hypotheses.IsEmpty());
    // The parsers can be built only once into the same object; a second call throws.
    EXPECT_THROW(BuildFootNoteParsers(parsers), Tsl::CInternalError);
}

TEST(FootNoteAnchorFinder, MendsValuesBetweenTwoGoodNeighbours)
{
    const CBriefDocumentOfPages document({Analysed(Typeset::PageFromText({"Some running text for the anchors"}))});
    // The hypotheses below need a line to refer to, but its words play no part, and all of them
    // share the offsets 5 and 6.
    CBriefLine& line = document.Page(0).GetTexts()[0]->GetLine(0);
    CFootNoteParsers parsers;
    BuildFootNoteParsers(parsers);
    // Values are mended only if the good neighbours leave exactly as many numbers between them as
    // there are values to mend. Between 10 and 13 there is room for two, so 1 and 2, the last
    // digits of the missing numbers, become 11 and 12. Between 1 and 20 there is a single value
    // for eighteen numbers, so 5 stays.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{10, 1, 12}, {10, 11, 12}},
        {{10, 1, 2, 13}, {10, 11, 12, 13}},
        // Neighbours, a gap too wide, and no good value after.
        {{3, 4}, {3, 4}},
        {{1, 5, 20}, {1, 5, 20}},
        {{10, 1}, {10, 1}},
    };
    for (const auto& [values, expected] : cases) {
        // The repair writes the new values into the hypotheses themselves, so every case needs a
        // fresh list.
        Tsl::CPointerArray<CFootNoteAnchorHypothesis> hypotheses;
        for (const int value : values) {
            hypotheses.AddNew(value, 0, 0, line, 5, 6);
        }
        RepairAnchorValues(hypotheses.Span(), parsers);
        std::vector<int> repaired;
        for (const CFootNoteAnchorHypothesis* hypothesis : hypotheses) {
            repaired.push_back(hypothesis->GetValue());
        }
        EXPECT_THAT(repaired, ElementsAreArray(expected)) << testing::PrintToString(values);
    }
}

} // namespace
} // namespace Lumora
