/*
 * Typesets a page, tells the reader about it as a recogniser would, and compares what is read with
 * the truth that the typesetter knows. Most tests take the page from CPageBuilder, often spoil the
 * recogniser's account or the print, write the image and the hOCR into one temporary folder and
 * read them through CHocrFile; the others give ReadHocr a string and so have no image. The hOCR
 * from ToHocr holds word and line boxes but no letter boxes, so letters must be placed from the
 * ink or by estimate. Spoiling one side must leave the other as it was, or the comparison proves
 * nothing.
 */
#include "host/ocr/HocrReader.h"

#include "host/ocr/InputError.h"
#include "host/ocr/RecognizedLineBuilder.h"
#include "tests/support/HocrText.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/typeset/PageBuilder.h"
#include "tools/typeset/page/PageImage.h"
#include "tools/typeset/page/PageTransforms.h"
#include "tools/typeset/page/Recognition.h"

#include <gmock/gmock.h>
#include <leptonica/allheaders.h>

#include <ranges>

namespace Host {
namespace {

using namespace testing;
using namespace TestSupport;
using Typeset::CBlockFormat;
using Typeset::CPageBuilder;

const std::string Prose = "The first warm day of spring, when willows flower (often in March), is the time to lift "
                          "every roof and look: a quiet hive with 5 or 6 frames of brood is \"thriving\"; wait!";

// The width given in the format is overwritten: 100 from the left and 1100 wide leaves 100 on the
// right. ReadMisplacedWords writes the size of 1300 by 900 into its hOCR by hand, so the two must
// change together.
CPageBuilder SmallPage(const std::string& text, CBlockFormat format)
{
    format.width = 1100;
    return CPageBuilder().Size({1300, 900}).Paragraphs({100, 100}, {text}, format);
}

std::vector<COcrLetter> LettersOf(const COcrPage& page)
{
    std::vector<COcrLetter> letters;
    for (const COcrBlock& block : page.blocks) {
        for (const COcrLine& line : block.text.lines) {
            for (const COcrWord& word : line.words) {
                letters.insert(letters.end(), word.letters.begin(), word.letters.end());
            }
        }
    }
    return letters;
}

std::string ToTitle(const Tsl::CRect& box)
{
    return (Message() << box.left << ' ' << box.top << ' ' << box.right << ' ' << box.bottom).GetString();
}

// The least that a recogniser can say about a page of one block: its words and their boxes, and the slope of its lines.
std::string ToHocr(const COcrPage& page, double slope = 0)
{
    const COcrText& text = page.blocks.at(0).text;
    std::string lines;
    for (const COcrLine& line : text.lines) {
        Tsl::CRect lineBox;
        std::string words;
        for (const COcrWord& word : line.words) {
            Tsl::CRect wordBox;
            std::string letters;
            for (const COcrLetter& letter : word.letters) {
                wordBox |= letter.box;
                // Written as a number, a quote, an ampersand or a letter of any script leaves the
                // markup well-formed.
                letters += "&#" + std::to_string(letter.code) + ";";
            }
            lineBox |= wordBox;
            words += HocrWord(ToTitle(wordBox), letters);
        }
        // Relies on the enumerators of TextTop being numbered in quarter turns, in the direction
        // in which hOCR counts its angles.
        const std::string angle = std::to_string(90 * static_cast<int>(text.top));
        const std::string baseline = slope != 0 ? "; baseline " + std::to_string(slope) + " 0" : "";
        lines += HocrElement("ocr_line", "bbox " + ToTitle(lineBox) + baseline + "; textangle " + angle, words);
    }
    // The image is named here, so a caller that wants it read must write it as page.pnm into the
    // folder of the hOCR.
    return HocrDocument(HocrPage(lines, "image \"page.pnm\"; bbox " + ToTitle(Tsl::CRect::FromSize(page.size))));
}

COcrPage ReadWithImage(const CPageBuilder& builder, const Typeset::CScanFaults& faults = {})
{
    const CTemporaryFolder folder;
    Typeset::CPrintedPage print = builder.Print();
    // Faults touch only the print, while the hOCR below comes from the builder: the recogniser's
    // boxes stay right even where the image is damaged.
    print.faults = faults;
    Typeset::WritePageImage(print, folder.PathOf("page.pnm"));
    return CHocrFile(folder.Write("page.hocr", ToHocr(builder.Recognize()))).ReadPage(0);
}

const COcrLetter* FindNear(const std::vector<COcrLetter>& letters, const COcrLetter& truth, int tolerance)
{
    // Containment both ways bounds each side of the box. With a true left side of 100 and a
    // tolerance of 2, the first test asks for at least 98 and the second for at most 102. The
    // pointer leads into the caller's vector.
    const auto found = std::ranges::find_if(letters, [&](const COcrLetter& letter) {
        return letter.code == truth.code && truth.box.Inflated(tolerance, tolerance).Contains(letter.box) &&
               letter.box.Inflated(tolerance, tolerance).Contains(truth.box);
    });
    return found != letters.end() ? &*found : nullptr;
}

// The share of the true letters that were read with every side of their box within so many pixels.
double ShareOfGoodBoxes(const COcrPage& read, const COcrPage& truth, int tolerance = 2)
{
    const std::vector<COcrLetter> letters = LettersOf(read);
    const std::vector<COcrLetter> trueLetters = LettersOf(truth);
    // Counted from the truth, so a missing letter lowers the share but a surplus one does not. A
    // page without true letters would give 0 / 0, which fails every comparison with a threshold.
    const auto isGood = [&](const COcrLetter& letter) { return FindNear(letters, letter, tolerance) != nullptr; };
    return static_cast<double>(std::ranges::count_if(trueLetters, isGood)) / static_cast<double>(trueLetters.size());
}

TEST(HocrReader, FitsLettersToTheInkFromWordBoxesAlone)
{
    const CBlockFormat times{.family = "Times New Roman", .size = 10};
    const std::pair<const char*, CPageBuilder> cases[] = {
        {"serif", SmallPage(Prose, times)},
        {"italic", SmallPage("<i>" + Prose, times)},
        {"monospaced", SmallPage(Prose, {})},
        {"underlined", SmallPage("<u>" + Prose, {.family = "Arial", .size = 10})},
        {"touching", SmallPage("<b><spacing=-0.35>" + Prose, times)},
        {"accented", SmallPage("Üben Sie täglich, déjà vu, garçon, быстрый жёлтый ёж", times)},
        {"right to left", SmallPage("שלום עולם, בשנת (2024) היה טוב.", {.family = "DejaVu Sans", .language = "he"})},
        {"turned left", SmallPage(Prose, times).Turn(TextTop::Left)},
        {"turned right", SmallPage(Prose, times).Turn(TextTop::Right)},
        {"upside down", SmallPage(Prose, times).Turn(TextTop::Down)}};
    for (const auto& [name, builder] : cases) {
        // Prose has 137 characters besides its spaces, so at 0.95 up to 6 of them may lie off by
        // more than two pixels.
        EXPECT_GE(ShareOfGoodBoxes(ReadWithImage(builder), builder.Recognize()), 0.95) << name;
    }
}

// Reads a page of one line as a recogniser that is right about the line and its words, but has lost their places.
COcrPage ReadMisplacedWords(const Typeset::CPrintedPage& print, const std::vector<std::string>& texts, double slope = 0)
{
    const Tsl::CRect line = Typeset::Recognize(print).blocks.at(0).box;
    std::string words;
    for (const std::string& text : texts) {
        words += HocrWord(ToTitle(words.empty() ? line : line.Inflated(-line.Width() / 3, 0)), text);
    }
    const std::string title = "bbox " + ToTitle(line) + "; baseline " + std::to_string(slope) + " -8";
    const CTemporaryFolder folder;
    Typeset::WritePageImage(print, folder.PathOf("page.pnm"));
    const std::string page = HocrPage(HocrElement("ocr_line", title, words), "image page.pnm; bbox 0 0 1300 900");
    return CHocrFile(folder.Write("page.hocr", HocrDocument(page))).ReadPage(0);
}

// Looks at the first line alone. Most tests leave the value of its last word open, as nothing
// follows it there.
std::vector<bool> SpacesOf(const COcrPage& page)
{
    std::vector<bool> spaces;
    for (const COcrWord& word : page.blocks.at(0).text.lines.at(0).words) {
        spaces.push_back(word.isFollowedBySpace);
    }
    return spaces;
}

TEST(HocrReader, PartsWordsWhoseBoxesLieOnEachOther)
{
    const CPageBuilder english = SmallPage("open each hive", {.family = "Times New Roman"});
    // The share is exactly 1 only if every letter is found, so one word placed wrongly fails the
    // test. In the Hebrew line the first word is the rightmost.
    EXPECT_EQ(ShareOfGoodBoxes(ReadMisplacedWords(english.Print(), {"open", "each", "hive"}), english.Recognize()), 1);

    const CPageBuilder hebrew = SmallPage("שלום עולם טוב", {.family = "DejaVu Sans", .language = "he"});
    EXPECT_EQ(ShareOfGoodBoxes(ReadMisplacedWords(hebrew.Print(), {"שלום", "עולם", "טוב"}), hebrew.Recognize()), 1);
}

TEST(HocrReader, FitsChineseAsWholeLinesEvenOnASlope)
{
    for (const double slope : {0., -0.04}) {
        // Skewing moves whole words, so only short ones lie on a true slope.
        Typeset::CPrintedPage print =
            SmallPage("以 下是 非常 重要 的文 档，你 应该 同时 参 看", {.family = "WenQuanYi Micro Hei"}).Print();
        Typeset::SkewPage(print, slope);
        // The recogniser's words are cut at other places than the printed groups: its first cut
        // falls inside a group, its second where the text has a space. Neither may yield a space.
        // The print is skewed before this call, so the image, the line box and the truth below all
        // lie on the slope.
        const COcrPage page = ReadMisplacedWords(print, {"以下", "是非常", "重要的文档，", "你应该同时参看"}, slope);
        EXPECT_GE(ShareOfGoodBoxes(page, Typeset::Recognize(print)), 0.9) << slope;
        EXPECT_THAT(SpacesOf(page), ElementsAre(false, false, false, _)) << slope;
    }
}

TEST(HocrReader, KeepsOnlyThePrintedSpacesOfThaiAndItsMarksOnTheirLetters)
{
    const CPageBuilder builder = SmallPage("บ้าน  งาน", {.family = "Garuda", .language = "th"});
    // Five words go in and four come out: the tone mark, cut off as a word of its own, returns to
    // the letter before it. Of the cuts that remain, just the one at the printed gap counts as a
    // space.
    EXPECT_THAT(SpacesOf(ReadMisplacedWords(builder.Print(), {"บ", "\u0E49", "าน", "ง", "าน"})),
                ElementsAre(false, true, false, _));
}

TEST(HocrReader, PrintsNoSpaceWhereTheRecognizerCutAWordAtPunctuation)
{
    for (const char* family : {"Courier New", "Times New Roman"}) {
        // The recogniser parts the scheme of the address from the rest.
        const CPageBuilder builder = SmallPage("see: https://www.debian.org/ now", {.family = family});
        COcrPage truth = builder.Recognize();
        std::vector<COcrWord>& words = truth.blocks.at(0).text.lines.at(0).words;
        // A copy, taken before the word is shortened. The first 6 letters, up to the colon, stay
        // in place and the copy keeps the rest, so the line has four words and the cut after the
        // colon must come back without a space.
        COcrWord rest = words.at(1);
        rest.letters.erase(rest.letters.begin(), rest.letters.begin() + 6);
        words.at(1).letters.resize(6);
        words.insert(words.begin() + 2, rest);

        const CTemporaryFolder folder;
        Typeset::WritePageImage(builder.Print(), folder.PathOf("page.pnm"));
        EXPECT_THAT(SpacesOf(CHocrFile(folder.Write("page.hocr", ToHocr(truth))).ReadPage(0)),
                    ElementsAre(true, false, true, _))
            << family;
    }
}

TEST(HocrReader, HoldsLettersTogetherWhoseHairlinesAreBlurredAway)
{
    const CPageBuilder builder = SmallPage(Prose, {.family = "CMU Serif", .size = 11});
    EXPECT_GE(ShareOfGoodBoxes(ReadWithImage(builder, {.isBlurred = true}), builder.Recognize()), 0.95);
}

TEST(HocrReader, MeasuresLightTextOnADarkGroundAsItWouldBlackOnWhite)
{
    constexpr Image::CColor Yellow(255, 230, 80);
    constexpr Image::CColor Navy(0, 20, 90);
    const CPageBuilder builder = SmallPage("minimum", {.family = "Arial", .color = Yellow, .background = Navy});
    const COcrPage page = ReadWithImage(builder);

    EXPECT_TRUE(page.hasColor);
    EXPECT_TRUE(page.blocks.at(0).text.isInverted);
    EXPECT_EQ(page.blocks.at(0).text.backgroundColor, Navy);
    // The third letter is an n, which has upright stems to measure. Its thickness must match the
    // typesetter's own within 1, although the ink is the lighter colour here.
    const COcrLetter letter = LettersOf(page).at(2);
    EXPECT_EQ(letter.color, Yellow);
    EXPECT_NEAR(OwnLevel(letter.strokes).stemThickness,
                OwnLevel(LettersOf(builder.Recognize()).at(2).strokes).stemThickness, 1);
}

// The first words of the page as they are read, when the recogniser took the first letter for another.
std::vector<std::u32string> ReadFirstLetterAs(const std::string& text, char32_t misread, bool isGlued,
                                              const CBlockFormat& format = {.family = "Arial"})
{
    const CPageBuilder builder = SmallPage(text, format);
    COcrPage truth = builder.Recognize();
    std::vector<COcrWord>& words = truth.blocks.at(0).text.lines.at(0).words;
    // Changes only what the recogniser says; the image below is still printed from the untouched
    // builder.
    words.front().letters.front().code = misread;
    if (isGlued) {
        // Moves one letter and then drops the whole first word, so the text must begin with a word
        // of a single letter and have a second one.
        words.at(1).letters.insert(words.at(1).letters.begin(), words.front().letters.front());
        words.erase(words.begin());
    }
    const CTemporaryFolder folder;
    Typeset::WritePageImage(builder.Print(), folder.PathOf("page.pnm"));
    const COcrPage page = CHocrFile(folder.Write("page.hocr", ToHocr(truth))).ReadPage(0);
    std::vector<std::u32string> read;
    // Takes two words at most, as some callers pass a line of one word.
    for (const COcrWord& word : page.blocks.at(0).text.lines.at(0).words | std::views::take(2)) {
        read.emplace_back();
        std::ranges::transform(word.letters, std::back_inserter(read.back()), &COcrLetter::code);
    }
    return read;
}

TEST(HocrReader, GivesABulletThatWasReadAsALetterItsCharacterAndItsOwnWord)
{
    // A round dot is recognised as a bullet by its ink, whatever letter was read, and is parted
    // from the word it was glued to. A printed o is no bullet: the wrong sign then stays as it was
    // read, and stays glued, so the second word is the next one of the line.
    for (const bool isGlued : {false, true}) {
        EXPECT_THAT(ReadFirstLetterAs("• Check the drive", U'e', isGlued), ElementsAre(U"•", U"Check")) << isGlued;
        EXPECT_THAT(ReadFirstLetterAs("o Check the drive", U'«', isGlued),
                    ElementsAre(isGlued ? U"«Check" : U"«", isGlued ? U"the" : U"Check"))
            << isGlued;
    }
}

TEST(HocrReader, KeepsTheFirstLetterOfAHeavyLineThatFillsItsBoxAsABulletWould)
{
    // In capitals alone the line's x-height is the capitals' height, so a heavy capital is as solid and stands as
    // high as a large bullet would; so does a bold letter of type of one width. Only their strokes tell them apart.
    const std::pair<std::string_view, std::string> cases[] = {{"Arial", "MANAGING PACKAGES"},
                                                              {"Arial", "RESOURCES FOR MEMBERS"},
                                                              {"Arial", "BUILDING"},
                                                              {"Courier New", "more after the command"},
                                                              {"Courier New", "netcfg/disable"},
                                                              {"Courier New", "apt must"}};
    for (const auto& [family, text] : cases) {
        for (const double size : {10.0, 14.0, 24.0}) {
            // Without a space find returns npos, and substr then takes the whole text. The letter
            // passed on is the right one, so a changed word means that the reader took a sound
            // letter for a bullet.
            const std::string word = text.substr(0, text.find(' '));
            EXPECT_EQ(ReadFirstLetterAs("<b>" + text, text[0], false, {.family = family, .size = size}).at(0),
                      std::u32string(word.begin(), word.end()))
                << text << ' ' << size;
        }
    }
}

// A black square printed before a line, and the sign that the recogniser made of it. The test's
// table fills it by position, so the order of the fields matters.
struct CSpeck {
    char32_t misread = 0;
    int side = 0;
    // Of its bottom above the baseline, in pixels.
    int rise = 0;
    bool isGlued = false;
};

// The first word of a line that begins with a speck well left of its text, which the recogniser read as a sign; there
// is no speck when its side is 0.
std::u32string FirstWordWithSpeck(const std::string& text, const CSpeck& speck = {})
{
    const CPageBuilder builder = SmallPage(text, {.family = "Times New Roman", .size = 10});
    COcrPage truth = builder.Recognize();
    Typeset::CPrintedPage print = builder.Print();
    std::vector<COcrWord>& words = truth.blocks.at(0).text.lines.at(0).words;
    if (speck.side > 0) {
        // The bottom of the first letter serves as the baseline; in a line that opens with a
        // bullet it is the bullet's own bottom. For a bottom of 140, a side of 3 and a rise of 8
        // the speck reaches from 129 to 132, and a negative rise puts it below.
        const Tsl::CRect first = words.front().letters.front().box;
        const Tsl::CRect box =
            Tsl::CRect::FromSize({speck.side, speck.side}, {first.left - 30, first.bottom - speck.rise - speck.side});
        // The speck goes into the image and, as a letter with the same box, into the hOCR; without
        // the ink the reader would have nothing to judge.
        print.shades.push_back({box, Image::BlackColor});
        const COcrLetter dirt{.code = speck.misread, .box = box};
        if (speck.isGlued) {
            words.front().letters.insert(words.front().letters.begin(), dirt);
        } else {
            // The new word starts as a copy of the first, so that it keeps the word's other
            // properties, and only its letters are replaced.
            words.insert(words.begin(), words.front())->letters = {dirt};
        }
    }
    const CTemporaryFolder folder;
    Typeset::WritePageImage(print, folder.PathOf("page.pnm"));
    const COcrPage page = CHocrFile(folder.Write("page.hocr", ToHocr(truth))).ReadPage(0);
    std::u32string read;
    std::ranges::transform(page.blocks.at(0).text.lines.at(0).words.front().letters, std::back_inserter(read),
                           &COcrLetter::code);
    return read;
}

TEST(HocrReader, LeavesOutSpecksBeforeALineThatWereReadAsSigns)
{
    // The first word read tells the outcome: the printed word if the speck was left out, otherwise
    // the sign. Size and sign both count. A full stop 2 pixels wide goes and one of 5 stays; a
    // square of 3 goes when read as a dash but stays when read as an l; one of 9 read as a plus is
    // taken for a bullet.
    const std::tuple<std::string, CSpeck, std::u32string> cases[] = {
        {"Check the drive", {U'-', 3, 8}, U"Check"},
        {"Check the drive", {U'_', 3, -5}, U"Check"},
        {"Check the drive", {U'~', 3, 8}, U"Check"},
        {"Check the drive", {U'.', 2, 0}, U"Check"},
        {"Check the drive", {U'_', 3, -5, true}, U"Check"},
        {"• Check the drive", {U'_', 3, -5, true}, U"•"},
        // What was printed, and what a speck may stand for, stays.
        {"Check the drive", {U'.', 5, 0}, U"."},
        {"Check the drive", {U'l', 3, 8}, U"l"},
        {"Check the drive", {U'\u00B7', 3, 8}, U"\u00B7"},
        {"Check the drive", {U'+', 9, 5}, U"•"},
        {"- Check the drive", {}, U"-"},
        {"_ Check the drive", {}, U"_"},
        {"... and the drive", {}, U"..."},
        {"-", {}, U"-"},
    };
    for (const auto& [text, speck, first] : cases) {
        // The code is cast because C++20 streams refuse a char32_t.
        EXPECT_EQ(FirstWordWithSpeck(text, speck), first) << text << ' ' << static_cast<int>(speck.misread);
    }
    // A small printed mark read as a larger sign is no speck.
    const CBlockFormat small{.family = "Times New Roman", .size = 8};
    EXPECT_EQ(ReadFirstLetterAs("\u00B7 Check the drive", U'-', false, small).at(0), U"-");
    EXPECT_EQ(ReadFirstLetterAs("\u2013 Check the drive", U'\u2014', false, small).at(0), U"\u2014");
}

TEST(HocrReader, TakesNoXHeightFromSpecksReadAsLetters)
{
    COcrPage truth = SmallPage("1 to 10.", {.family = "Times New Roman", .size = 10}).Recognize();
    COcrLine& line = truth.blocks.at(0).text.lines.at(0);
    const int xHeight = line.xHeight;
    const Tsl::CRect last = line.words.back().letters.back().box;
    COcrWord specks = line.words.back();
    specks.letters.resize(2);
    // The specks are 20 wide but only 2 high. In the printed text the o is the one letter as high
    // as the x-height, so two specks read as o and n would outvote it if their boxes were
    // believed.
    for (const auto& [index, code] : {std::pair(0, U'o'), std::pair(1, U'n')}) {
        specks.letters[index].code = code;
        specks.letters[index].box =
            Tsl::CRect(last.right + 300 + 40 * index, last.bottom - 2, last.right + 320 + 40 * index, last.bottom);
    }
    line.words.push_back(specks);

    const COcrLine read = ReadHocr(ToHocr(truth)).at(0).blocks.at(0).text.lines.at(0);
    EXPECT_NEAR(read.xHeight, xHeight, xHeight / 5);
}

// A contents line whose leader dots were read as small letters, the first few, blurred into one, as a single one.
TEST(HocrReader, MarksTheLettersThatALeadersDotsWereReadAsSoThatTheyMakeOneTab)
{
    const CPageBuilder builder =
        CPageBuilder()
            .Size({1300, 300})
            .Text({100, 100}, {"Basic types\t13"},
                  {.family = "Times New Roman", .size = 10, .tabs = {{1000, Typeset::TabAlignment::End, '.'}}});
    COcrPage truth = builder.Recognize();
    std::vector<COcrWord>& words = truth.blocks.at(0).text.lines.at(0).words;
    ASSERT_EQ(words.size(), 4);
    std::vector<COcrLetter>& dots = words.at(2).letters;
    ASSERT_GE(dots.size(), 10);
    // The first box now spans three dots, and the two letters after it go, as when a blur makes
    // one letter of them.
    dots[0].box |= dots[2].box;
    dots.erase(dots.begin() + 1, dots.begin() + 3);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i].code = U"oecs"[i % 4];
    }
    const CTemporaryFolder folder;
    Typeset::WritePageImage(builder.Print(), folder.PathOf("page.pnm"));
    // The recogniser tells the line's x-height, which its dots would outvote.
    std::string hocr = ToHocr(truth);
    const int xHeight = truth.blocks.at(0).text.lines.at(0).xHeight;
    // A replacement of length 0 inserts the text. The parser takes 7 and 7 off the size again,
    // which leaves the true x-height.
    hocr.replace(hocr.find("; textangle"), 0,
                 "; x_size " + std::to_string(xHeight + 14) + "; x_descenders 7; x_ascenders 7");
    const COcrPage page = CHocrFile(folder.Write("page.hocr", hocr)).ReadPage(0);
    const COcrLine& line = page.blocks.at(0).text.lines.at(0);

