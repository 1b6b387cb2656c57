#include "tools/train/DocumentJudge.h"

#include "tools/train/Evaluation.h"

#include "tools/typeset/PageBuilder.h"

#include <gmock/gmock.h>

namespace Train {
namespace {

using Host::Json;
using Typeset::CPrintedLine;
using Typeset::Role;

// A document drawn block by block, each block one paragraph of the given role, or the next lines of an earlier one.
class CJudgedDocument {
public:
    struct CBlock {
        Tsl::CPoint corner;
        Typeset::CTexts lines;
        Role role = Role::Body;
        /// The paragraph that the block goes on with, or a new one.
        int continues = Typeset::NoParagraph;
        int level = 0;
        /// Of a footnote: its label, and the paragraph with its anchor.
        std::string label = {};
        int target = Typeset::NoParagraph;
    };

    explicit CJudgedDocument(const std::vector<std::vector<CBlock>>& pages)
    {
        document.source = Source::Simulated;
        for (const std::vector<CBlock>& blocks : pages) {
            Typeset::CPageBuilder builder;
            for (const CBlock& block : blocks) {
                builder.Text(block.corner, block.lines);
            }
            document.truth.pages.push_back({builder.Print()});
            const std::vector<Typeset::CPrintedText*> texts = document.truth.pages.back().print.Texts();
            for (std::size_t index = 0; index < blocks.size(); ++index) {
                const bool isNew = blocks[index].continues == Typeset::NoParagraph;
                const int paragraph =
                    isNew ? static_cast<int>(document.truth.paragraphs.size()) : blocks[index].continues;
                if (isNew) {
                    document.truth.paragraphs.push_back({.role = blocks[index].role,
                                                         .level = blocks[index].level,
                                                         .label = blocks[index].label,
                                                         .target = blocks[index].target});
                }
                for (CPrintedLine& line : texts[index]->lines) {
                    line.paragraph = paragraph;
                    line.indexInParagraph = document.truth.paragraphs[paragraph].lineCount++;
                }
            }
        }
    }

    /// The boxes of a block's lines, as the runner prints them.
    Json LinesOf(int page, int block) const
    {
        Json boxes = Json::array();
        for (const CPrintedLine& line : document.truth.pages[page].print.Texts()[block]->lines) {
            const Tsl::CRect box = line.Box();
            boxes.push_back({box.left, box.top, box.right, box.bottom});
        }
        return boxes;
    }

    CEvaluation Judge(const std::vector<Json>& output, const std::vector<Json>& pagePass = {},
                      const std::vector<Json>& pageAlone = {}) const
    {
        CEvaluation evaluation;
        JudgeDocument(document, output, pagePass, pageAlone, evaluation);
        return evaluation;
    }

