/*
 * Drives the whole program through Run, with string streams in place of standard output and error,
 * and checks the status, the JSON and the messages. Most pages are written as hOCR into a
 * temporary folder, with word boxes worked out from letter counts and a letter height. Runs that
 * could exhaust memory or time go through RunWithinLimits into a child process. Settings belong to
 * the process and not to one run, so tests that load a settings file reset them afterwards.
 */
#include "tools/lumora/Runner.h"

#include "tools/lumora/CommandLine.h"

#include "host/json/Json.h"
#include "tessil/SettingsStore.h"
#include "tests/support/HocrText.h"
#include "tests/support/ResourceLimits.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <sched.h>

namespace Runner {
namespace {

using namespace testing;
using namespace TestSupport;
using Host::Json;

// FieldsAre matches these fields by position, as status, output and errors, so a field added or
// moved here changes the meaning of the matchers in the tests below.
struct COutcome {
    ExitStatus status = ExitStatus::Done;
    std::string output;
    std::string errors;
};

COutcome RunWith(const std::vector<std::string>& arguments, bool isTerminal = false)
{
    // The two streams are kept apart so that a test can demand an empty output from a failed run
    // and empty errors from a sound one.
    std::ostringstream output;
    std::ostringstream errors;
    const ExitStatus status = Run(arguments, {output, errors, isTerminal});
    return {status, output.str(), errors.str()};
}

/// Holds a blank image for the pages that the tests write in it, without which each page would be warned of.
class CPageFolder : public CTemporaryFolder {
public:
    static constexpr const char* ImageName = "blank.pgm";