    std::vector<bool> areDots;
    for (const COcrWord& word : line.words) {
        areDots.push_back(
            std::ranges::all_of(word.letters, [](const COcrLetter& letter) { return letter.marks.isMisreadDot; }));
    }
    EXPECT_THAT(areDots, ElementsAre(false, false, true, false));
    const DocumentProcessing::CRecognizedLine built = BuildRecognizedLine(line, CUprightFrame(TextTop::Up, page.size));
    ASSERT_EQ(built.words.Size(), 4);
    // The whole leader becomes one tab. Its character is the dot that was printed, not one of the
    // letters it was read as.
    const DocumentProcessing::CWordVariant& tab = built.words[2]->FirstVariant();
    EXPECT_TRUE(tab.flags.Has(DocumentProcessing::WordVariantFlag::Tab));
    EXPECT_EQ(tab.chars.First().code, u'.');
}

TEST(HocrReader, EstimatesBoxesAndReportsOrdinaryWeightWithoutTheImage)
{
    const COcrPage truth = SmallPage("<b>" + Prose, {.family = "Times New Roman", .size = 10}).Recognize();
    const COcrPage page = ReadHocr(ToHocr(truth)).at(0);

    // Estimated places may be off by 6 pixels, where the tests with an image allow 2. This check
    // also makes sure that there are letters at all, since Each accepts an empty list.
    EXPECT_GE(ShareOfGoodBoxes(page, truth, 6), 0.9);
    EXPECT_THAT(LettersOf(page), Each(Field(&COcrLetter::marks, Field(&COcrMarks::isNotBold, true))));
}