    CRecognizedDocument document;
};

CTally TallyOf(const CEvaluation& evaluation, const std::string& name)
{
    const auto found = evaluation.results.find({name, Source::Simulated});
    return found != evaluation.results.end() ? found->second : CTally();
}

CShare ShareOf(const CEvaluation& evaluation, const std::string& name)
{
    const auto found = evaluation.shares.find({name, Source::Simulated});
    return found != evaluation.shares.end() ? found->second : CShare();
}

MATCHER_P3(Counts, hits, falses, misses, "")
{
    return arg.hitCount == hits && arg.falseCount == falses && arg.missedCount == misses;
}

// Page 1 has a running title with its number and a paragraph with an anchor that goes on atop page 2, which has a
// heading and the footnote. The output takes the footnote for body text and gives the heading, the document's only
// kind, the second level.
TEST(DocumentJudge, CountsTheRegionsHeadingsJoinsAndPageNumbersOfTheOutputAgainstTheTruth)
{
    CJudgedDocument drawn({{{{300, 150}, {"Annual report 3"}, Role::Header},
                            {{300, 400}, {"The harbour master keeps<sup>1</sup>", "a record of every vessel"}}},
                           {{{300, 400}, {"that enters the port."}, Role::Body, 1},
                            {{300, 600}, {"2 Tides"}, Role::Heading, Typeset::NoParagraph, 2},
                            {{300, 3000}, {"1 Taken at noon."}, Role::Footnote, Typeset::NoParagraph, 0, "1", 1}}});
    drawn.document.truth.pages[0].number = "3";
    drawn.document.truth.pages[1].number = "4";
    const Json runs = {{{"start", 0}, {"length", 100}, {"size", 12}, {"font", "Courier New"}}};
    const std::vector<Json> output = {
        {{"number", 3},
         {"elements",
          {{{"role", "header"}, {"paragraphs", {{{"id", "1"}, {"lines", drawn.LinesOf(0, 0)}}}}},
           {{"role", "column"},
            {"paragraphs",
             {{{"id", "2"},
               {"text", "The harbour master keeps1 a record of every vessel"},
               {"runs", runs},
               {"marks", {{{"start", 24}, {"length", 1}, {"kind", "footnote_anchor"}}}},
               {"lines", drawn.LinesOf(0, 1)}}}}}}}},
        {{"number", 5},
         {"elements",
          {{{"role", "column"},
            {"paragraphs",
             {{{"id", "3"}, {"continues", true}, {"lines", drawn.LinesOf(1, 0)}},
              {{"id", "4"}, {"heading", 2}, {"lines", drawn.LinesOf(1, 1)}}}}},
           {{"role", "column"}, {"paragraphs", {{{"id", "5"}, {"lines", drawn.LinesOf(1, 2)}}}}}}}}};

    const CEvaluation evaluation = drawn.Judge(output);

    EXPECT_THAT(TallyOf(evaluation, "header lines"), Counts(1, 0, 0));
    EXPECT_THAT(TallyOf(evaluation, "footnote lines"), Counts(0, 0, 1));
    EXPECT_THAT(TallyOf(evaluation, "footnote anchors"), Counts(1, 0, 0));
    EXPECT_THAT(TallyOf(evaluation, "heading lines"), Counts(1, 0, 0));
    EXPECT_THAT(TallyOf(evaluation, "joins across breaks"), Counts(1, 0, 0));
    // Page 2 shows no number; the one told there is not its own.
    EXPECT_THAT(TallyOf(evaluation, "page numbers"), Counts(1, 1, 0));
    EXPECT_EQ(ShareOf(evaluation, "heading levels").rightCount, 0);
    EXPECT_EQ(ShareOf(evaluation, "heading levels").count, 1);
    // The nine words of the paragraph with runs, of the size and pitch that they were set in.
    EXPECT_EQ(ShareOf(evaluation, "word sizes within half a point").rightCount, 9);
    EXPECT_EQ(ShareOf(evaluation, "words fixed pitch right").rightCount, 9);
    EXPECT_THAT(evaluation.mistakes, testing::Contains(testing::HasSubstr("footnote lines: missed")));
}

// Within the document operation's pipeline the page operation writes sizes and weights but no family, so it is judged
// by those alone; run alone it names a family for the class of face that it found, which tells its pitch.
TEST(DocumentJudge, JudgesThePageOperationByWhatItWrites)
{
    CJudgedDocument drawn({{{{300, 400}, {"The harbour master keeps"}}}});
    const auto page = [&](const Json& run) {
        return Json{{"elements",
                     {{{"role", "column"},
                       {"paragraphs",
                        {{{"id", "1"},
                          {"text", "The harbour master keeps"},
                          {"runs", {run}},
                          {"lines", drawn.LinesOf(0, 0)}}}}}}}};
    };
    const Json fixedPitch = {{"start", 0}, {"length", 24}, {"size", 12}, {"font", "Courier New"}};
    const Json noFamily = {{"start", 0}, {"length", 24}, {"size", 11}, {"bold", true}};
    const Json proportional = {{"start", 0}, {"length", 24}, {"size", 12}, {"font", "Arial"}};

    const CEvaluation evaluation = drawn.Judge({page(fixedPitch)}, {page(noFamily)}, {page(proportional)});

    struct CCase {
        const char* name;
        int rightCount;
        int count;
    };
    for (const auto& [name, rightCount, count] :
         {CCase{"words fixed pitch right", 4, 4}, CCase{"word sizes within half a point (page operation)", 0, 4},
          CCase{"words bold right (page operation)", 0, 4}, CCase{"words fixed pitch right (page operation)", 0, 0},
          CCase{"word sizes within half a point (page operation alone)", 4, 4},
          CCase{"words fixed pitch right (page operation alone)", 0, 4}}) {
        EXPECT_EQ(ShareOf(evaluation, name).rightCount, rightCount) << name;
        EXPECT_EQ(ShareOf(evaluation, name).count, count) << name;
    }
    EXPECT_EQ(
        std::ranges::count_if(evaluation.shares,
                              [](const auto& share) { return share.first.first.find("family") != std::string::npos; }),
        1)
        << "only the document operation names the families";
    EXPECT_THAT(evaluation.mistakes, testing::Contains(testing::HasSubstr("(bold for regular)")));
}

// Footnote 8 goes on from a page before the document, so its anchor is not on these pages; footnote 9 is anchored in
// the paragraph. The output anchors both in the paragraph: the anchor that it gives 8 is not judged, 9's is right,
// and an anchor of a footnote that the output does not label is false.
TEST(DocumentJudge, JudgesNoAnchorOfAFootnoteWhoseOwnAnchorIsOutsideTheDocument)
{
    CJudgedDocument drawn({{{{300, 400}, {"The harbour master keeps<sup>9</sup>"}},
                            {{300, 3000}, {"8 Taken at noon."}, Role::Footnote, Typeset::NoParagraph, 0, "8"},
                            {{300, 3100}, {"9 Since 1902."}, Role::Footnote, Typeset::NoParagraph, 0, "9", 0}}});
    const auto label = [](const char* name) {
        return Json{{{"start", 0}, {"length", 1}, {"kind", "footnote_label"}, {"name", name}}};
    };
    const auto anchor = [](int start, const char* name) {
        return Json{{"start", start}, {"length", 1}, {"kind", "footnote_anchor"}, {"name", name}};
    };
    const std::vector<Json> output = {
        {{"elements",
          {{{"role", "column"},
            {"paragraphs",
             {{{"id", "1"},
               {"text", "The harbour master keeps8 9 7"},
               {"marks", {anchor(24, "{8}"), anchor(26, "{9}"), anchor(28, "{7}")}},
               {"lines", drawn.LinesOf(0, 0)}}}}},
           {{"role", "footnote"},
            {"paragraphs",
             {{{"id", "2"}, {"marks", label("{8}")}, {"lines", drawn.LinesOf(0, 1)}},
              {{"id", "3"}, {"marks", label("{9}")}, {"lines", drawn.LinesOf(0, 2)}}}}}}}}};

    EXPECT_THAT(TallyOf(drawn.Judge(output), "footnote anchors"), Counts(1, 1, 0));
}

// The output gives the value of a page numbered in roman figures: 2 is right for page ii, 7 wrong for page iii.
TEST(DocumentJudge, TakesTheValueOfARomanPageNumber)
{
    CJudgedDocument drawn({{{{300, 400}, {"The harbour master keeps"}}}, {{{300, 400}, {"a record of every vessel"}}}});
    drawn.document.truth.pages[0].number = "ii";
    drawn.document.truth.pages[1].number = "iii";
    const std::vector<Json> output = {{{"number", 2}, {"elements", Json::array()}},
                                      {{"number", 7}, {"elements", Json::array()}}};

    EXPECT_THAT(TallyOf(drawn.Judge(output), "page numbers"), Counts(0, 1, 0));
}

// A footer that shows a Roman number makes it one to find: "iii" is missed where the output tells no number, and
// "iv" is found as 4. The word "Index" holds no numeral. The footer "v" never reached the output, as a recogniser
// that reads a part of the page alone leaves it, so its number is not asked for.
TEST(DocumentJudge, CountsTheRomanNumberThatAFooterOfTheOutputShows)
{
    CJudgedDocument drawn({{{{300, 400}, {"The harbour master keeps"}}, {{300, 3000}, {"Index iii"}, Role::Footer}},
                           {{{300, 400}, {"a record of every vessel"}}, {{300, 3000}, {"iv"}, Role::Footer}},
                           {{{300, 400}, {"that enters the port."}}, {{300, 3000}, {"v"}, Role::Footer}}});
    drawn.document.truth.pages[0].number = "iii";
    drawn.document.truth.pages[1].number = "iv";
    drawn.document.truth.pages[2].number = "v";
    const auto footer = [&drawn](int page) {
        return Json{
            {{"role", "footer"}, {"paragraphs", {{{"id", std::to_string(page)}, {"lines", drawn.LinesOf(page, 1)}}}}}};
    };
    const std::vector<Json> output = {
        {{"elements", footer(0)}}, {{"number", 4}, {"elements", footer(1)}}, {{"elements", Json::array()}}};

    EXPECT_THAT(TallyOf(drawn.Judge(output), "page numbers"), Counts(1, 0, 1));
}

// A continuation that nothing before it in the output could have begun is no join.
TEST(DocumentJudge, CountsAJoinOfAParagraphWhoseStartWasNotReadAsFalse)
{
    CJudgedDocument drawn(
        {{{{300, 400}, {"The harbour master keeps"}}}, {{{300, 400}, {"a record of every vessel"}, Role::Body, 0}}});
    const std::vector<Json> output = {
        {{"elements", Json::array()}},
        {{"elements",
          {{{"role", "column"},
            {"paragraphs", {{{"id", "1"}, {"continues", true}, {"lines", drawn.LinesOf(1, 0)}}}}}}}}};

    EXPECT_THAT(TallyOf(drawn.Judge(output), "joins across breaks"), Counts(0, 1, 0));
}

// The recogniser cut the first page's block in two, so the output's second column begins inside the paragraph; only
// the second page begins a block of the print inside it.
TEST(DocumentJudge, CountsTheJoinsAcrossTheRecognisersCutsApartFromThoseAcrossBreaksOfThePrint)
{
    CJudgedDocument drawn({{{{300, 400}, {"The harbour master keeps", "a record of every vessel"}}},
                           {{{300, 400}, {"that enters the port."}, Role::Body, 0}}});
    const Json firstPage = drawn.LinesOf(0, 0);
    const auto column = [](const char* id, const Json& line) {
        return Json{{"role", "column"}, {"paragraphs", {{{"id", id}, {"lines", Json::array({line})}}}}};
    };
    const std::vector<Json> output = {{{"elements", {column("1", firstPage[0]), column("2", firstPage[1])}}},
                                      {{"elements", {column("3", drawn.LinesOf(1, 0)[0])}}}};

    const CEvaluation evaluation = drawn.Judge(output);

    EXPECT_THAT(TallyOf(evaluation, "joins across breaks"), Counts(0, 0, 1));
    EXPECT_THAT(TallyOf(evaluation, "joins across the recogniser's cuts"), Counts(0, 0, 1));
}

// One line looks the same whether it is written justified or not, so only its side is judged; two lines show it.
TEST(DocumentJudge, JudgesTheJustificationOfAParagraphOnlyWhereItHasLinesToStretch)
{
    struct CCase {
        std::vector<std::string> lines;
        Typeset::Alignment set;
        const char* side;
        bool isJustified;
        bool isRight;
    };
    using enum Typeset::Alignment;
    const std::vector<CCase> cases = {
        {{"The harbour master keeps"}, Start, "left", true, true},
        {{"The harbour master keeps"}, Justified, "left", false, true},
        {{"The harbour master keeps"}, Start, "center", false, false},
        {{"The harbour master keeps", "a record of every vessel"}, Start, "left", true, false},
        {{"The harbour master keeps", "a record of every vessel"}, Justified, "left", false, false},
        {{"The harbour master keeps", "a record of every vessel"}, Justified, "left", true, true},
    };
    for (const CCase& test : cases) {
        CJudgedDocument drawn({{{{300, 400}, test.lines}}});
        drawn.document.truth.paragraphs[0].format.alignment = test.set;
        const Json page = {{"elements",
                            {{{"role", "column"},
                              {"paragraphs",
                               {{{"id", "1"},
                                 {"alignment", test.side},
                                 {"justified", test.isJustified},
                                 {"lines", drawn.LinesOf(0, 0)}}}}}}}};
        CEvaluation evaluation;

        JudgeLayout(drawn.document, 0, page, evaluation);

        EXPECT_EQ(TallyOf(evaluation, "paragraph alignment and justification").hitCount, test.isRight ? 1 : 0)
            << test.lines.size() << " lines written " << test.side << (test.isJustified ? " justified" : "");
    }
}

// The item's pen starts at the margin, and a tab stop 80 px in sets its bullet flush against it; the line starts where
// the bullet's ink does.
TEST(DocumentJudge, TakesTheFirstLineOfAnItemWhoseMarkerStandsAgainstATabStopFromWhereTheMarkerStarts)
{
    CJudgedDocument drawn({{{{300, 400}, {"\u2022 The harbour master keeps"}, Role::ListItem}}});
    Typeset::CParagraphFormat& format = drawn.document.truth.paragraphs[0].format;
    format.startIndent = 100;
    format.firstLineIndent = -100;
    format.tabs = {{.position = 80, .alignment = Typeset::TabAlignment::End}, {.position = 100}};
    const double bulletWidth = drawn.document.truth.pages[0].print.Texts()[0]->lines[0].words[0].Box().Width();
    // In points, at the 300 pixels an inch of the drawing.
    const double markerStart = (80 - bulletWidth) * 72 / 300;
    for (const auto& [firstLineIndent, isRight] : {std::pair(markerStart, true), std::pair(0.0, false)}) {
        const Json page = {
            {"elements",
             {{{"role", "column"},
               {"paragraphs",
                {{{"id", "1"}, {"first_line_indent", firstLineIndent}, {"lines", drawn.LinesOf(0, 0)}}}}}}}};
        CEvaluation evaluation;

        JudgeLayout(drawn.document, 0, page, evaluation);

        EXPECT_EQ(TallyOf(evaluation, "paragraph indents within 150 units").hitCount, isRight ? 1 : 0)
            << "a first line written " << firstLineIndent << " pt in";
    }
}

// Five items of a list: the output nests the first one level too shallow, offers the second to no list, leaves the
// third out, takes the fourth for a footnote and runs the fifth on from a paragraph of body text. Each miss says which
// step lost the line.
TEST(DocumentJudge, TellsWhyEachLineOfAListItemStandsInNoList)
{
    const auto item = [](int top, const char* text, int level) {
        return CJudgedDocument::CBlock{{400, top}, {text}, Role::ListItem, Typeset::NoParagraph, level};
    };
    CJudgedDocument drawn({{item(400, "1. Sow the seeds", 2),
                            item(500, "2. Water them", 1),
                            item(600, "3. Wait", 1),
                            {{300, 700}, {"The harvest is in."}},
                            item(800, "4. Rest", 1),
                            item(3000, "5. Reap", 1)}});
    const auto paragraph = [&](int block, double probability) {
        return Json{
            {"id", std::to_string(block)}, {"list_probability", probability}, {"lines", drawn.LinesOf(0, block)}};
    };
    Json first = paragraph(0, 0.99);
    first["list"] = {{"level", 1}, {"label", "1."}};
    Json merged = paragraph(3, 0);
    merged["lines"].push_back(drawn.LinesOf(0, 4).at(0));
    const std::vector<Json> output = {
        {{"elements",
          {{{"role", "column"}, {"paragraphs", {first, paragraph(1, 0.05), paragraph(2, 0.9), merged}}},
           {{"role", "footnote"}, {"paragraphs", {paragraph(5, 0.99)}}}}}}};

    const CEvaluation evaluation = drawn.Judge(output);

    EXPECT_THAT(TallyOf(evaluation, "list-item lines"), Counts(1, 0, 4));
    EXPECT_THAT(
        evaluation.mistakes,
        testing::IsSupersetOf({testing::HasSubstr("list levels: wrong: simulated 0/1 (1 for 2) 1. Sow"),
                               testing::HasSubstr("(list probability 0.05, never offered) 2. Water"),
                               testing::HasSubstr("(list probability 0.9, left out by the list search) 3. Wait"),
                               testing::HasSubstr("(in a paragraph that is no item) 4. Rest"),
                               testing::HasSubstr("(taken for footnote) 5. Reap")}));
}

// A list of one item is never kept: an item alone in its tree of lists on the pages is not asked for, and a list given
// to it is a false one; but the only item of a nested list is asked for, as its tree holds the item above it too.
TEST(DocumentJudge, AsksForNoListOfAnItemAloneInItsTreeOfLists)
{
    const auto item = [](int top, const char* text, int level, int target) {
        return CJudgedDocument::CBlock{
            .corner = {400, top}, .lines = {text}, .role = Role::ListItem, .level = level, .target = target};
    };
    CJudgedDocument drawn({{{{300, 300}, {"The harvest is in."}},
                            item(400, "a) Rest", 1, 1),
                            {{300, 500}, {"Next year:"}},
                            item(600, "1. Sow", 1, 3),
                            item(700, "a) the seeds", 2, 4)}});
    Json paragraphs = Json::array();
    for (int block = 0; block < 5; ++block) {
        paragraphs.push_back({{"id", std::to_string(block)}, {"lines", drawn.LinesOf(0, block)}});
    }
    const std::vector<Json> output = {{{"elements", {{{"role", "column"}, {"paragraphs", paragraphs}}}}}};

    const CEvaluation evaluation = drawn.Judge(output);

    EXPECT_THAT(TallyOf(evaluation, "list-item lines"), Counts(0, 0, 2));
    EXPECT_THAT(evaluation.mistakes, testing::Contains(testing::HasSubstr("a) the seeds")));
    EXPECT_THAT(evaluation.mistakes, testing::Not(testing::Contains(testing::HasSubstr("a) Rest"))));

    paragraphs[1]["list"] = {{"level", 1}, {"label", "a)"}};
    const std::vector<Json> listed = {{{"elements", {{{"role", "column"}, {"paragraphs", paragraphs}}}}}};
    const CEvaluation given = drawn.Judge(listed);
    EXPECT_THAT(TallyOf(given, "list-item lines"), Counts(0, 1, 2));
    EXPECT_THAT(given.mistakes, testing::Contains(testing::AllOf(testing::HasSubstr("list-item lines: false"),
                                                                 testing::HasSubstr("a) Rest"))));
}

// An item that runs over the page break is one paragraph: the output's list is on its first part, and the part that
// the output joins to it across the break is in the list too, while a part left apart from it is not.
TEST(DocumentJudge, CountsThePartOfAnItemJoinedToItAcrossAPageBreakAsInItsList)
{
    const auto item = [](const char* text) {
        return CJudgedDocument::CBlock{.corner = {400, 2900}, .lines = {text}, .role = Role::ListItem, .level = 1};
    };
    CJudgedDocument drawn(
        {{{{400, 2800}, {"1. Sow the seeds"}, Role::ListItem, Typeset::NoParagraph, 1}, item("2. Water them, and")},
         {{{400, 400}, {"then wait a week."}, Role::ListItem, 1, 1}}});
    const auto output = [&](bool joined) {
        Json first = {{"id", "1"}, {"list", {{"level", 1}}}, {"lines", drawn.LinesOf(0, 0)}};
        Json second = {{"id", "2"}, {"list", {{"level", 1}}}, {"lines", drawn.LinesOf(0, 1)}};
        Json rest = {{"id", "3"}, {"continues", joined}, {"lines", drawn.LinesOf(1, 0)}};
        return std::vector<Json>{{{"elements", {{{"role", "column"}, {"paragraphs", {first, second}}}}}},
                                 {{"elements", {{{"role", "column"}, {"paragraphs", {rest}}}}}}};
    };

    EXPECT_THAT(TallyOf(drawn.Judge(output(true)), "list-item lines"), Counts(3, 0, 0));
    EXPECT_THAT(TallyOf(drawn.Judge(output(false)), "list-item lines"), Counts(2, 0, 1));
}

// The recogniser lost the marker of the item that holds a nested list, so the output could only give the nested items
// the level of that item: they count among the list levels, but not among those less the items below a lost marker;
// and the item itself is not asked of the list-item lines less those of items whose marker was lost.
TEST(DocumentJudge, TellsTheListsOfItemsWhoseMarkerWasLostApart)
{
    const auto item = [](int top, const char* text, int level, const char* label, int target) {
        return CJudgedDocument::CBlock{.corner = {400, top},
                                       .lines = {text},
                                       .role = Role::ListItem,
                                       .level = level,
                                       .label = label,
                                       .target = target};
    };
    CJudgedDocument drawn({{item(400, "1. Sow the seeds", 1, "1.", 0), item(500, "a) in rows", 2, "a)", 1),
                            item(600, "b) in pots", 2, "b)", 1), item(700, "2. Water them", 1, "2.", 0)}});
    const Tsl::CRect text = drawn.document.truth.pages[0].print.Texts()[0]->lines[0].words[1].Box();
    const Tsl::CRect line = drawn.document.truth.pages[0].print.Texts()[0]->lines[0].Box();
    Json paragraphs = {{{"id", "0"}, {"lines", {{text.left, line.top, line.right, line.bottom}}}}};
    for (int block = 1; block < 4; ++block) {
        paragraphs.push_back(
            {{"id", std::to_string(block)}, {"list", {{"level", 1}}}, {"lines", drawn.LinesOf(0, block)}});
    }
    const std::vector<Json> output = {{{"elements", {{{"role", "column"}, {"paragraphs", paragraphs}}}}}};

    const CEvaluation evaluation = drawn.Judge(output);

    const CShare all = ShareOf(evaluation, "list levels");
    const CShare apart = ShareOf(evaluation, "list levels, less those below an item whose marker was lost");
    EXPECT_EQ(std::pair(all.rightCount, all.count), std::pair(1, 3));
    EXPECT_EQ(std::pair(apart.rightCount, apart.count), std::pair(1, 1));
    EXPECT_THAT(TallyOf(evaluation, "list-item lines"), Counts(3, 0, 1));
    EXPECT_THAT(TallyOf(evaluation, "list-item lines, less those of items whose marker was lost"), Counts(3, 0, 0));
}

// Two columns of two lines each, read down each column or across them.
TEST(DocumentJudge, JudgesTheReadingOrderOfBodyLinesByTheColumnsOfThePage)
{
    CJudgedDocument drawn(
        {{{{300, 400}, {"Tides rise", "twice a day"}}, {{1300, 400}, {"and the book", "keeps them"}}}});
    const auto outputIn = [&](std::initializer_list<std::pair<int, int>> order) {
        Json paragraphs = Json::array();
        for (const auto& [block, line] : order) {
            paragraphs.push_back(
                {{"id", std::to_string(paragraphs.size())}, {"lines", {drawn.LinesOf(0, block)[line]}}});
        }
        return std::vector<Json>{{{"elements", {{{"role", "column"}, {"paragraphs", paragraphs}}}}}};
    };
    const struct {
        std::vector<Json> output;
        int rightCount;
        int wholePages;
    } cases[] = {{outputIn({{0, 0}, {0, 1}, {1, 0}, {1, 1}}), 3, 1},
                 {outputIn({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), 0, 0}};
    for (const auto& [output, rightCount, wholePages] : cases) {
        const CEvaluation evaluation = drawn.Judge(output);
        EXPECT_EQ(ShareOf(evaluation, "reading order of body lines, 2 columns").rightCount, rightCount);
        EXPECT_EQ(ShareOf(evaluation, "reading order of body lines, 2 columns").count, 3);
        EXPECT_EQ(ShareOf(evaluation, "pages in reading order, 2 columns").rightCount, wholePages);
    }
}

// Three paragraphs of one look, one line each, with spaces of 6 and 12 points above the last two. The output gives
// the first space right and the second 2 points short, and three styles where one is true.
TEST(DocumentJudge, JudgesTheSpacesBetweenParagraphsAndHowManyStylesTheyHave)
{
    CJudgedDocument drawn(
        {{{{300, 400}, {"The harbour master"}}, {{300, 485}, {"keeps a record"}}, {{300, 595}, {"of every vessel"}}}});
    const std::vector<Typeset::CPrintedText*> texts = drawn.document.truth.pages[0].print.Texts();
    texts[1]->lines[0].spaceAbove = 25;
    texts[2]->lines[0].spaceAbove = 50;
    const auto paragraph = [&](int block, double spaceAfter) {
        return Json{{"id", std::to_string(block)},
                    {"style", block + 1},
                    {"space_after", spaceAfter},
                    {"lines", drawn.LinesOf(0, block)}};
    };
    const std::vector<Json> output = {
        {{"elements", {{{"role", "column"}, {"paragraphs", {paragraph(0, 6), paragraph(1, 10), paragraph(2, 0)}}}}}}};

    const CEvaluation evaluation = drawn.Judge(output);

    EXPECT_EQ(ShareOf(evaluation, "spaces between paragraphs within 100 units").rightCount, 1);
    EXPECT_EQ(ShareOf(evaluation, "spaces between paragraphs within 100 units").count, 2);
    EXPECT_EQ(ShareOf(evaluation, "documents with at most twice their true paragraph styles").rightCount, 0);
    const CComparedCounts& styles = evaluation.counts.at({"paragraph styles against true styles", Source::Simulated});
    EXPECT_EQ(styles.foundCount, 3);
    EXPECT_EQ(styles.trueCount, 1);
}

// Two entries on the contents page; the recogniser lost the second one's heading, which cannot be linked to.
TEST(DocumentJudge, CountsNoContentsLinkToAHeadingThatTheOutputLacks)
{
    CJudgedDocument drawn({{{{300, 300}, {"Tides 2"}, Role::ContentsEntry, Typeset::NoParagraph, 1, "", 2},
                            {{300, 400}, {"Winds 2"}, Role::ContentsEntry, Typeset::NoParagraph, 1, "", 3}},
                           {{{300, 300}, {"Tides"}, Role::Heading, Typeset::NoParagraph, 1},
                            {{300, 800}, {"Winds"}, Role::Heading, Typeset::NoParagraph, 1}}});
    const std::vector<Json> output = {
        {{"elements",
          {{{"role", "column"},
            {"paragraphs",
             {{{"id", "1"}, {"toc", {{"target", "3"}}}, {"lines", drawn.LinesOf(0, 0)}},
              {{"id", "2"}, {"lines", drawn.LinesOf(0, 1)}}}}}}}},
        {{"elements",
          {{{"role", "column"}, {"paragraphs", {{{"id", "3"}, {"heading", 1}, {"lines", drawn.LinesOf(1, 0)}}}}}}}}};

    EXPECT_THAT(TallyOf(drawn.Judge(output), "contents links"), Counts(1, 0, 0));
}

// A heading's level is the rank of its kind among the document's: a title taken for a heading of a kind of its own
// puts the chapters second, and an excerpt that begins inside a chapter has its sections first.
TEST(DocumentJudge, JudgesTheLevelsOfHeadingsAsTheRanksOfTheDocumentsKinds)
{
    const std::vector<CJudgedDocument::CBlock> book = {
        {{300, 300}, {"Harbour Records"}, Role::Title},
        {{300, 500}, {"1 Tides"}, Role::Heading, Typeset::NoParagraph, 1},
        {{300, 700}, {"1.1 Neap tides"}, Role::Heading, Typeset::NoParagraph, 2}};
    const std::vector<CJudgedDocument::CBlock> excerpt = {
        {{300, 500}, {"4.2 Neap tides"}, Role::Heading, Typeset::NoParagraph, 2},
        {{300, 700}, {"4.2.1 At the quay"}, Role::Heading, Typeset::NoParagraph, 3}};
    // The levels that the output gives the blocks, 0 for none, and how many of the true headings are right.
    const std::tuple<const std::vector<CJudgedDocument::CBlock>*, std::vector<int>, int> cases[] = {
        {&book, {1, 2, 3}, 2}, {&book, {1, 1, 2}, 2}, {&book, {0, 1, 2}, 2}, {&book, {1, 2, 2}, 1},
        {&book, {0, 2, 3}, 0}, {&excerpt, {1, 2}, 2}, {&excerpt, {2, 3}, 0},
    };
    for (const auto& [blocks, levels, rightCount] : cases) {
        const CJudgedDocument drawn({*blocks});
        Json paragraphs = Json::array();
        for (int block = 0; block < std::ssize(levels); ++block) {
            paragraphs.push_back({{"id", std::to_string(block)}, {"lines", drawn.LinesOf(0, block)}});
            if (levels[block] > 0) {
                paragraphs.back()["heading"] = levels[block];
            }
        }
        const CEvaluation evaluation =
            drawn.Judge({{{"elements", {{{"role", "column"}, {"paragraphs", paragraphs}}}}}});
        EXPECT_EQ(ShareOf(evaluation, "heading levels").rightCount, rightCount) << testing::PrintToString(levels);
    }
}

} // namespace
} // namespace Train