    // A binary PGM of 1000 by 800 white pixels, one byte each. The size must stay that of the bbox
    // in OneWordPage, because an image of another size is refused, as small.pgm is in a test
    // below.
    CPageFolder() { Write(ImageName, "P5 1000 800 255\n" + std::string(1000 * 800, '\xFF')); }
};

// The image name is relative to the page's file. Tests that write this page into a plain
// CTemporaryFolder therefore look at the output alone and not at the errors.
std::string OneWordPage(const std::string& word, const std::string& image = CPageFolder::ImageName)
{
    return HocrPage(HocrWordLine(word), "image \"" + image + "\"; bbox 0 0 1000 800");
}

auto IsFailureWithOneLine(const std::string& file, const std::string& reason)
{
    // MatchesRegex has to cover the whole text and the bracket excludes line ends, so a second
    // line of errors fails the match. The output must be empty too.
    return FieldsAre(ExitStatus::Failed, "",
                     AllOf(MatchesRegex("lumora: [^\n]*\n"), HasSubstr(file), HasSubstr(reason)));
}

// Gathers the texts in the order of pages, elements and paragraphs. A page without elements adds
// nothing, so an index in the result does not tell the page.
std::vector<std::string> Texts(const std::string& output)
{
    const Json document = Json::parse(output);
    std::vector<std::string> texts;
    for (const Json& page : document["pages"]) {
        for (const Json& element : page["elements"]) {
            for (const Json& paragraph : element["paragraphs"]) {
                texts.push_back(paragraph["text"]);
            }
        }
    }
    return texts;
}

TEST(Runner, AnalysesTheExampleAlikeOnAnyNumberOfThreads)
{
    const std::string first = "examples/beekeeping/page-1.hocr";
    const std::string second = "examples/beekeeping/page-2.hocr";
    // Two files given twice make four pages, enough to occupy the four jobs of the second run. The
    // output of this run with one job is the reference.
    const COutcome alone = RunWith({"--jobs", "1", first, second, first, second});
    ASSERT_EQ(alone.errors, "");
    EXPECT_THAT(Texts(alone.output), IsSupersetOf({"A Year with the Bees", "3. Autumn and winter"}));

    const CTemporaryFolder folder;
    // The file starts with other content, so the comparison also shows that the result replaces it
    // whole. With -o, standard output stays empty.
    const std::string output = folder.Write("out.json", "earlier result");
    EXPECT_THAT(RunWith({first, second, first, second, "--jobs", "4", "-o", output}),
                FieldsAre(ExitStatus::Done, "", ""));
    EXPECT_EQ(folder.Read("out.json"), alone.output);
}

TEST(Runner, KeepsThePagesOfAllFilesInOrderWithEveryCharacter)
{
    const CTemporaryFolder folder;
    // The first file ends in an empty page, which Texts passes over, so its place as the second of
    // three pages is checked on the JSON below. The letters 𝒳 and 𠮷 take four bytes each in UTF-8.
    const std::string two = folder.Write("two.hocr", HocrDocument(OneWordPage("a𝒳b") + HocrPage("")));
    const std::string one = folder.Write("one.hocr", HocrDocument(OneWordPage("𠮷田")));
    const std::string output = RunWith({two, one}).output;
    EXPECT_THAT(Texts(output), ElementsAre("a𝒳b", "𠮷田"));
    EXPECT_EQ(Json::parse(output)["pages"][1]["elements"], Json::array());
}

TEST(Runner, TakesParametersFromTheSettingsFile)
{
    const CTemporaryFolder folder;
    const std::string page = folder.Write("page.hocr", HocrDocument(OneWordPage("word")));
    const std::string settings = folder.Write("lumora.ini", "[Lumora\\LumoraParams_Final]\n"
                                                            "ReplaceLumoraParams = True\n"
                                                            "FontDetectionMode = None\n");
    // Without font detection the letters get no font at all.
    EXPECT_THAT(RunWith({page}).output, HasSubstr("\"font\""));
    EXPECT_THAT(RunWith({page, "--settings", settings}).output, Not(HasSubstr("\"font\"")));
    // Without the reset, later tests in this process would also run without font detection.
    Tsl::ResetSettings();
}

// Gives the bare numbers in the order of an hOCR box. HocrWord and HocrLine take them as they are,
// while properties such as x_bboxes need their name put in front by the caller.
std::string BoxOf(int left, int top, int right, int bottom)
{
    return std::to_string(left) + ' ' + std::to_string(top) + ' ' + std::to_string(right) + ' ' +
           std::to_string(bottom);
}

// A line of words, set from the left in letters of one height whose width is half of it.
std::string SetLine(const std::string& text, int left, int top, int height, const std::string& tail = "")
{
    std::string words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        // At height 40 a letter is 20 wide, so "Harbour" set at 400 ends at 400 + 7 * 40 / 2 = 540
        // and the next word starts at 560. The size counts bytes, so the widths hold for ASCII
        // text only.
        const int right = left + static_cast<int>(word.size()) * height / 2;
        words += HocrWord(BoxOf(left, top, right, top + height), word);
        left = right + height / 2;
    }
    // The box of the line spans 0 to 2200 whatever its words cover, so that words in the tail,
    // such as a page number ending at 2190, still lie inside it.
    return HocrLine(BoxOf(0, top, 2200, top + height), words + tail);
}

TEST(Runner, NamesTheHeadingThatEachContentsEntryLinksTo)
{
    const std::vector<std::string> titles = {"Harbour master", "Open sea ahead", "Town and its walls", "Market square"};
    constexpr int BodyHeight = 40;
    std::string contents;
    std::string chapters;
    for (int i = 0; i < 4; ++i) {
        const int top = 600 + i * 60;
        // The contents are page 1, so the chapter with index i stands on page i + 2: "Open sea
        // ahead", at index 1, is listed with 3.
        const std::string number = std::to_string(i + 2);
        // Dots along the baseline up to the page number at the right.
        const std::string leader = HocrWord(BoxOf(900, top + 30, 2140, top + 36), std::string(40, '.')) +
                                   HocrWord(BoxOf(2170, top, 2190, top + BodyHeight), number);
        contents += SetLine(titles[i], 400, top, BodyHeight, leader);
        // The title is set at height 80 against 40 for the text, with a wide gap below it. The
        // three lines of text are close enough to be expected as one paragraph.
        chapters += HocrPage(SetLine(titles[i], 400, 400, 2 * BodyHeight) +
                                 SetLine("The harbour master keeps a record of every", 400, 700, BodyHeight) +
                                 SetLine("vessel that enters the port and of the cargo", 400, 760, BodyHeight) +
                                 SetLine("that it brings in, with the names of the crew", 400, 820, BodyHeight),
                             "bbox 0 0 2480 3508");
    }
    const CTemporaryFolder folder;
    const std::string book =
        folder.Write("book.hocr", HocrDocument(HocrPage(contents, "bbox 0 0 2480 3508") + chapters));
    // Without fonts named by the page operation, every letter would come to the document at one size.
    const std::string settings = folder.Write("lumora.ini", "[Lumora\\LumoraParams_Final]\n"
                                                            "ReplaceLumoraParams = True\n"
                                                            "FontDetectionMode = Fast\n");
    const std::string output = RunWith({book, "--settings", settings}).output;
    // The links to the targets are numbered, not named by the library's random identifiers.
    EXPECT_EQ(RunWith({book, "--settings", settings}).output, output);
    const Json document = Json::parse(output);
    // The reset comes before the first ASSERT, since a failing ASSERT leaves the test at once and
    // would pass the settings on to the tests that follow.
    Tsl::ResetSettings();
    ASSERT_EQ(document["pages"].size(), 5U);
    const Json& entries = document["pages"][0]["elements"][0]["paragraphs"];
    ASSERT_EQ(entries.size(), 4U);
    // Page 0 holds the contents, so entry i belongs to page i + 1. That page must have two
    // paragraphs, the title and the text, and only the title may be a heading.
    for (int i = 0; i < 4; ++i) {
        const Json& chapter = document["pages"][i + 1]["elements"][0]["paragraphs"];
        ASSERT_EQ(chapter.size(), 2U);
        EXPECT_EQ(chapter[0]["text"], titles[i]);
        EXPECT_EQ(chapter[0]["heading"], 1);
        EXPECT_FALSE(chapter[1].contains("heading"));
        // The link is compared by the id of the title's paragraph, so an entry that leads to a
        // wrong chapter fails even though its own text is right.
        EXPECT_EQ(entries[i].value("toc", Json())["target"], chapter[0]["id"]) << entries[i]["text"];
    }
}

// A word in letters of one height, and after its last letter a raised mark of half that height.
std::string WordWithRaisedMark(const std::string& word, char mark, int left, int top, int height)
{
    // The loop moves left on with each letter, so the start of the word is kept for its box. For
    // "in." at height 40 the letters take 60, and the mark adds a box 10 wide and 20 high, level
    // with the top of the word.
    const int first = left;
    std::string letters;
    for (const char letter : word) {
        letters += HocrElement("ocrx_cinfo", "x_bboxes " + BoxOf(left, top, left + height / 2, top + height),
                               std::string(1, letter));
        left += height / 2;
    }
    letters += HocrElement("ocrx_cinfo", "x_bboxes " + BoxOf(left, top, left + height / 4, top + height / 2),
                           std::string(1, mark));
    return HocrWord(BoxOf(first, top, left + height / 4, top + height), letters);
}

// The recogniser reads the first anchor, a raised 1, as an exclamation mark.
TEST(Runner, GivesFootnotesTheirRoleAfterTheColumnThatTheyBelongTo)
{
    const std::vector<std::string> body = {"The harbour master keeps a record of every vessel that comes into",
                                           "the port or leaves it, with the name of its master, its cargo and",
                                           "the hour of its arrival. The record is kept in a bound book, and",
                                           "each page is signed at the end of the day by the clerk on",
                                           "Readings of the tide are taken at six in the morning and six in",
                                           "the evening, and the weather is noted beside them. Once a month",
                                           "the book is carried to the town hall, where the figures are put",
                                           "into the ledger of the port. The ledger goes back two centuries",
                                           "and is consulted whenever a dispute arises over the dues that a",
                                           "vessel owes, or over the hour at which it claims to have come",
                                           "The clerks are chosen by the master and serve for a year, after",
                                           "which they may be chosen again; most of them serve for a decade."};
    constexpr int BodyHeight = 40;
    // The keys are indices into body from 0: the fourth line goes on with "duty." and the tenth
    // with "in.", each with its mark. The '!' must come out as 1.
    const std::map<int, std::pair<std::string, char>> anchors = {{3, {"duty.", '!'}}, {9, {"in.", '2'}}};
    std::string lines;
    for (int i = 0; i < std::ssize(body); ++i) {
        const int top = 400 + i * 56;
        const auto anchor = anchors.find(i);
        // The anchored word starts where SetLine would put the next one, half a height after the
        // last. A line of 57 letters and spaces gives 400 + 58 * 40 / 2 = 1560. This needs single
        // spaces in the body, because SetLine drops extra ones and the size does not.
        const int end = 400 + static_cast<int>(body[i].size() + 1) * BodyHeight / 2;
        lines += SetLine(body[i], 400, top, BodyHeight,
                         anchor == anchors.end()
                             ? ""
                             : WordWithRaisedMark(anchor->second.first, anchor->second.second, end, top, BodyHeight));
    }
    // The notes are set smaller, at 28 against 40, and far below the body, whose last line starts
    // at 400 + 11 * 56 = 1016.
    lines += SetLine("1 The dues were set by the town council in the year of the great flood.", 400, 2860, 28) +
             SetLine("2 The hour is that of the harbour clock, which the clerk winds.", 400, 2900, 28);
    const CTemporaryFolder folder;
    const std::string page = folder.Write("page.hocr", HocrDocument(HocrPage(lines, "bbox 0 0 2480 3508")));
    const std::string output = RunWith({page}).output;
    // Each anchor and its label share a number, the same on every run.
    EXPECT_EQ(RunWith({page}).output, output);
    const Json document = Json::parse(output);
    // Nothing on the page tells its number.
    EXPECT_FALSE(document["pages"][0].contains("number"));
    const Json& elements = document["pages"][0]["elements"];
    std::vector<std::string> roles;
    for (const Json& element : elements) {
        roles.push_back(element["role"]);
    }
    // The rest of the test indexes elements 0 to 2, so it must stop here if the roles differ.
    ASSERT_THAT(roles, ElementsAre("column", "footnote", "footnote"));
    const Json& column = elements[0]["paragraphs"][0];
    std::vector<std::pair<std::string, std::string>> anchorMarks;
    for (const Json& mark : column["marks"]) {
        if (mark["kind"] == "footnote_anchor") {
            const std::string text = column["text"];
            // With the word that the anchor follows.
            const int start = mark["start"];
            // The start serves as a byte index, which fits because the text is ASCII. Three
            // letters before the mark are enough to tell its place: the anchor after "duty." gives
            // "ty.1".
            anchorMarks.emplace_back(text.substr(start - 3, 3 + mark["length"].get<int>()), mark["name"]);
        }
    }
    ASSERT_EQ(anchorMarks.size(), 2U);
    // Element 0 is the column, so anchor i pairs with element i + 1. The name, "#1" or "#2", is
    // what ties the two together, and it must be the same on the anchor and on the label.
    for (int i = 0; i < 2; ++i) {
        const Json& note = elements[i + 1]["paragraphs"][0];
        EXPECT_EQ(anchorMarks[i].first, std::vector<std::string>({"ty.1", "in.2"})[i]);
        EXPECT_EQ(anchorMarks[i].second, "#" + std::to_string(i + 1));
        EXPECT_THAT(std::string(note["text"]), StartsWith(std::to_string(i + 1) + " The "));
        EXPECT_EQ(note["marks"][0]["kind"], "footnote_label");
        EXPECT_EQ(note["marks"][0]["name"], anchorMarks[i].second);
    }
}

// Six pages under one header, numbered at the foot from 17; the recogniser lost the number of the fourth, which the
// run around it still gives. A single page with nothing that tells its number gets none (see the footnote test).
TEST(Runner, GivesEachPageItsPrintedNumberAndItsHeaderAndFooter)
{
    const std::vector<std::string> body = {"The harbour master keeps a record of every vessel that comes into",
                                           "the port or leaves it, with the name of its master, its cargo and",
                                           "the hour of its arrival. The record is kept in a bound book, and",
                                           "each page is signed at the end of the day by the clerk on duty."};
    constexpr int BodyHeight = 40;
    // An index from 0, so the page without a printed number is the one that would show 20.
    constexpr int LostFooter = 3;
    std::string pages;
    for (int i = 0; i < 6; ++i) {
        std::string lines = SetLine("Annual report of the harbour", 400, 200, BodyHeight);
        for (int line = 0; line < std::ssize(body); ++line) {
            lines += SetLine(body[line], 400, 600 + line * 56, BodyHeight);
        }
        if (i != LostFooter) {
            // The number stands alone near the foot of a page 3508 high, far below the last line
            // of the body at 600 + 3 * 56 = 768.
            lines += SetLine(std::to_string(17 + i), 1220, 3300, BodyHeight);
        }
        pages += HocrPage(lines, "bbox 0 0 2480 3508");
    }
    const CTemporaryFolder folder;
    const Json document = Json::parse(RunWith({folder.Write("book.hocr", HocrDocument(pages))}).output);
    ASSERT_EQ(document["pages"].size(), 6U);
    for (int i = 0; i < 6; ++i) {
        const Json& page = document["pages"][i];
        // A page without a number counts as 0 here, which fails the check but lets the other pages
        // be looked at. The fourth page must give 20 although nothing on it says so.
        EXPECT_EQ(page.value("number", 0), 17 + i) << i;
        std::vector<std::string> roles;
        for (const Json& element : page["elements"]) {
            roles.push_back(element["role"]);
        }
        // The number is worked out for this page, but no footer element may be made up for it.
        if (i == LostFooter) {
            EXPECT_THAT(roles, ElementsAre("header", "column")) << i;
        } else {
            EXPECT_THAT(roles, ElementsAre("header", "column", "footer")) << i;
        }
    }
}

TEST(Runner, ExplainsItsUsage)
{
    EXPECT_THAT(RunWith({"--help"}), FieldsAre(ExitStatus::Done, HasSubstr("--jobs"), ""));
    // Wrong usage has a status of its own, apart from Failed. A job count starts at 1, and an
    // empty name after -o is refused just as a missing one is.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                      {"--bogus", "a.hocr"},
                                                      {"--jobs", "0", "a.hocr"},
                                                      {"a.hocr", "-o"},
                                                      {"-o", "", "a.hocr"}}) {
        EXPECT_THAT(RunWith(arguments), FieldsAre(ExitStatus::WrongUsage, "", HasSubstr("--help")));
    }
}