// A stem measured on the image holds as it is; one guessed from the x-height leaves the library to judge it.
TEST(HocrReader, GivesTheStemsOfTheImageAsExactAndNoneWithoutIt)
{
    const CPageBuilder builder = SmallPage(Prose, {.family = "Times New Roman", .size = 10});
    const auto exactStem = [](const COcrLetter& letter) { return letter.strokes.exactStemThickness; };

    const std::vector<COcrLetter> measured = LettersOf(ReadWithImage(builder));
    // The loop would pass on an empty page without checking anything.
    ASSERT_FALSE(measured.empty());
    for (const COcrLetter& letter : measured) {
        EXPECT_EQ(exactStem(letter), OwnLevel(letter.strokes).stemThickness) << static_cast<std::uint32_t>(letter.code);
        EXPECT_GT(exactStem(letter), 0);
    }
    EXPECT_THAT(LettersOf(ReadHocr(ToHocr(builder.Recognize())).at(0)), Each(ResultOf(exactStem, 0)));
}

// Lines that fall across a tilted page reach over each other; the library is handed the page turned level.
TEST(HocrReader, LevelsATiltedPageAndTellsHowToPutItsBoxesBack)
{
    // Over the text's width of 1100 pixels a line falls by about 13, well beyond the 3 that the
    // heights below may differ from those of the level page. A reader that left the lines tilted
    // would fail there.
    constexpr double Slope = 0.012;
    const CPageBuilder builder = SmallPage(Prose + " " + Prose, {.family = "Times New Roman", .size = 10});
    const COcrPage level = builder.Recognize();
    Typeset::CPrintedPage print = builder.Print();
    Typeset::SkewPage(print, Slope);
    const COcrPage tilted = Typeset::Recognize(print);

    const CTemporaryFolder folder;
    Typeset::WritePageImage(print, folder.PathOf("page.pnm"));
    const COcrPage read = CHocrFile(folder.Write("page.hocr", ToHocr(tilted, Slope))).ReadPage(0);
    EXPECT_DOUBLE_EQ(read.turn.slope, Slope);
    Tsl::CRect letters;
    for (const COcrLetter& letter : LettersOf(read)) {
        letters |= letter.box;
    }
    // The block's box must fit the letters after the turn, not the box that the tilted page had.
    EXPECT_EQ(read.blocks.at(0).box, letters);
    const auto heightsOf = [](const COcrPage& page) {
        std::vector<int> heights;
        for (const COcrLine& line : page.blocks.at(0).text.lines) {
            Tsl::CRect box;
            for (const COcrWord& word : line.words) {
                box |= word.letters.front().box | word.letters.back().box;
            }
            heights.push_back(box.Height());
        }
        return heights;
    };
    const std::vector<int> levelHeights = heightsOf(level);
    const std::vector<int> readHeights = heightsOf(read);
    ASSERT_GE(levelHeights.size(), 3);
    ASSERT_EQ(readHeights.size(), levelHeights.size());
    for (std::size_t i = 0; i < readHeights.size(); ++i) {
        EXPECT_LE(readHeights[i], levelHeights[i] + 3) << i;
    }

    // The boxes read lie on the levelled page. Through the page's own turn they must land on the
    // letters of the tilted image again, as the caller needs for anything drawn over it.
    COcrPage putBack = read;
    for (COcrLine& line : putBack.blocks.at(0).text.lines) {
        for (COcrWord& word : line.words) {
            for (COcrLetter& letter : word.letters) {
                letter.box = read.turn.ToImage(letter.box);
            }
        }
    }
    EXPECT_GE(ShareOfGoodBoxes(putBack, tilted), 0.95);
}

