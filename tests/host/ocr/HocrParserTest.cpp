/*
 * Feeds hOCR documents held in strings to ParseHocr and checks the pages, blocks, lines, words and
 * letters that come back, or the message of the CInputError thrown instead. The small helpers wrap
 * a fragment in a whole document and take the first page or word out of the result with at(), so a
 * missing one fails the test by an exception. No image is involved: boxes, directions and
 * resolutions must follow from the markup alone. The last tests set the limits on size and nesting
 * that input may not pass.
 */
#include "host/ocr/hocr/HocrParser.h"

#include "host/ocr/InputError.h"
#include "tests/support/HocrText.h"
#include "tests/support/ResourceLimits.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace testing;
using namespace TestSupport;

CHocrPage ParsePage(const std::string& content)
{
    return ParseHocr(HocrDocument(HocrPage(content))).at(0);
}

CHocrWord ParseWord(const std::string& content, const std::string& box = "100 100 300 140")
{
    return ParsePage(HocrWordLine(content, box)).blocks.at(0).lines.at(0).words.at(0);
}

std::u32string TextOf(const CHocrWord& word)
{
    std::u32string text;
    for (const CHocrLetter& letter : word.letters) {
        text += letter.code;
    }
    return text;
}

TEST(HocrParser, ReadsAreasAndIgnoresTheRecognizersParagraphs)
{
    // The semicolon in the quoted image name must not end the property, and the folders before the
    // name are dropped. The x-height is 44 - 9 - 14 = 21, and a confidence of 98.6 rounds to 99.
    // The first word inherits its language from the paragraph element, while the second has its
    // own. Both paragraphs land in the one block of their area.
    const std::vector<CHocrPage> pages = ParseHocr(R"(<html><body>
      <div class='ocr_page' title='image "../scans/a;b.png"; bbox 0 0 1000 800; ppageno 3; scan_res 200 200'>
        <div class='ocr_carea' title="bbox 90 90 500 300">
          <p class='ocr_par' lang='deu' title="bbox 100 100 300 140">
            <span class='ocr_header' title="bbox 100 100 300 140; baseline 0.01 -9; x_size 44; x_descenders 9; x_ascenders 14">
              <span class='ocrx_word' title='bbox 100 100 140 131; x_wconf 91'>
                <span class='ocrx_cinfo' title='x_bboxes 100 100 120 131; x_conf 98.6'>Ö</span>
                <span class='ocrx_cinfo' title='x_bboxes 125 100 140 131; x_conf 99'>l</span>
              </span>
            </span>
          </p>
          <p class='ocr_par' lang='deu'>
            <span class='ocr_line' title="bbox 100 200 300 240">
              <span class='ocrx_word' lang='fra' title='bbox 100 200 300 240'><strong><em>eau</em></strong></span>
            </span>
          </p>
        </div>
        <div class='ocr_separator' title="bbox 100 400 900 403"></div>
        <div class='ocr_photo' title="bbox 100 500 400 700"></div>
      </div>
      <div class='ocr_page' title='bbox 0 0 500 500'></div></body></html>)");

    ASSERT_EQ(pages.size(), 2);
    EXPECT_THAT(pages[1], FieldsAre(Tsl::CSize(500, 500), 300, "", 0, IsEmpty()));
    ASSERT_THAT(pages[0],
                FieldsAre(Tsl::CSize(1000, 800), 200, "a;b.png", 3,
                          ElementsAre(FieldsAre(OcrBlockKind::Text, Tsl::CRect(90, 90, 500, 300), _, SizeIs(2), _),
                                      FieldsAre(OcrBlockKind::Separator, Tsl::CRect(100, 400, 900, 403), _, _, _),
                                      FieldsAre(OcrBlockKind::Picture, Tsl::CRect(100, 500, 400, 700), _, _, _))));

    const CHocrLine& first = pages[0].blocks[0].lines[0];
    EXPECT_THAT(first.baseline, Optional(FieldsAre(0.01, -9)));
    EXPECT_EQ(first.xHeight, 21);
    EXPECT_THAT(first.words, ElementsAre(FieldsAre(_,
                                                   ElementsAre(FieldsAre(U'Ö', Tsl::CRect(100, 100, 120, 131), _, 99),
                                                               FieldsAre(U'l', Tsl::CRect(125, 100, 140, 131), _, 99)),
                                                   "deu", 91)));

    const CHocrWord& marked = pages[0].blocks[0].lines[1].words[0];
    EXPECT_EQ(TextOf(marked), U"eau");
    EXPECT_EQ(marked.language, "fra");
    EXPECT_TRUE(marked.letters[2].marks.isBold && marked.letters[2].marks.isItalic);
}