TEST(Runner, NamesTheFirstBadFileAndLeavesTheOutputAsItWas)
{
    const CPageFolder folder;
    const std::string good = folder.Write("good.hocr", HocrDocument(OneWordPage("fine")));
    const std::string output = folder.Write("out.json", "earlier result");
    folder.Write("damaged.png", "\x89PNG and no more");
    folder.Write("small.pgm", "P5 4 4 255\n" + std::string(16, ' '));
    // PathOf("") gives the folder itself. The image damaged.png breaks off after the start of its
    // signature, while small.pgm is complete but does not fit a page of 1000 by 800. The first
    // page of b.hocr is sound, so the message has to name page 2.
    const std::pair<std::string, std::string> cases[] = {
        {folder.PathOf("missing.hocr"), "No such file"},
        {folder.PathOf(""), "Is a directory"},
        {folder.Write("empty.hocr", ""), "empty"},
        {folder.Write("a.hocr", HocrDocument(OneWordPage("a", "damaged.png"))), "damaged.png: the image is damaged"},
        {folder.Write("b.hocr", HocrDocument(OneWordPage("a") + OneWordPage("b", "small.pgm"))),
         "page 2: small.pgm: the image is 4 by 4"}};
    for (const auto& [file, reason] : cases) {
        // The bad file comes twice between good ones, yet one line of error is expected: the run
        // reports the first failure only, and a sound page before it does not get the output file
        // replaced.
        EXPECT_THAT(RunWith({good, file, good, file, "-o", output}), IsFailureWithOneLine(file, reason));
        EXPECT_EQ(folder.Read("out.json"), "earlier result");
    }
}