TEST(HocrReader, MarksTheLettersJustAboveASeparatorAndStretchesTheirBlockOverIt)
{
    const auto readWithRule = [](const std::string& box) {
        return ReadHocr(HocrDocument(HocrPage(HocrWordLine("noon") + HocrElement("ocr_separator", "bbox " + box))))
            .at(0);
    };
    const auto hasStroke = [](bool has) { return Field(&COcrLetter::marks, Field(&COcrMarks::hasStrokeBelow, has)); };

    // The word's box ends at 140, so this rule lies 8 pixels below it and reaches under about the
    // first half of the four letters. The block grows down to the rule's bottom at 152. A rule 40
    // pixels below is too far away, and one at 120 runs through the letters instead of below them.
    const COcrPage underlined = readWithRule("100 148 195 152");
    EXPECT_THAT(LettersOf(underlined),
                ElementsAre(hasStroke(true), hasStroke(true), hasStroke(false), hasStroke(false)));
    EXPECT_EQ(underlined.blocks.at(0).box.bottom, 152);
    EXPECT_THAT(LettersOf(readWithRule("100 180 300 184")), Each(hasStroke(false)));
    EXPECT_THAT(LettersOf(readWithRule("100 120 300 124")), Each(hasStroke(false)));
}

TEST(HocrReader, LooksForTheImageOnlyBesideTheFile)
{
    const CTemporaryFolder folder;
    std::filesystem::create_directory(folder.PathOf("pages"));
    const std::string elsewhere = folder.Write("page.png", "reading this would fail");
    // The image lies one folder above the hOCR and holds plain text. An absolute path, a relative
    // one and a bare parent folder must all count as no image, so the page is read from its boxes
    // alone.
    for (const std::string& path : {elsewhere, std::string("../page.png"), std::string("..")}) {
        const std::string hocr = HocrDocument(HocrPage(HocrWordLine("a"), "image \"" + path + "\"; bbox 0 0 900 900"));
        EXPECT_NO_THROW(CHocrFile(folder.Write("pages/page.hocr", hocr)).ReadPage(0)) << path;
    }
}