TEST(HocrParser, CutsAnAreaWhereItsTextTurns)
{
    // One block can have only one direction, so the turned line gets a block of its own. Each
    // block then takes the box of its line, not the area's 0 0 600 400.
    const std::string turned =
        HocrElement("ocr_line", "bbox 500 100 540 300; textangle 90", HocrWord("500 100 540 300", "up"));
    EXPECT_THAT(ParsePage(HocrElement("ocr_carea", "bbox 0 0 600 400", HocrWordLine("level") + turned)).blocks,
                ElementsAre(FieldsAre(_, Tsl::CRect(100, 100, 300, 140), TextTop::Up, SizeIs(1), false),
                            FieldsAre(_, Tsl::CRect(500, 100, 540, 300), TextTop::Left, SizeIs(1), false)));
}

TEST(HocrParser, TellsALineThatRunsDownwardsByItsShape)
{
    const auto isBlock = [](TextTop top, int lineCount, bool isVerticalWriting) {
        return ElementsAre(FieldsAre(_, _, top, SizeIs(lineCount), isVerticalWriting));
    };
    EXPECT_THAT(ParsePage(HocrWordLine("今日は学校", "500 100 540 300") + HocrWordLine("へ", "440 100 480 130")).blocks,
                isBlock(TextTop::Right, 2, true));
    EXPECT_THAT(ParsePage(HocrWordLine("sideways", "500 100 540 300")).blocks, isBlock(TextTop::Right, 1, false));
    EXPECT_THAT(ParsePage(HocrWordLine("I)", "500 100 520 140")).blocks, isBlock(TextTop::Up, 1, false));
}

TEST(HocrParser, GuessesAResolutionThatIsMissingOrOnlyAPlaceholder)
{
    // A4 is 8.27 inches wide, so 1654 pixels make 200 per inch; Letter on its side is 11 inches
    // wide, so 4400 make 400. A square page fits no paper, and the x-height decides: 10 pixels at
    // 150 and 22 at 300 are both about 5 points, as in type of 10 to 12 points. The last page
    // would fit A4 at 300, but its stated 100 is believed.
    const struct {
        std::string title;
        int xHeight;
        int resolution;
    } cases[] = {{"bbox 0 0 1654 2339", 20, 200},                 // A4
                 {"bbox 0 0 4400 3400; scan_res 70 70", 20, 400}, // Letter, on its side
                 {"bbox 0 0 2000 2000; scan_res 70 70", 10, 150}, // only the type tells
                 {"bbox 0 0 2000 2000; scan_res 72 72", 22, 300}, // a photograph
                 {"bbox 0 0 2000 2000; scan_res 96 96", 9, 96},   // a screenshot
                 {"bbox 0 0 2480 3508; scan_res 100 100", 22, 100}};
    for (const auto& [title, xHeight, resolution] : cases) {
        // The parser takes ascenders and descenders off x_size, so adding 10 here gives back the
        // x-height of the case.
        const std::string size = "x_size " + std::to_string(xHeight + 10) + "; x_ascenders 5; x_descenders 5";
        const std::string line = HocrElement("ocr_line", "bbox 10 10 90 50; " + size, HocrWord("10 10 90 50", "word"));
        EXPECT_EQ(ParseHocr(HocrDocument(HocrPage(line + line + line, title))).at(0).resolution, resolution) << title;
    }
}

TEST(HocrParser, CountsThePicturesOfEachImageFileFromItsFirst)
{
    const auto page = [](const std::string& image, const std::string& number) {
        return HocrPage("", "image \"" + image + "\"; bbox 0 0 90 90; ppageno " + number);
    };
    const auto isPicture = [](int index) { return Field(&CHocrPage::imageIndex, index); };
    // The page numbers run on through the document, so the page numbered 2 is the first picture of
    // b.tif, index 0. A document that itself begins at a later number keeps it, as the page
    // numbered 3 in the first test does.
    EXPECT_THAT(ParseHocr(HocrDocument(page("a.tif", "0") + page("a.tif", "1") + page("b.tif", "2"))),
                ElementsAre(isPicture(0), isPicture(1), isPicture(0)));
}

TEST(HocrParser, RepairsBoxesWhoseMeaningIsPlain)
{
    EXPECT_EQ(ParseWord("inverted", "300 140 100 100").box, Tsl::CRect(100, 100, 300, 140));
    EXPECT_EQ(ParseWord("negative", "-20 -5 300 140").box, Tsl::CRect(0, 0, 300, 140));
    EXPECT_EQ(ParseWord("overlong", "100 100 99999999999999 140").box, Tsl::CRect(100, 100, 1000, 140));
    // An empty box at the page's right edge still becomes one pixel that lies inside the page,
    // hence 999 to 1000. A letter's box wholly outside is dropped instead, and the letter stays
    // without one.
    EXPECT_EQ(ParseWord("empty", "1000 100 1000 100").box, Tsl::CRect(999, 100, 1000, 101));
    EXPECT_EQ(ParseWord(HocrElement("ocrx_cinfo", "x_bboxes 5000 0 5010 10", "a")).letters.at(0).box, std::nullopt);

    // The word's box covers the whole page and says nothing of its place, so the block follows the
    // line's box.
    const CHocrPage lost = ParsePage(HocrLine("100 100 300 140", HocrWord("0 0 1000 800", "lost")));
    EXPECT_EQ(lost.blocks.at(0).box, Tsl::CRect(100, 100, 300, 140));
}

