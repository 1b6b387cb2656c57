/*
 * Draws forms out of text, rules, pictures and tables, lets the finder turn blanks, rules and
 * check squares into objects inside the lines, and compares the lines with "@" in place of each
 * object. Most tests go through one helper that finds the fields first and converts the check
 * squares after, and then returns the changed texts. Pages that differ in one detail are set side
 * by side, so that a changed count can be put down to that detail.
 */
#include "tabs/fields/EntryFieldsFinder.h"

#include "hostapi/textlayout/RecognizedText.h"
#include "tabs/fields/EntryFieldsWriter.h"
#include "tests/src/tabs/TabsTesting.h"
#include "tests/support/WrittenText.h"

namespace Lumora {
namespace {

using namespace testing;
using DocumentProcessing::SeparatorStyle;
using TextLayout::EntryFieldStyle;
using Typeset::CPageBuilder;
using Typeset::CTexts;
using Typeset::PageFromText;

// The y of a rule on which a line of a block at 300 would stand.
constexpr int Baseline(int line)
{
    return 345 + 60 * line;
}

CPageBuilder Form(const CTexts& lines)
{
    return CPageBuilder().Text({300, 300}, lines);
}

// The finder changes the texts in place, so the models are returned once it has finished. A page
// that cannot be searched fails the test at CanSearch.
CTextModels FindFields(Tsl::CPtr<Host::CPage> page)
{
    CTextModels models(std::move(page));
    CEntryFieldsFinder finder(models.Page(), models.Texts());
    EXPECT_TRUE(finder.CanSearch());
    finder.Find();
    finder.ConvertCheckSquares();
    return models;
}

// The lines with "@" for an object.
std::vector<std::string> Marked(const IPreOutText& text)
{
    std::vector<std::string> lines;
    for (const std::string& line : LinesOf(text)) {
        Tsl::CUnicodeString marked = Tsl::FromUtf8(line);
        marked.ReplaceAll({&ObjectReplacementChar, 1}, u"@");
        lines.push_back(Tsl::ToUtf8(marked));
    }
    return lines;
}

std::vector<std::string> FieldsOf(const CPageBuilder& page)
{
    return Marked(FindFields(page.Build())[0]);
}

// Counts over all texts of the page, and a field of several lines counts once for each part.
int CountObjects(const CPageBuilder& page)
{
    const CTextModels models = FindFields(page.Build());
    std::size_t count = 0;
    for (const IPreOutText* text : models.Texts()) {
        count += WordsOfKind(*text, WordKind::Object).size();
    }
    return static_cast<int>(count);
}

TEST(EntryFields, JudgesABlankByTheWordsAroundIt)
{
    // Three underscores after a word are enough, but four dots are not. Before "agrees" a blank is
    // part of the sentence; before a capital, as in "Heading" or after a full stop, it is not.
    // Dots that lead to a number belong to a table of contents.
    const std::pair<std::string, int> cases[] = {
        {"Name: __________", 1},     {"Name ___", 1},
        {"Name ..........", 1},      {"Wait ....", 0},
        {"__________", 0},           {"________ agrees to pay", 1},
        {"________ Heading", 0},     {"born in ________ near Rome", 1},
        {"It ended. _____ Then", 0}, {"Preface ........ 127", 0},
    };
    for (const auto& [line, fieldCount] : cases) {
        EXPECT_EQ(CountObjects(Form({"Please fill in", line})), fieldCount) << line;
    }
}

TEST(EntryFields, PutsARuleIntoTheLineThatItFollowsOrPrecedes)
{
    const CTextModels models = FindFields(Form({"Date:", "", "Place:", "", "                    signed"})
                                              .Rule({500, Baseline(0)}, {1100, Baseline(0)})
                                              .Rule({476, Baseline(2)}, {900, Baseline(2)})
                                              .Rule({300, Baseline(4)}, {800, Baseline(4)})
                                              .Build());

    // The empty strings leave rows without lines, so the rules at rows 0, 2 and 4 meet the three
    // lines of the text. The first two follow their words, and the third comes before "signed".
    EXPECT_THAT(Marked(models[0]), ElementsAre("Date:\t@", "Place:\t@", "@\tsigned"));
    const CWordObjectInfo& date = models[0].GetLine(0).GetLastWord().GetObjectRecord();
    EXPECT_EQ(date.kind, WordObjectKind::EntryField);
    // The width is that of the rule, 1100 - 500, and the tab in front of the field ends where the
    // rule starts.
    EXPECT_EQ(date.width, 600);
    EXPECT_EQ(models[0].GetLine(0).GetWord(1).GetTabEnd(), 500);
    // The host text has a tab where the line has the object, hence two tabs in a row.
    EXPECT_TRUE(models[0].GetHostText().GetChars().starts_with(u"Date:\t\t\n"));
    // The text and its region both grow to take in the end of the longest rule.
    EXPECT_EQ(models[0].ImageRect().right, 1100);
    EXPECT_EQ(TextOf(models.Page()).GetRegion().GetBoundingRect().right, 1100);
}

TEST(EntryFields, ChainsStackedRulesIntoOneFieldOfSeveralLines)
{
    const CTextModels models = FindFields(Form({"Name: __________", "Address:", "", "", "", "Thank you"})
                                              .Rule({560, Baseline(1)}, {1500, Baseline(1)})
                                              .Rule({300, Baseline(2)}, {1500, Baseline(2)})
                                              .Rule({300, Baseline(3)}, {1500, Baseline(3)})
                                              .Build());

    // Rows 2 and 3 had no text, so a line is made for each of their rules. The blank after "Name:"
    // stays a field of its own, and the three rules from "Address:" on are linked in both
    // directions.
    ASSERT_THAT(Marked(models[0]), ElementsAre("Name:@", "Address:\t@", "@", "@", "Thank you"));
    const auto parts = WordsOfKind(models[0], WordKind::Object);
    EXPECT_FALSE(parts[0]->GetObjectRecord().hasNext);
    EXPECT_EQ(parts[1]->GetObjectRecord().nextPart, parts[2]);
    EXPECT_EQ(parts[2]->GetObjectRecord().nextPart, parts[3]);
    EXPECT_EQ(parts[3]->GetObjectRecord().previousPart, parts[2]);
    EXPECT_FALSE(parts[3]->GetObjectRecord().hasNext);
    EXPECT_EQ(parts[3]->GetObjectRecord().width, 1200);
}

TEST(EntryFields, KeepsThePartsInOrderWhenTheyAreWrittenInFrontOfALineBelow)
{
    const CTextModels models(Form({"Signature"}).Rule({300, 170}, {700, 170}).Rule({300, 290}, {900, 290}).Build());
    const CFormPage page(models.Page(), models.Texts());

    // Both rules lie above the only line, so each part needs a new line in front of it. The right
    // ends 700 and 900 show that the upper rule still comes first.
    CEntryFieldsWriter::WriteField(page, {.separators = {page.Separators()[0], page.Separators()[1]}});

    ASSERT_THAT(Marked(models[0]), ElementsAre("@", "@", "Signature"));
    EXPECT_EQ(models[0].GetLine(0).ImageRect().right, 700);
    EXPECT_EQ(models[0].GetLine(1).ImageRect().right, 900);
}

TEST(EntryFields, GivesARuleOutsideAllTextsToOneThatReachesItWithoutCrossingAnother)
{
    // A line below ranks before one above, but the second block would grow over the third.
    const CTextModels models = FindFields(CPageBuilder()
                                              .Text({1500, 300}, {"A: _____", "B: _____"})
                                              .Text({300, 1700}, {"Below"})
                                              .Text({900, 1600}, {"Between"})
                                              .Rule({1500, 1500}, {2100, 1500})
                                              .Build());

    EXPECT_THAT(Marked(models[0]), ElementsAre("A:@", "B:@"));
    EXPECT_THAT(Marked(models[1]), ElementsAre("Below"));
    // "Between" can stretch from (900, 1600) to the rule at y 1500 without meeting another text.
    EXPECT_THAT(Marked(models[2]), ElementsAre("@", "Between"));
}

TEST(EntryFields, MeasuresThePageByItsLettersAndNotByItsBlanks)
{
    const CTextModels models(PageFromText({"one _____ two _____ ten _____"}));

    // The line has 15 underscores and only 9 letters, so a measure taken over all characters would
    // follow the blanks.
    EXPECT_EQ(CFormPage(models.Page(), models.Texts()).XHeight(), models[0].GetLine(0).GetXHeight());
}

TEST(EntryFields, AcceptsARuleOverItsCaptionOnlyOnAPageThatIsAForm)
{
    const auto withSignature = [](const CTexts& lines) {
        return Form(lines).Text({300, 1010}, {"Signature"}).Rule({300, 1000}, {900, 1000}).Build();
    };

    // The two pages differ only in the second line: two blanks make the page a form, and one is
    // not enough for the rule to be taken.
    EXPECT_THAT(Marked(FindFields(withSignature({"Name: _____", "Town: _____"}))[1]), ElementsAre("@", "Signature"));
    EXPECT_THAT(Marked(FindFields(withSignature({"Name: _____", "Town: Brno"}))[1]), ElementsAre("Signature"));
}

TEST(EntryFields, TakesNoRuleThatServesAnotherPurpose)
{
    const auto form = [] { return Form({"Name: _____", "Town: _____"}); };
    const auto ruled = [&] { return form().Rule({300, 1045}, {900, 1045}); };
    // Two blanks and the rule give 3. This has to hold first, since the counts of 2 below mean
    // something only if the plain rule is taken. It stands at 1045, the baseline of a line set at
    // 1000, which is why the heading there is underlined by it.
    ASSERT_EQ(CountObjects(ruled()), 3);

    EXPECT_EQ(CountObjects(ruled().Text({300, 1000}, {"An underlined heading"})), 2);
    EXPECT_EQ(CountObjects(ruled().Rule({900, 900}, {900, 1045})), 2) << "a corner of a frame";
    EXPECT_EQ(CountObjects(ruled().Rule({300, 1048}, {900, 1048})), 2) << "a double rule";
    EXPECT_EQ(CountObjects(ruled().Picture({300, 900, 900, 1200})), 2);
    EXPECT_EQ(CountObjects(ruled().Table({250, 900}, {900}, {{""}}, {.rowHeight = 300})), 2);
    EXPECT_EQ(CountObjects(form().Rule({300, 1045}, {900, 1045}, 20)), 2) << "a bar";
    EXPECT_EQ(CountObjects(form().Rule({300, 40}, {900, 40})), 2) << "the edge of the paper";
}

TEST(EntryFields, TakesTheStyleFromTheRuleAndAnUnknownOneForSolid)
{
    const std::pair<SeparatorStyle, EntryFieldStyle> cases[] = {{SeparatorStyle::Solid, EntryFieldStyle::Solid},
                                                                {SeparatorStyle::Dotted, EntryFieldStyle::Dotted},
                                                                {SeparatorStyle::Unknown, EntryFieldStyle::Solid}};
    for (const auto& [ruleStyle, fieldStyle] : cases) {
        const auto page = PageFromText({"Date:"});
        // The style is set on the page itself, before the texts are made from it.
        page->AddSeparator({500, Baseline(0)}, {1100, Baseline(0)}, 3).SetStyle(ruleStyle);

        EXPECT_EQ(FindFields(page)[0].GetLine(0).GetLastWord().GetObjectRecord().style, fieldStyle);
    }
}

TEST(EntryFields, WritesNothingIntoContentsOrIntoColumnsWithFewBlanks)
{
    EXPECT_EQ(CountObjects(Form({"Preface ........ p. 17", "Index .......... p. 198"})), 0);

    const auto columns = [](int blankCount) {
        CTexts lines(10, "some running text");
        // Copied before the blanks are written, so that the second column has none.
        const CTexts plain = lines;
        std::fill_n(lines.begin(), blankCount, "Name: __________");
        return Form(lines).Text({1300, 300}, plain);
    };
    // Among the twenty lines of both columns three blanks are too few and all of them are refused,
    // while with a fourth all four are taken.
    EXPECT_EQ(CountObjects(columns(3)), 0);
    EXPECT_EQ(CountObjects(columns(4)), 4);
}

TEST(EntryFields, AreNotSoughtWithoutWordsOrInRightToLeftText)
{
    const CTextModels empty(CPageBuilder().Rule({300, 900}, {900, 900}).Build());
    EXPECT_FALSE(CEntryFieldsFinder(empty.Page(), empty.Texts()).CanSearch());

    const CTextModels reflected(PageFromText({"Name: _____"}));
    // Has to come before the finder is made, which would otherwise get a text that reads from left
    // to right.
    Reflect(reflected[0]);
    EXPECT_FALSE(CEntryFieldsFinder(reflected.Page(), reflected.Texts()).CanSearch());
}

TEST(CheckSquares, AreBoxesOnlyWhereTheyCannotBeBullets)
{
    // A square at the start of each line may be a bullet and stays. A second one within the line
    // rules that out for both, though not for the tiny one at its end. Three blanks on the page
    // also turn a single leading square into a box.
    EXPECT_THAT(FieldsOf(Form({"□ milk", "□ eggs"})), ElementsAre("□ milk", "□ eggs"));
    EXPECT_THAT(FieldsOf(Form({"□ Yes □ No <size=5>□</size>"})), ElementsAre("@ Yes @ No □"));
    EXPECT_THAT(FieldsOf(Form({"A: ____", "B: ____", "C: ____", "□ Agreed"})), Contains("@ Agreed"));
}

} // namespace
} // namespace Lumora
