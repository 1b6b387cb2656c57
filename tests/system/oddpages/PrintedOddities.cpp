/*
 * Prints blocks of unusual text through the page builder: rotated, right to left, vertical, with
 * drop capitals, leaders, loose markers or tables. Most printers pick a word list and a matching
 * language, take a format from RandomFormat, and let AddProse place random paragraphs at a random
 * corner. They do not look at what is already on the page, so blocks may touch or overlap.
 */
#include "tests/system/oddpages/OddDocuments.h"

namespace Lumora {

using namespace Typeset;

namespace {

using Words = std::span<const char* const>;

// Entries are joined at random, so each must close the tags it opens. Some are fragments on
// purpose: "hon-" and "ey" are halves of one word, and other entries are a lone hyphen, quotation
// mark or underscore.
constexpr const char* Latin[] = {"the",
                                 "of",
                                 "a",
                                 "I",
                                 "Bees",
                                 "winter",
                                 "quietly,",
                                 "end.",
                                 "QUEEN",
                                 "hon-",
                                 "ey",
                                 "-",
                                 "12",
                                 "3.5",
                                 "(see",
                                 "it)",
                                 "<b>bold</b>",
                                 "<i>slanted</i>",
                                 "<u>under</u>",
                                 "<s>struck</s>",
                                 "x<sup>2</sup>",
                                 "<sub>i</sub>",
                                 "<sc>Small</sc>",
                                 "<tt>code()</tt>",
                                 "<size=28>Big</size>",
                                 "<size=5>small</size>",
                                 "<color=C00000>red</color>",
                                 "□",
                                 "□yes",
                                 "…",
                                 "www.example.com/a",
                                 "http://",
                                 "me@example.org",
                                 "C:\\hive\\a.txt",
                                 "_",
                                 "a_b",
                                 "<u>__</u>",
                                 "“",
                                 "é",
                                 "слово"};
// Digits and the Latin "word" stand among the Hebrew and Arabic ones, so that a line can run in
// both directions.
constexpr const char* Hebrew[] = {"שלום", "עולם", "של", "א.", "(ב)", "דבש,", "ו", "12", "3.5%", "word", "[", "-", "□"};
constexpr const char* Arabic[] = {"مرحبا", "في", "النحل", "لا", "و", "١٢", "٣.", "(عسل)", "،", "2024", "word", "ـ"};
constexpr const char* Japanese[] = {"日本語", "の", "文章。", "「蜂」", "（一）", "(",
                                    ")",      "ー", "、",     "第1章",  "AB",     "12"};
// Two entries are signs without the consonant they belong to.
constexpr const char* Thai[] = {"ภาษาไทย", "เเละ", "น้ํา", "ผึ้ง", "เ", "ํ", "๑.", "ก)", "word"};
constexpr const char* Markers[] = {"1.", "2.", "2.1", "(a)", "b)", "iv.", "•", "-", "*", "[3]", "§ 4", "Chapter 5"};
constexpr const char* Leaders[] = {"........", ". . . . . .", "________", "__", "\t", "\t\t", "          ", "-----"};

Tsl::CPoint RandomCorner(CRandom& random)
{
    // Shared edges invite the library to join blocks.
    return {random.OneOf({0, 300, 300, 420, 1000}), 60 * random.Between(0, 25)};
}

CBlockFormat RandomFormat(CRandom& random, const char* language = "en")
{
    // The cast relies on TabAlignment having the values 0 to 2, as the one for Alignment below
    // relies on 0 to 3.
    const auto alignment = static_cast<TabAlignment>(random.Between(0, 2));
    return {.family = random.OneOf({"Courier New", "Times New Roman", "Arial"}),
            .size = random.OneOf({12., 12., 12., 7., 18.}),
            .leading = random.OneOf({1.2, 1.2, 1.2, 0.5, 3.}),
            .width = random.OneOf({500, 900, 1400}),
            .alignment = static_cast<Alignment>(random.Between(0, 3)),
            .firstLineIndent = random.OneOf({0, 0, 90}),
            .paragraphGap = random.OneOf({0, 0, 40}),
            .tabs = {{200}, {480, alignment, random.OneOf({U'\0', U'.', U'_'})}},
            .language = language,
            .background = random.Chance(0.1) ? random.OneOf({Image::BlackColor, Image::CColor(255, 255, 160)})
                                             : Image::WhiteColor};
}

std::string RandomPhrase(Words words, int maxLength, CRandom& random)
{
    std::string phrase = random.Pick(words);
    // The length counts words, and the first is already there: a maxLength of 2 adds one more at
    // most, and a phrase is never empty. The weights sum to 24, so 20 gaps in 24 are a single
    // space, while 2 are nothing at all and run two entries together, such as "hon-" and "ey".
    for (int left = random.MostlyLow(1, maxLength) - 1; left > 0; --left) {
        phrase += random.Weighted<const char*>({{" ", 20}, {"", 2}, {"      ", 1}, {"\t", 1}});
        phrase += random.Pick(words);
    }
    return phrase;
}

CTexts RandomParagraphs(Words words, CRandom& random)
{
    CTexts paragraphs(random.Between(1, 4));
    for (std::string& paragraph : paragraphs) {
        paragraph = RandomPhrase(words, 25, random);
    }
    return paragraphs;
}

void AddProse(CPageBuilder& page, Words words, const CBlockFormat& format, CRandom& random)
{
    // Drawn in a statement of its own, before the paragraphs. Within the call below the two could
    // be drawn in either order, since C++ leaves the order of arguments open, and one seed could
    // then give different pages with different compilers.
    const Tsl::CPoint corner = RandomCorner(random);
    page.Paragraphs(corner, RandomParagraphs(words, random), format);
}

void AddRotatedText(CPageBuilder& page, CRandom& random)
{
    CBlockFormat format = RandomFormat(random);
    format.top = random.OneOf({TextTop::Left, TextTop::Down, TextTop::Right});
    AddProse(page, Latin, format, random);
}

void AddRightToLeftText(CPageBuilder& page, CRandom& random)
{
    const bool isHebrew = random.Chance(0.5);
    // One flag picks both the words and the language, so they always match. The lists differ in
    // length, and as bare arrays the two sides would decay to pointers without a size; Words gives
    // them a common type that keeps it.
    AddProse(page, isHebrew ? Words(Hebrew) : Words(Arabic), RandomFormat(random, isHebrew ? "he" : "ar"), random);
}

void AddVerticalText(CPageBuilder& page, CRandom& random)
{
    CBlockFormat format = RandomFormat(random, "ja");
    format.isVerticalWriting = true;
    AddProse(page, Japanese, format, random);
}

void AddDenseScript(CPageBuilder& page, CRandom& random)
{
    const bool isThai = random.Chance(0.5);
    AddProse(page, isThai ? Words(Thai) : Words(Japanese), RandomFormat(random, isThai ? "th" : "ja"), random);
}

void AddDropCapital(CPageBuilder& page, CRandom& random)
{
    const bool isHebrew = random.Chance(0.2);
    CBlockFormat format = RandomFormat(random, isHebrew ? "he" : "en");
    // Counts the lines of text that the capital is to span, from 2 to 4.
    format.dropCapitalLines = random.Between(2, 4);
    AddProse(page, isHebrew ? Words(Hebrew) : Words(Latin), format, random);
}

void AddLeaders(CPageBuilder& page, CRandom& random)
{
    const bool isHebrew = random.Chance(0.3);
    CTexts lines(random.MostlyLow(1, 6));
    for (std::string& line : lines) {
        // Each line begins with a leader that has no text before it. One to three leaders follow
        // each other, with one or two words or a single space after each.
        for (int left = random.Between(1, 3); left > 0; --left) {
            line += random.Pick(Leaders);
            line += random.Chance(0.7) ? RandomPhrase(isHebrew ? Words(Hebrew) : Words(Latin), 2, random) : " ";
        }
    }
    const Tsl::CPoint corner = RandomCorner(random);
    page.Text(corner, lines, RandomFormat(random, isHebrew ? "he" : "en"));
}

// The markers stand in a block of their own, or each in its own.
void AddLooseMarkers(CPageBuilder& page, CRandom& random)
{
    CTexts markers(random.Between(1, 5));
    CTexts items;
    for (std::string& marker : markers) {
        marker = random.Pick(Markers);
        // One item for each marker, so the two lists have the same length.
        items.push_back(RandomPhrase(Latin, 4, random));
    }
    const Tsl::CPoint corner = RandomCorner(random);
    if (random.Chance(0.5)) {
        page.Text(corner, markers);
    } else {
        for (int i = 0; i < std::ssize(markers); ++i) {
            // Steps of 60 put the third marker 120 below the corner. The items stay together in
            // one block to the right, whichever way the markers are printed.
            page.Text(corner + Tsl::CPoint(0, 60 * i), {markers[i]});
        }
    }
    page.Text(corner + Tsl::CPoint(random.Between(60, 200), 0), items, {.width = 1200});
}

void AddTable(CPageBuilder& page, CRandom& random)
{
    const bool isHebrew = random.Chance(0.3);
    const std::vector<int> widths(random.Between(1, 4), 350);
    std::vector<CTexts> rows(random.Between(1, 4), CTexts(widths.size()));
    for (CTexts& row : rows) {
        for (std::string& cell : row) {
            // Of 100 cells about 70 get a phrase, 15 a leader and 15 nothing, as the second chance
            // splits the remaining 30 in halves.
            cell = random.Chance(0.7)   ? RandomPhrase(isHebrew ? Words(Hebrew) : Words(Latin), 5, random)
                   : random.Chance(0.5) ? random.Pick(Leaders)
                                        : "";
        }
    }
    // A table of one column has no rows[0][1], hence the check. This comes after the filling,
    // which would otherwise overwrite the cell.
    if (widths.size() > 1 && random.Chance(0.3)) {
        rows[0][1] = "<";
    }
    const Tsl::CPoint corner = RandomCorner(random);
    page.Table(corner, widths, rows,
               {.rowHeight = 60, .isRuled = random.Chance(0.5), .text = RandomFormat(random, isHebrew ? "he" : "en")});
}

} // namespace

std::vector<COddity> PrintedOddities()
{
    // PrintPatchwork counts this list to choose a substitute, so each entry must have a print
    // function. A page with several oddities prints their blocks in this order, each one to four
    // times.
    return {{.name = "Rotated", .print = AddRotatedText},       {.name = "RightToLeft", .print = AddRightToLeftText},
            {.name = "Vertical", .print = AddVerticalText},     {.name = "DenseScripts", .print = AddDenseScript},
            {.name = "DropCapitals", .print = AddDropCapital},  {.name = "Leaders", .print = AddLeaders},
            {.name = "LooseMarkers", .print = AddLooseMarkers}, {.name = "Tables", .print = AddTable}};
}

} // namespace Lumora