TEST(HocrParser, KeepsOnlyCharactersThatLeaveInk)
{
    // Spaces, the tab, the line break and the line separator are dropped, the object replacement
    // character becomes U+FFFD, and the letter beyond 16 bits stays one code.
    EXPECT_EQ(TextOf(ParseWord(" a&amp;&#x2028;&#9;𝒳\uFFFC\n")), U"a&𝒳\uFFFD");
    EXPECT_THAT(ParsePage(HocrWordLine(" ")).blocks, IsEmpty());

    // Other readings of a letter are nested elements without a box, and must not be appended to
    // the word's text.
    const std::string otherReadings = HocrElement("ocrx_cinfo", "", HocrElement("ocrx_cinfo", "x_confs 20", "o"));
    EXPECT_EQ(TextOf(ParseWord(HocrElement("ocrx_cinfo", "x_bboxes 1 1 9 9", "a") + otherReadings)), U"a");
}

TEST(HocrParser, SaysWhyInputIsBad)
{
    const auto page = [](const std::string& content) { return HocrDocument(HocrPage(content)); };
    const auto titled = [](const std::string& title) { return HocrDocument(HocrPage("", title)); };
    std::string opening;
    std::string closing;
    for (int depth = 0; depth < 100'000; ++depth) {
        opening += "<b>";
        closing += "</b>";
    }
    std::string longWordLines;
    // 11 words of 9,999 letters make 109,989, so the page passes its limit of 100,000 while each
    // word stays within its own 10,000.
    for (int i = 0; i < 11; ++i) {
        longWordLines += HocrWordLine(std::string(9'999, 'a'));
    }
    const std::pair<std::string, std::string> cases[] = {
        {"", "empty"},
        {"plain text", "not well-formed"},
        {page(HocrWordLine("cut")).substr(0, 200), "not well-formed"},
        {"<html><body><p>a web page</p></body></html>", "no ocr_page"},
        {titled("scan_res 300 300"), "no box"},
        {titled("bbox 0 0 -1000 800"), "sides"},
        {titled("bbox 0 0 1000 4000000000"), "sides"},
        {titled("bbox 0 0 1000 800; scan_res 1000000 1000000"), "resolution"},
        {titled("bbox 0 0 1000 800; scan_res -300 -300"), "resolution"},
        {page(HocrWordLine("far", "90000 100 90100 140")), "no box inside the page"},
        {page(HocrWordLine("short", "100 100 300")), "lacks a number"},
        {page(HocrWordLine("odd", "100 100 nan 140")), "lacks a number"},
        {page(HocrWordLine("caf\xE9")), "UTF-8"},
        {page(HocrWordLine("&#xD800;")), "UTF-8"},
        {page(HocrWordLine(std::string(40'000, 'a'))), "a word has more than"},
        {page(longWordLines), "a page has more than 100000 letters"},
        {page("<span lang='" + std::string(65, 'x') + "'>" + HocrWordLine("a") + "</span>"), "language tag"},
        {page(HocrWord("1 1 9 9", "astray")), "outside any line"},
        {page(HocrLine("1 1 9 9", "bare text")), "no word boxes"},
        {page(opening + closing), "nested too deeply"},
        {page(HocrWordLine(opening + closing)), "nested too deeply"},
    };
    // The failure output shows just the start of the document, as some of these run to hundreds of
    // thousands of characters.
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { ParseHocr(bad.first); }, ThrowsMessage<CInputError>(HasSubstr(bad.second)))
            << bad.first.substr(0, 300);
    }
}

TEST(HocrParser, RefusesAHugeWordBeforeHoldingItWhole)
{
    // The limit comes to about 132 million bytes. The 32-bit codes of 50 million letters alone
    // would take 200 million, so the parser must stop counting at the limit instead of building
    // the word first.
    const std::string document = HocrDocument(HocrPage(HocrWordLine(std::string(50'000'000, 'a'))));
    const auto parse = [&] { ParseHocr(document); };
    // The parser holds a copy of the file, and a small tree of elements beside it.
    EXPECT_EQ(TestSupport::RunWithinLimits(parse, {.bytes = 2 * document.size() + 32'000'000, .seconds = 2}),
              "a word has more than 10000 letters");
}

} // namespace
} // namespace Host