TEST(Runner, FailsOnAnOptionThatNamesNothingUsable)
{
    const CPageFolder folder;
    const std::string page = folder.Write("page.hocr", HocrDocument(OneWordPage("fine")));
    const std::string nowhere = folder.PathOf("no/such");
    for (const char* option : {"-o", "--settings", "--models"}) {
        EXPECT_THAT(RunWith({page, option, nowhere}), IsFailureWithOneLine(nowhere, "such"));
        // A lone E9 byte is not valid UTF-8. The run must still end as an ordinary failure, and
        // only the path before that byte is looked for in the message.
        EXPECT_THAT(RunWith({page, option, nowhere + "\xE9"}), FieldsAre(ExitStatus::Failed, "", HasSubstr(nowhere)));
    }
    // On Linux this device can be opened but refuses every write for lack of space, so the case
    // reaches a failure of writing and not of opening.
    EXPECT_THAT(RunWith({page, "-o", "/dev/full"}), IsFailureWithOneLine("/dev/full", "cannot be written"));
}

TEST(Runner, ShowsProgressOnlyOnATerminal)
{
    const CPageFolder folder;
    const std::string pages = folder.Write("pages.hocr", HocrDocument(OneWordPage("one") + OneWordPage("two")));
    // The pages need the image of CPageFolder here, because a warning about it would also land in
    // the errors and hide whether progress was shown.
    EXPECT_EQ(RunWith({pages}).errors, "");
    EXPECT_THAT(RunWith({pages}, true).errors, HasSubstr("Page 2 of 2"));
}