TEST(HocrReader, NeverTakesAnotherPictureForAPageThatItsImageFileLacks)
{
    // One bit deep, as the G4 compression used below takes no other depth.
    PIX* pix = pixCreate(900, 900, 1);
    const CTemporaryFolder folder;
    pixWrite(folder.PathOf("one.tif").c_str(), pix, IFF_TIFF_G4);
    pixDestroy(&pix);
    const auto page = [](const std::string& number) {
        return HocrPage("", "image one.tif; bbox 0 0 900 900; ppageno " + number);
    };
    // The TIFF holds one picture. Here page 0 has claimed it, so page 1 asks for a second and is
    // refused. In the other document the page numbered 1 stands alone, and the file's only picture
    // can be its own.
    EXPECT_THROW(CHocrFile(folder.Write("two.hocr", HocrDocument(page("0") + page("1")))).ReadPage(1), CInputError);
    EXPECT_NO_THROW(CHocrFile(folder.Write("cut-out.hocr", HocrDocument(page("1")))).ReadPage(0));
}

TEST(HocrReader, ReadsBackWhatTesseractMakesOfATypesetPage)
{
    const CPageBuilder builder =
        CPageBuilder()
            .Size({1500, 1500})
            .Paragraphs({100, 100}, {Prose, "<b>" + Prose}, {.family = "Times New Roman", .size = 10, .width = 1300})
            .Paragraphs({100, 800}, {Prose, "<b>" + Prose}, {.family = "Arial", .size = 11, .width = 1300})
            .Report(Typeset::ReportedStyles::All);
    const CTemporaryFolder folder;
    Typeset::WritePageImage(builder.Print(), folder.PathOf("page.png"));
    // Needs the tesseract program on the machine. It writes page.hocr beside the image, and
    // hocr_char_boxes makes it give a box for each letter, unlike ToHocr.
    const std::string command = "cd '" + folder.PathOf("") +
                                "' && OMP_THREAD_LIMIT=1 tesseract page.png page --dpi 300 -c hocr_char_boxes=1 hocr";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const COcrPage page = CHocrFile(folder.PathOf("page.hocr")).ReadPage(0);
    const COcrPage truth = builder.Recognize();

    EXPECT_GE(ShareOfGoodBoxes(page, truth), 0.95);

    // At these sizes regular stems are under 4.2 pixels and bold ones over 5.5.
    constexpr int ThinnestBoldStem = 49;
    const std::vector<COcrLetter> letters = LettersOf(page);
    int rightCount = 0;
    int count = 0;
    for (const COcrLetter& trueLetter : LettersOf(truth)) {
        const COcrLetter* letter = FindNear(letters, trueLetter, 2);
        // Letters that were not found count neither for nor against, as the check above has
        // already judged the places. Only small Latin letters are compared, since the limit is
        // drawn from their stems.
        if (letter != nullptr && letter->code >= U'a' && letter->code <= U'z') {
            rightCount += (OwnLevel(letter->strokes).stemThickness >= ThinnestBoldStem) == trueLetter.marks.isBold;
            ++count;
        }
    }
    EXPECT_GE(rightCount, 0.95 * count);
}

