/*
 * Runs the tab finder over small typeset pages and checks which blanks become tabs, where their
 * stops lie, how they are aligned and where paragraphs are cut. Most tests write a page as plain
 * strings, so that a blank's width can be read off as a number of character cells, and render the
 * outcome as strings again. Tests that need a state the page cannot express change the models
 * between building them and calling Find. The last test lets the leader counter work on the tabs
 * that Find has left behind.
 */
#include "tabs/stops/TabFinder.h"

#include "hostapi/textlayout/RecognizedText.h"
#include "tabs/stops/TabLeaderCounter.h"
#include "tabs/stops/TabWords.h"
#include "tests/src/tabs/TabsTesting.h"

namespace Lumora {
namespace {

using namespace testing;
using TextLayout::TabAlignment;
using Typeset::CPageBuilder;
using Typeset::CTexts;
using Typeset::PageFromText;

// The finder changes the texts in place, so the returned models hold the tabs.
CTextModels FindTabs(Tsl::CPtr<Host::CPage> page)
{
    CTextModels models(std::move(page));
    CTabFinder::Find(models.Texts());
    return models;
}

// The lines with the alignment of each tab in its place: "[" for start, "|" for centre and "]" for end.
std::vector<std::string> TabbedLines(const IPreOutText& text)
{
    std::vector<std::string> lines = LinesOf(text);
    // Tab words and tab characters are walked side by side, without a check that their numbers
    // agree.
    auto tabs = WordsOfKind(text, WordKind::Tab);
    auto tab = tabs.begin();
    for (std::string& line : lines) {
        for (char& character : line) {
            if (character == '\t') {
                // The alignment serves as an index, which relies on the enumerators having the
                // values start 0, end 1 and centre 2.
                character = "[]|"[static_cast<int>((*tab++)->GetTabAlignment())];
            }
        }
    }
    return lines;
}

// One position per tab word, line by line, so a stop shared by five lines appears five times.
std::vector<int> StopsOf(const IPreOutText& text)
{
    std::vector<int> stops;
    for (const IPreOutWord* tab : WordsOfKind(text, WordKind::Tab)) {
        stops.push_back(tab->GetTabEnd());
    }
    return stops;
}

std::vector<int> ParagraphStarts(const IPreOutText& text)
{
    return ForParagraphs(text, &IPreOutParagraph::GetFirstLineIndex);
}

TEST(TabFinder, GivesTheLinesOfAColumnOneStopEvenWhereTheGapIsNarrow)
{
    const auto models = FindTabs(
        PageFromText({"Ada Lovelace           London", "Kurt Goedel            Brno", "Sofya Kovalevskaya     Moscow",
                      "Emmy Noether           Erlangen", "Niels Abel             Oslo"}));

    EXPECT_THAT(TabbedLines(models[0]),
                ElementsAre("Ada Lovelace[London", "Kurt Goedel[Brno", "Sofya Kovalevskaya[Moscow",
                            "Emmy Noether[Erlangen", "Niels Abel[Oslo"));
    const std::vector<int> stops = StopsOf(models[0]);
    // The second column starts at character 23. With cells 30 wide from 300 on, the stop has to
    // lie in the last blank cell before it: above 960 and at most 990.
    EXPECT_THAT(stops, Each(AllOf(stops.at(0), Gt(300 + 22 * 30), Le(300 + 23 * 30))));
    EXPECT_THAT(ParagraphStarts(models[0]), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(models[0].GetParagraph(1).Has(ParagraphFlag::AfterTabLine));
    EXPECT_TRUE(models[0].GetHostText().GetChars().starts_with(u"Ada Lovelace\tLondon\n"));
}

TEST(TabFinder, TellsStartCentreAndEndAlignedColumnsApartInBothDirections)
{
    const CTexts lines = {"Bolts     steel             few              12", //
                          "Nuts      aluminium      plentiful        10450", //
                          "Rivets    tin              scant            300", //
                          "Screws    bronze          several             7"};
    const CTextModels models(PageFromText(lines));
    const CTextModels reflected(PageFromText(lines));
    // As one paragraph, these lines would pass for justified prose.
    MakeEachLineAParagraph(models[0]);
    MakeEachLineAParagraph(reflected[0]);
    Reflect(reflected[0]);

    // One call takes both texts, although they run in opposite directions.
    CTabFinder::Find(std::array<IPreOutText*, 2>{&models[0], &reflected[0]});

    ASSERT_THAT(TabbedLines(models[0]), ElementsAre("Bolts[steel|few]12", "Nuts[aluminium|plentiful]10450",
                                                    "Rivets[tin|scant]300", "Screws[bronze|several]7"));
    std::vector<int> stops = StopsOf(models[0]);
    // The second column starts at character 10, and its stop lies half a cell before that, at 9.5
    // * 30 = 285. "few" covers the characters 28 to 31 and "plentiful" 25 to 34, so both have
    // their centre at 29.5 * 30 = 885. The numbers end at 47 * 30 = 1410.
    EXPECT_THAT(std::span(stops).first(3), ElementsAre(About(300 + 285), About(300 + 885), About(300 + 1410)));

    EXPECT_EQ(TabbedLines(reflected[0]), TabbedLines(models[0]));
    for (int& stop : stops) {
        // Mirrors the stop within the text: one that lay 285 from the left edge now lies 285 from
        // the right edge.
        stop = models[0].TextRect().left + models[0].TextRect().right - stop;
    }
    EXPECT_EQ(StopsOf(reflected[0]), stops);
}

// The stray word is 20 characters long and runs across the column start at 11, yet the lines above
// and below it still share one stop.
TEST(TabFinder, KeepsAColumnTogetherAcrossAStrayLine)
{
    const auto models = FindTabs(PageFromText(
        {"Apples     red", "Plums      violet", "Vegetables_and_roots", "Carrots    orange", "Cucumbers  green"}));

    EXPECT_THAT(TabbedLines(models[0]),
                ElementsAre("Apples[red", "Plums[violet", "Vegetables_and_roots", "Carrots[orange", "Cucumbers[green"));
    EXPECT_THAT(StopsOf(models[0]), Each(StopsOf(models[0]).at(0)));
}

TEST(TabFinder, AsksALoneLineForABlankThatIsWideForWhatStandsAroundIt)
{
    // Without other lines to compare with, the width needed depends on the neighbours. After a
    // plain word 6 blanks are too few and 9 are enough; after "Total:" 4 do, while after "Grand
    // total:" 3 do not but 5 do; between two numbers 3 suffice.
    const std::pair<std::string, std::string> cases[] = {
        {"Total      amount due", "Total amount due"},
        {"Total         amount due", "Total[amount due"},
        {"Total:    amount due", "Total:[amount due"},
        {"Grand total:   amount due", "Grand total: amount due"},
        {"Grand total:     amount due", "Grand total:[amount due"},
        {"1200   3400 pounds", "1200[3400 pounds"},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_THAT(TabbedLines(FindTabs(PageFromText({line}))[0]), ElementsAre(expected));
    }

    // Inside a table cell the same 6 blanks that failed above are enough.
    const auto cell = FindTabs(CPageBuilder().Table({300, 300}, {900}, {{"Total      amount due"}}).Build());
    EXPECT_THAT(TabbedLines(cell[0]), ElementsAre("Total[amount due"));
}

TEST(TabFinder, EndsALeaderAtThePageNumberEvenInALoneLine)
{
    const auto models = FindTabs(PageFromText({"Preface\t7"}, {.tabs = {{900, Typeset::TabAlignment::End, '.'}}}));

    EXPECT_THAT(TabbedLines(models[0]), ElementsAre("Preface]7"));
    // The stop is the right edge of the number, 900 from the text's left edge at 300.
    EXPECT_THAT(StopsOf(models[0]), ElementsAre(About(300 + 900)));
}

TEST(TabFinder, LeavesProseAlone)
{
    const CTexts ragged = {"It was the best of plans, and it", "was the worst of plans, for the",
                           "rain came down at noon and did", "not stop until the boats had all", "gone home."};
    EXPECT_THAT(StopsOf(FindTabs(PageFromText(ragged))[0]), IsEmpty());

    // The wide spaces would pass for tabs if the edges were not straight.
    CTexts justified = {"Narrow          columns", "stretch          spaces", "without           mercy", "here."};
    EXPECT_THAT(StopsOf(FindTabs(PageFromText(justified))[0]), IsEmpty());
    // The second line now has 27 characters, which breaks the right edge, and the same blanks
    // count as tabs.
    justified[1] += " out";
    EXPECT_THAT(StopsOf(FindTabs(PageFromText(justified))[0]), Not(IsEmpty()));
}

TEST(TabFinder, DoesNotCutAListItemAfterItsTab)
{
    const CTextModels models(PageFromText({"(a)          The item goes", "on in a second line"}));
    // The probability has to be set before Find, which would otherwise have no sign that the line
    // opens a list item. The tab is still found, but the second line stays in the item's
    // paragraph.
    models[0].GetLine(0).SetListItemProbability(0.6F);

    CTabFinder::Find(models.Texts());

    EXPECT_THAT(StopsOf(models[0]), SizeIs(1));
    EXPECT_THAT(ParagraphStarts(models[0]), ElementsAre(0));
}

TEST(TabFinder, DoesNotCutAfterAnIndentingTabOrInsideAHyphenatedColumn)
{
    // The leading dots become a tab of their own, so the line holds two tabs and still does not
    // end its paragraph.
    const auto indented = FindTabs(PageFromText({"..........Then           more", "of it"}));
    ASSERT_THAT(LinesOf(indented[0]), ElementsAre("\tThen\tmore", "of it"));
    EXPECT_THAT(ParagraphStarts(indented[0]), ElementsAre(0));

    const CTextModels broken(PageFromText({"Bolts          electro-", "Nuts           lytic", "and more"}));
    // The flag marks "electro-" as continued in the next line. The first two lines therefore stay
    // together, and the cut comes only before "and more".
    broken[0].GetLine(0).GetLastWord().SetFlags(WordFlag::EndsWithHyphenMark);
    CTabFinder::Find(broken.Texts());
    EXPECT_THAT(ParagraphStarts(broken[0]), ElementsAre(0, 2));
}

TEST(TabFinder, FollowsAnEndAlignedWordWithAnotherTab)
{
    const auto models = FindTabs(PageFromText({"Preface..........7 and on"}));

    // The single space after the 7 would be no tab by its width; it becomes one because the word
    // before it is aligned at its end. The space in "and on" stays.
    EXPECT_THAT(TabbedLines(models[0]), ElementsAre("Preface]7[and on"));
}

TEST(TabFinder, TrustsANarrowGapOnlyFromThreeLinesOn)
{
    CTexts lines = {"one  London          in May", "two  Rome            now"};
    // The blank of 2 cells stays a space, while the wide one becomes a tab with only two lines as
    // well.
    EXPECT_THAT(LinesOf(FindTabs(PageFromText(lines))[0]), ElementsAre("one London\tin May", "two Rome\tnow"));

    lines.push_back("ten  Paris           soon");
    EXPECT_THAT(LinesOf(FindTabs(PageFromText(lines))[0]),
                ElementsAre("one\tLondon\tin May", "two\tRome\tnow", "ten\tParis\tsoon"));
}

// A recogniser that found dots in a blank gives it as a tab with a leader, however narrow.
TEST(TabFinder, KeepsANarrowTabThatCarriesALeaderEvenInTwoLines)
{
    CTextModels models(PageFromText({"one  London          in May", "two  Rome            now"}));
    IPreOutText& text = models[0];
    for (int index = 0; index < text.GetLineCount(); ++index) {
        // Word 1 is the narrow blank after "one" or "two". It becomes a tab over its own extent,
        // and the leader is what sets these lines apart from the same two in the test before.
        IPreOutWord& blank = text.GetLine(index).GetWord(1);
        const CReadingAxis axis(text.TextRect(), false);
        MakeTabWord(blank, axis, axis.GetExtent(blank.TextRect()), TabAlignment::Start);
        blank.SetLeaderKind(TextLayout::TabLeader::Dots);
    }

    CTabFinder::Find(models.Texts());

    EXPECT_THAT(TabbedLines(text), ElementsAre("one[London[in May", "two[Rome[now"));
}

TEST(TabFinder, GuessesThePitchOfSingleLettersAndSkipsVerticalWriting)
{
    const CTextModels models(
        CPageBuilder()
            .Text({300, 300}, {"a          b"})
            .Text({1800, 300}, {"日本                    語"}, {.language = "ja", .isVerticalWriting = true})
            .Build());

    // The null entry has to be passed over without stopping the search in the texts after it.
    CTabFinder::Find(std::array<IPreOutText*, 3>{nullptr, &models[0], &models[1]});

    EXPECT_THAT(TabbedLines(models[0]), ElementsAre("a[b"));
    EXPECT_THAT(StopsOf(models[1]), IsEmpty());
}

TEST(TabFinder, FindsNothingWhereNoLineHasAnXHeight)
{
    const CTextModels models(PageFromText({"left                    right"}));
    RemoveXHeights(models[0]);

    CTabFinder::Find(models.Texts());

    // The blank is wide, but without any x-height to measure by the finder leaves the line as it
    // was.
    EXPECT_THAT(StopsOf(models[0]), IsEmpty());
}

TEST(TabLeaderCounter, CountsATabInLettersOfItsLineUnlessTheRecognizerHasCountedIt)
{
    const auto models = FindTabs(PageFromText({"wwwwwwwwww            mmmmmmmmmm", "Index    .....    9"}));
    // Inserted after Find, so the finder has no say in it. It is 10 wide, a third of a cell, and
    // still has to count as one letter rather than none.
    IPreOutWord& narrow = models[0].GetLine(0).InsertTab(0, {290, 300, 300, 340}, {});

    CTabLeaderCounter::Count(models.Texts());

    EXPECT_EQ(narrow.GetLeaderCount(), 1);
    // The blank between the w's and the m's spans 12 cells, which gives 12. The second line keeps
    // the 5 dots that were recognised, though its whole gap is wider.
    EXPECT_THAT(WordsOfKind(models[0], WordKind::Tab), ElementsAre(&narrow, Property(&IPreOutWord::GetLeaderCount, 12),
                                                                   Property(&IPreOutWord::GetLeaderCount, 5)));
}

} // namespace
} // namespace Lumora