// Runs the runner on one page in a child process that may take 512 MB, and gives its error, or "" if it succeeds.
std::string RunWithinLimits(const std::vector<std::string>& arguments, double seconds = 5)
{
    constexpr std::size_t MaxPageBytes = 512'000'000;
    // The qualifier is needed: without it the name would find this function, which hides the one
    // in TestSupport.
    return TestSupport::RunWithinLimits(
        [&] {
            std::vector<std::string> withOneJob = arguments;
            // One job keeps the limit a measure of a single page, since several jobs would hold
            // several pages in memory at once.
            withOneJob.insert(withOneJob.end(), {"--jobs", "1"});
            const COutcome outcome = RunWith(withOneJob);
            if (outcome.status != ExitStatus::Done) {
                // The message of the exception is what the child hands back. A run that ends as
                // Done gives "" even if it printed warnings.
                throw std::runtime_error(outcome.errors);
            }
        },
        {.bytes = MaxPageBytes, .seconds = seconds});
}

std::string Repeat(const std::string& text, int count)
{
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

TEST(Runner, TakesBoundedMemoryAndTimeOnAnyDamagedPage)
{
    const CTemporaryFolder folder;
    // Each of these pages names bomb.png, which is not written until the cases have run. Until
    // then its absence brings only a warning, which RunWithinLimits drops.
    const auto write = [&](const std::string& name, const std::string& content) {
        return folder.Write(name, HocrDocument(HocrPage(content, "image \"bomb.png\"; bbox 0 0 1000 800")));
    };
    std::string scattered;
    // The positions repeat after 3800 words, so each is used five or six times and many boxes
    // overlap. The largest corner is 949 + 50 by 759 + 40, still inside the page, and 20,000 words
    // of four letters stay below the limit of 100,000.
    for (int i = 0; i < 20'000; ++i) {
        const int x = i * 37 % 950;
        const int y = i * 53 % 760;
        scattered += HocrWordLine("word", std::to_string(x) + ' ' + std::to_string(y) + ' ' + std::to_string(x + 50) +
                                              ' ' + std::to_string(y + 40));
    }
    // Pictures that each cover nearly the whole page, so that every pair overlaps.
    std::string pictures;
    // The last digit is joined on as text: index 0 gives the box 0 0 991 791 and index 6 gives 6 6
    // 997 797. There are seven different boxes, each repeated hundreds of times.
    for (int i = 0; i < 5000; ++i) {
        const std::string inset = std::to_string(i % 7);
        const std::string far = std::to_string(i % 7 + 1);
        pictures += HocrElement("ocr_photo", "bbox " + inset + ' ' + inset + " 99" + far + " 79" + far);
    }
    // One letter below the limit for a word. Ten such words make 99,990 letters and pass the limit
    // for a page, while eleven make 109,989 and do not.
    const std::string longWord = HocrWordLine(std::string(9'999, 'a'));
    // Each case pairs a page with a part of its error, or with "" if it must succeed. In
    // language.hocr 5000 words share a tag of a million letters, so a copy for each word would
    // take 5 GB, about ten times the memory allowed.
    const std::pair<std::string, std::string> cases[] = {
        {write("longest-words.hocr", Repeat(longWord, 10)), ""},
        {write("too-many-letters.hocr", Repeat(longWord, 11)), "a page has more than 100000 letters"},
        {write("rules.hocr", Repeat(HocrElement("ocr_separator", "bbox 1 1 999 2"), 40'000)), ""},
        {write("scattered.hocr", scattered), ""},
        {write("pictures.hocr", pictures), ""},
        {write("huge-word.hocr", HocrWordLine(std::string(50'000'000, 'a'))), "a word has more than 10000 letters"},
        {write("language.hocr",
               "<p lang='" + std::string(1'000'000, 'x') + "'>" + Repeat(HocrWordLine("a"), 5000) + "</p>"),
         "language tag"},
    };
    for (const auto& [page, error] : cases) {
        EXPECT_THAT(RunWithinLimits({page}, 30), error.empty() ? Matcher<std::string>(Eq("")) : HasSubstr(error))
            << page;
    }

    // The page's image, whose text chunk claims 2 GB.
    using namespace std::string_literals;
    // The suffix s keeps the zero bytes, at the first of which a plain literal would end. The
    // header gives 1000 by 800, which fits the page, so the text chunk alone is at fault: it
    // claims 0x7FFFFFFF bytes and 96 follow.
    folder.Write("bomb.png",
                 "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x03\xE8\0\0\x03\x20\x08\0\0\0\0\0\0\0\0\x7F\xFF\xFF\xFFtEXt"s +
                     std::string(96, 'x'));
    EXPECT_THAT(RunWithinLimits({cases[0].first}, 30), HasSubstr("bomb.png: the image is damaged: a chunk is longer"));
}

TEST(Runner, NamesTheSettingsFileAndLineOfAValueThatDoesNotParse)
{
    const CTemporaryFolder folder;
    // Its list is where the option is read.
    const std::string page = "examples/beekeeping/page-1.hocr";
    for (const std::string value : {"1e999", "nan", "inf"}) {
        const std::string settings = folder.Write("lumora.ini", "[Rk\\TaskOptions]\n"
                                                                "; far too far\n"
                                                                "MaxVerticalDistanceFactor = " +
                                                                    value + "\n");
        // The warning of the value comes before the analysis, and the error when the analysis reads it.
        EXPECT_THAT(RunWithinLimits({page, "--settings", settings}),
                    EndsWith(settings + ", line 3: MaxVerticalDistanceFactor = " + value + ")\n"));
        Tsl::ResetSettings();
    }
}

TEST(Runner, ShowsNoControlOfItsArgumentsToATerminal)
{
    const CTemporaryFolder folder;
    // Escape, two controls of two bytes each, the line and paragraph separators of three bytes
    // each, and a lone byte that is not UTF-8. Each must become a single question mark, with none
    // of its bytes left over.
    const std::string controls = "\x1B[2J \xC2\x9B"
                                 "31m \xC2\x85 \xE2\x80\xA8 \xE2\x80\xA9 \x9B";
    const auto showsNoControl = AllOf(HasSubstr("?[2J ?31m ? ? ? ?"), Not(HasSubstr("\x1B")), Not(HasSubstr("\xC2")),
                                      Not(HasSubstr("\xE2")), Not(HasSubstr("\x9B")));
    EXPECT_THAT(RunWithinLimits({folder.PathOf("page " + controls + ".hocr")}),
                AllOf(MatchesRegex("lumora: [^\n]*\n"), HasSubstr("page ?[2J ?31m ? ? ? ?.hocr"), showsNoControl));
    // The parser of the command line quotes what it refuses.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"a.hocr", "--" + controls}, {"--jobs", controls, "a.hocr"}}) {
        // Two lines are expected: the first quotes the refused argument with its controls
        // replaced, and the second points to --help.
        EXPECT_THAT(RunWith(arguments), FieldsAre(ExitStatus::WrongUsage, "",
                                                  AllOf(MatchesRegex("[^\n]*\n[^\n]*--help[^\n]*\n"), showsNoControl)));
    }
}

TEST(Runner, WarnsOfEachDegradedResultAndFailsOnItWhenStrict)
{
    const CPageFolder folder;
    const std::string sound = folder.Write("sound.hocr", HocrDocument(OneWordPage("word")));
    const auto settings = [&](const std::string& name, const std::string& text) {
        return std::vector<std::string>{sound, "--settings", folder.Write(name, text)};
    };
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{folder.Write("unnamed.hocr", HocrDocument(HocrPage(HocrWordLine("word"))))}, "the page names no image"},
        {{folder.Write("gone.hocr", HocrDocument(OneWordPage("word", "gone.png")))}, "gone.png is missing"},
        {{folder.Write("georgian.hocr", HocrDocument(HocrPage("<span lang='kat'>" + HocrWordLine("word") + "</span>",
                                                              "image \"blank.pgm\"; bbox 0 0 1000 800")))},
         "no dictionary is installed for Georgian"},
        {settings("key.ini", "[Rk\\TaskOptions]\nMaxWidthRation = 3\n"),
         "key.ini: line 2: nothing reads MaxWidthRation in [Rk\\TaskOptions]"},
        {settings("value.ini", "[Lumora\\LumoraParams_Final]\n\nFontDetectionMode = Quick\n"),
         "value.ini: line 3: the value of FontDetectionMode does not parse: Quick"},
        {settings("section.ini", "[Lumora\\Params]\nFontDetectionMode = Fast\n"),
         "section.ini: line 2: nothing reads the section [Lumora\\Params]"},
    };
    // The sound page gives no warning by itself, so the single warning expected in each case below
    // comes from what that case adds.
    EXPECT_THAT(RunWith({sound}), FieldsAre(ExitStatus::Done, Not(IsEmpty()), ""));
    for (const auto& [arguments, reason] : cases) {
        EXPECT_THAT(RunWith(arguments), FieldsAre(ExitStatus::Done, Not(IsEmpty()),
                                                  AllOf(MatchesRegex("lumora: warning: [^\n]*\n"), HasSubstr(reason))));
        std::vector<std::string> strict = arguments;
        strict.emplace_back("--strict");
        // The file that is at fault: the page, or the settings.
        EXPECT_THAT(RunWith(strict), IsFailureWithOneLine(arguments.back(), reason));
        // Reset in every round, so that the settings of one case do not add their warning to the
        // next.
        Tsl::ResetSettings();
    }
}

TEST(Runner, ReadsAPageFromStandardInputWithItsImageInTheWorkingFolder)
{
    const std::filesystem::path start = std::filesystem::current_path();
    // A page from standard input has no folder of its own, so its image is looked for in the
    // working folder. Both runs are made there and must give the same output.
    std::filesystem::current_path("examples/beekeeping");
    std::ifstream file("page-1.hocr", std::ios::binary);
    std::istringstream page(std::string(std::istreambuf_iterator<char>(file), {}));
    // The standard input reads from the string until its own buffer is put back. It does not own
    // the buffer, so page has to outlive that step.
    std::streambuf* const input = std::cin.rdbuf(page.rdbuf());
    const COutcome piped = RunWith({"-"});
    std::cin.rdbuf(input);
    const COutcome named = RunWith({"page-1.hocr"});
    // Other tests open "examples/beekeeping" by a relative path, so the folder is restored before
    // anything is checked.
    std::filesystem::current_path(start);
    EXPECT_EQ(piped.errors, "");
    EXPECT_THAT(Texts(piped.output), Contains("A Year with the Bees"));
    EXPECT_EQ(piped.output, named.output);
}

TEST(Runner, WorksOnOnePageAtATimeForEachCoreThatItMayUse)
{
    const auto parseUnderAffinity = [] {
        cpu_set_t allowed;
        sched_getaffinity(0, sizeof(allowed), &allowed);
        cpu_set_t chosen;
        CPU_ZERO(&chosen);
        // Takes the first four cores that the process may use, or all of them if there are fewer.
        // The count is therefore compared with CPU_COUNT and not with 4.
        for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&chosen) < 4; ++core) {
            if (CPU_ISSET(core, &allowed)) {
                CPU_SET(core, &chosen);
            }
        }
        sched_setaffinity(0, sizeof(chosen), &chosen);
        std::ostringstream ignored;
        const auto parsed = ParseCommandLine({"a.hocr"}, {ignored, ignored});
        // If the command line did not parse into options, std::get throws, and the test fails with
        // that error.
        const int jobCount = std::get<COptions>(parsed).jobCount;
        if (jobCount != CPU_COUNT(&chosen)) {
            throw std::runtime_error(std::to_string(jobCount) + " jobs on " + std::to_string(CPU_COUNT(&chosen)));
        }
    };
    // The narrowed affinity would stay with the test process and slow or change later tests, so it
    // is set in a child.
    EXPECT_EQ(TestSupport::RunWithinLimits(parseUnderAffinity, {.bytes = 64'000'000, .seconds = 1}), "");
}

TEST(Runner, TellsItsVersion)
{
    // The form is fixed, three numbers on one line, but not the numbers, so a new version does not
    // break the test.
    EXPECT_THAT(RunWith({"--version"}),
                FieldsAre(ExitStatus::Done, MatchesRegex("lumora [0-9]+\\.[0-9]+\\.[0-9]+\n"), ""));
}

} // namespace
} // namespace Runner