// Reads a page as a recogniser that expects no figure above a line: each raised letter comes out as the next of the
// signs, or is left as printed where the signs have run out. Returns the text of the last line as read, a raised
// letter after '^'.
std::u32string ReadRaisedLettersAs(const std::string& lastLine, std::u32string_view signs,
                                   const std::string& figures = "In 1987, 2046 and 3590 frames were lost.")
{
    const CPageBuilder builder =
        CPageBuilder().Size({1300, 900}).Text({100, 100}, {figures, lastLine}, {.family = "Times New Roman"});
    COcrPage recognized = builder.Recognize();
    for (COcrLine& line : recognized.blocks.at(0).text.lines) {
        for (COcrWord& word : line.words) {
            for (COcrLetter& letter : word.letters) {
                // The signs are used up in reading order. The hOCR says nothing of raised letters,
                // so a '^' in the result can only come from what the reader itself found.
                if (letter.marks.isSuperscript && !signs.empty()) {
                    letter.code = signs.front();
                    signs.remove_prefix(1);
                }
            }
        }
    }
    const CTemporaryFolder folder;
    Typeset::WritePageImage(builder.Print(), folder.PathOf("page.pnm"));
    const COcrPage read = CHocrFile(folder.Write("page.hocr", ToHocr(recognized))).ReadPage(0);

    std::u32string text;
    for (const COcrWord& word : read.blocks.at(0).text.lines.back().words) {
        for (const COcrLetter& letter : word.letters) {
            text += letter.marks.isSuperscript ? U"^" : U"";
            text += letter.code;
        }
        // Follows the last word as well, hence the space at the end of each expected text.
        text += U' ';
    }
    return text;
}

