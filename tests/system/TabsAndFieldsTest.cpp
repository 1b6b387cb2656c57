/*
 * Typesets small pages from strings, tables and rules, analyses them, and checks the tab stops,
 * alignments, empty paragraphs and entry fields that come out. A page comes from PageFromText or
 * CPageBuilder, goes through Analyse, and its text or table is then picked out with TextOf or
 * ElementOf. The settings in params steer the analysis, so a test that needs other settings
 * changes them before the call to Analyse they are meant for. StopsOf and FieldsOf flatten a whole
 * text into one list for the matchers.
 */
#include "tests/system/LibraryTest.h"

#include "hostapi/textlayout/TextTable.h"

namespace Lumora {
namespace {

using namespace testing;
using namespace TextLayout;
using Typeset::CPageBuilder;
using Typeset::CTexts;
using Typeset::PageFromText;

using TabsAndFields = CLibraryTest;

// Joins the stops in paragraph order but drops which paragraph each came from, so a size check on
// the result counts the stops of the whole text.
std::vector<CTabStop> StopsOf(const IText& text)
{
    std::vector<CTabStop> stops;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        // Kept in a variable so that begin and end belong to the same container even if the call
        // returns a temporary.
        const auto own = text.GetParagraph(index).GetTabStops();
        stops.insert(stops.end(), own.begin(), own.end());
    }
    return stops;
}

// Looks at every position of every paragraph, so the fields come out in reading order of the text.
// An embedded object of another kind makes std::get throw, which fails the test instead of passing
// unnoticed.
std::vector<CEntryFieldObject> FieldsOf(const IText& text)
{
    std::vector<CEntryFieldObject> fields;
    for (int index = 0; index < text.GetParagraphCount(); ++index) {
        const IParagraph& paragraph = text.GetParagraph(index);
        for (int position = 0; position < paragraph.GetLength(); ++position) {
            // A position without an embedded object gives null and is passed over.
            if (const CEmbeddedObject* object = paragraph.GetObject(position)) {
                fields.push_back(std::get<CEntryFieldObject>(*object));
            }
        }
    }
    return fields;
}

// Positions on the page are in 1/300 inch, since the tests multiply them by 24 to get 1/7200 inch;
// 1500 is thus five inches.
const Typeset::CBlockFormat ContentsFormat{.family = "Times New Roman",
                                           .tabs = {{1500, Typeset::TabAlignment::End, '.'}}};
// The numbers have one to three digits, so their right edges line up at the stop while their left
// edges do not.
const CTexts Contents = {"Preface\t7", "The first voyage\t23", "Home again\t140", "Index\t198"};

// The accepted position lies above 875 * 24 = 21000 and goes up to 900 * 24 = 21600. The ink of a
// first letter may begin a little to the right of the line's start, which shortens the distance to
// the stop by up to 25 page units here.
TEST_F(TabsAndFields, TabbedLinesBecomeParagraphsWithOneStop)
{
    const auto page = Analyse(PageFromText({"Ada Lovelace\tLondon", "Kurt Goedel\tBrno", "Sofya Kovalevskaya\tMoscow",
                                            "Emmy Noether\tErlangen", "Niels Abel\tOslo"},
                                           {.family = "Times New Roman", .tabs = {{900}}}));

    EXPECT_THAT(ParagraphsOf(TextOf(*page)),
                ElementsAre("Ada Lovelace\tLondon", "Kurt Goedel\tBrno", "Sofya Kovalevskaya\tMoscow",
                            "Emmy Noether\tErlangen", "Niels Abel\tOslo"));
    // A stop counts from the ink of its own paragraph's first letter, in 1/7200 inch.
    EXPECT_THAT(StopsOf(TextOf(*page)), AllOf(SizeIs(5), Each(FieldsAre(TabAlignment::Start, TabLeader::None,
                                                                        AllOf(Gt(875 * 24), Le(900 * 24))))));
}

TEST_F(TabsAndFields, ContentsLinesKeepTheirLeaderUpToAnEndAlignedStop)
{
    const auto page = Analyse(PageFromText(Contents, ContentsFormat));

    // The text holds a plain tab and no dots: the leader is kept as a property of the stop.
    EXPECT_EQ(ParagraphsOf(TextOf(*page)), Contents);
    EXPECT_THAT(StopsOf(TextOf(*page)), AllOf(SizeIs(4), Each(FieldsAre(TabAlignment::End, TabLeader::Dots, _))));
}

// The spaces that push the title to the middle and indent the prose must not be taken for tabs.
// The blank line leaves no paragraph of its own here, and the four lines of prose join into one.
TEST_F(TabsAndFields, ATitleIsCentredAndTheProseUnderItJustifiedWithoutTabs)
{
    const auto page = Analyse(PageFromText({"                 <b>The Voyage</b>",           //
                                            "",                                             //
                                            "    We left the harbour on a grey morning in", //
                                            "March, with a fair wind and stores",           //
                                            "for half a year, and did not see land",        //
                                            "again until May."},
                                           {.alignment = Typeset::Alignment::Justified}));

    const IText& text = TextOf(*page);
    // An assertion that ends the test, because paragraph 1 is read below.
    ASSERT_EQ(text.GetParagraphCount(), 2);
    EXPECT_EQ(text.GetParagraph(0).GetParams().alignment, ParagraphAlignment::Center);
    EXPECT_EQ(text.GetParagraph(1).GetParams().justification, Justification::BetweenWords);
    EXPECT_THAT(StopsOf(text), IsEmpty());
}

// The two blank lines come back as two empty paragraphs, while the run of spaces inside a line
// comes back as one space.
TEST_F(TabsAndFields, SpaceFormattingFillsAWideGapWithEmptyParagraphs)
{
    params->SetParagraphExtractionMode(ParagraphExtractionMode::SingleLineWithSpaceFormatting);
    params->SetFlag(QF_InsertEmptyParagraphsForBigInterlines);

    const auto page = Analyse(PageFromText({"one", "two          words", "", "", "three", "four"}));

    EXPECT_THAT(ParagraphsOf(TextOf(*page)), ElementsAre("one", "two words", "", "", "three", "four"));
}

// The padding places the texts. In the middle column 6 spaces and 3 letters, 3 and 9, and 5 and 5
// all have their middle at 7.5 characters; in the last column 13 + 2, 10 + 5 and 12 + 3 all end at
// 15.
TEST_F(TabsAndFields, CellsAreAlignedLikeTheirColumnsAndWithinTheirRows)
{
    const auto page = Analyse(CPageBuilder()
                                  .Table({300, 300}, {495, 495, 495},
                                         {{"Bolts", "      few", "             12"},
                                          {"Wing nuts\nof\nbrass", "\n   plentiful", "          10450"},
                                          {"Pins", "     scant", "            300"}})
                                  .Build());

    const auto& table = ElementOf<ITextTable>(*page, 0);
    const auto alignmentAt = [&](int row, int column) {
        return Tsl::CheckCast<IText>(table.FindCell(row, column)->GetElement())->GetParagraph(0).GetParams().alignment;
    };
    for (int row = 0; row < table.GetRowCount(); ++row) {
        EXPECT_THAT((std::array{alignmentAt(row, 0), alignmentAt(row, 1), alignmentAt(row, 2)}),
                    ElementsAre(ParagraphAlignment::Left, ParagraphAlignment::Center, ParagraphAlignment::Right));
    }
    // The first cell makes this row three lines high. The line break before "plentiful" puts it on
    // the second line, the middle one, while the number beside it stays on the first.
    EXPECT_EQ(table.FindCell(1, 1)->GetVerticalAlignment(), VerticalAlignment::Center);
    EXPECT_EQ(table.FindCell(1, 2)->GetVerticalAlignment(), VerticalAlignment::Top);
}

TEST_F(TabsAndFields, BlanksOfAFormBecomeObjectsOnlyOnRequest)
{
    // Kept as a builder so that each analysis gets a page built anew.
    const auto form =
        CPageBuilder().Text({300, 300}, {"Name: ____________________", "Date:"}).Rule({500, 405}, {1100, 405});
    EXPECT_THAT(FieldsOf(TextOf(*Analyse(form.Build()))), IsEmpty());

    params->SetFlag(QF_DetectEntryFields);

    // The underscores come first, with their width left open; the rule after "Date:" runs from 500
    // to 1100, hence 600 * 24.
    EXPECT_THAT(FieldsOf(TextOf(*Analyse(form.Build()))), ElementsAre(_, Field(&CEntryFieldObject::width, 600 * 24)));
}

TEST_F(TabsAndFields, LeadersAndAnUnderlinedHeadingAreNoFields)
{
    // With detection on, the empty lists below show that the dots and the rule were turned down,
    // not that nobody looked.
    params->SetFlag(QF_DetectEntryFields);

    const auto page = Analyse(CPageBuilder()
                                  .Text({300, 300}, {"Contents"})
                                  .Text({300, 500}, Contents, ContentsFormat)
                                  .Rule({300, 352}, {540, 352})
                                  .Build());

    EXPECT_THAT(FieldsOf(TextOf(*page, 0)), IsEmpty());
    EXPECT_THAT(FieldsOf(TextOf(*page, 1)), IsEmpty());
}

} // namespace
} // namespace Lumora