// The figures that the recogniser took for signs are read from their ink against the page's own figures. A quote
// that stands as high is no figure, and neither is a sign on a page with too few kinds of figure to compare with.
TEST(HocrReader, ReadsTheRaisedFiguresThatTheRecognizerTookForSignsFromTheirInk)
{
    // The three numbers in the default first line hold all ten digits between them, so each raised
    // figure has a printed counterpart to be compared with. A raised 3 that was read as a 3 is no
    // sign, and comes back without the mark.
    const std::tuple<const char*, std::u32string_view, std::u32string> cases[] = {
        {"the hive.<sup>5</sup>", U"\u00B0", U"the hive.^5 "},
        {"the hive.<sup>27</sup>", U"!\u00B0", U"the hive.^2^7 "},
        {"the hive.<sup>8</sup>", U"\u00AE", U"the hive.^8 "},
        {"the hive<sup>6</sup>, then", U"\u2019", U"the hive^6, then "},
        {"<sup>4</sup>The hive.", U"\u2019", U"^4The hive. "},
        {"the hive.<sup>3</sup>", U"3", U"the hive.3 "},
        {"the \u201Chive.\u201D", U"", U"the \u201Chive.\u201D "},
    };
    for (const auto& [line, signs, expected] : cases) {
        EXPECT_EQ(ReadRaisedLettersAs(line, signs), expected) << line;
    }
    // Only three kinds of figure stand on this page and no 5 is among them, so the degree sign
    // stays as the recogniser read it.
    EXPECT_EQ(ReadRaisedLettersAs("the hive.<sup>5</sup>", U"\u00B0", "In 1111, 2222 and 3333 frames were lost."),
              U"the hive.\u00B0 ");
}

} // namespace
} // namespace Host
