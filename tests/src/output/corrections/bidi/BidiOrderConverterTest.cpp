/*
 * Checks the conversion of recognised lines from the order seen on paper, left to right, to the
 * order in which they are read. Recognized typesets a string and turns its capitals into Hebrew or
 * Arabic letters; Convert runs the converter on the text in place and folds those letters back
 * into capitals. Both have to be given the same script, or the letters do not come back as
 * capitals. Further tests look at paragraphs, words, geometry and languages after the conversion.
 */
#include "output/corrections/bidi/BidiOrderConverter.h"

#include "glotta/Languages.h"
#include "tests/support/TextModels.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

namespace Lumora {
namespace {

using namespace Glotta::Languages;
using namespace Typeset;
using testing::ElementsAre;

// As in the examples of UAX #9, capitals stand for the letters of a right-to-left script.
struct CScript {
    // A capital becomes this plus its distance from 'A', so 26 code points in a row are used:
    // U+05D0 to U+05E9 for Hebrew, U+0621 to U+063A for Arabic. The vowel point, Arabic digits and
    // Arabic comma in the cases lie outside these ranges and pass through both mappings unchanged.
    char16_t firstLetter;
    Glotta::LanguageId language;
};

constexpr CScript HebrewScript{u'\u05D0', Hebrew};
constexpr CScript ArabicScript{u'\u0621', Arabic};

CTextModels Recognized(const CTexts& visualLines, CScript script = HebrewScript, const CBlockFormat& format = {})
{
    CTextModels models(PageFromText(visualLines, format));
    for (IPreOutLine& line : models[0].Lines()) {
        for (IPreOutLetter& letter : line.Letters()) {
            if (u'A' <= letter.GetChar() && letter.GetChar() <= u'Z') {
                const auto character = static_cast<char16_t>(script.firstLetter + letter.GetChar() - u'A');
                letter.SetChar(character, character);
                letter.SetLanguage(script.language);
            }
        }
    }
    return models;
}

std::vector<std::string> Convert(IPreOutText& text, CScript script = HebrewScript)
{
    CBidiOrderConverter::Convert(text);
    std::vector<std::string> lines;
    for (const std::string& line : LinesOf(text)) {
        Tsl::CUnicodeString chars = Tsl::FromUtf8(line);
        for (char16_t& character : chars) {
            if (script.firstLetter <= character && character <= script.firstLetter + (u'Z' - u'A')) {
                character = static_cast<char16_t>(u'A' + character - script.firstLetter);
            }
        }
        lines.push_back(Tsl::ToUtf8(chars));
    }
    return lines;
}

TEST(BidiOrderConverter, PutsALineIntoReadingOrder)
{
    // Traced for "(DLO) 1948 RAEY": read from the right, YEAR comes first, the digits of 1948 keep
    // their order, and the brackets are mirrored because the one seen on the right opens the
    // group. The result is "YEAR 1948 (OLD)".
    const struct {
        const char* visual;
        const char* logical;
        // The direction of the paragraph, not whether it holds such letters: "he said OLLEH DAD to
        // me" is reordered inside and stays left to right.
        bool isRightToLeft;
        CScript script = HebrewScript;
    } cases[] = {
        {"plain (text) 12.", "plain (text) 12.", false},
        {".DLROW OLLEH", "HELLO WORLD.", true},
        {"(DLO) 1948 RAEY", "YEAR 1948 (OLD)", true},
        {"ECIRP 1,200.50 TA 15%% 3-4 ETAR", "RATE 3-4 15%% AT 1,200.50 PRICE", true},
        {"EREH windows 10 ESU EW", "WE USE 10 windows HERE", true},
        {"he said OLLEH DAD to me", "he said DAD HELLO to me", false},
        {"look it up in EGAP 12 EHT book", "look it up in THE 12 PAGE book", false},
        // Punctuation outweighs the count of letters, but a tenfold count outweighs punctuation.
        {".a long english name ,EES", "SEE, a long english name.", true},
        {"EMAN WERBEH GNOL, ok.", "LONG HEBREW NAME, ok.", false},
        {".an overwhelmingly english line BA", ".an overwhelmingly english line AB", false},
        // Marks go by their script.
        {"the cafe\u0301 BA is open", "the cafe\u0301 AB is open", false},
        {"the word \u05B8BA is pointed", "the word AB\u05B8 is pointed", false},
        // After Arabic letters a minus sign is no part of a number.
        {"3-4 ETAR", "RATE 4-3", true, ArabicScript},
        {"\u0661\u0662,\u0663 ETAR", "RATE \u0661\u0662,\u0663", true, ArabicScript},
        {"english words \u060CBA", "AB\u060C english words", true, ArabicScript},
    };
    for (const auto& [visual, logical, isRightToLeft, script] : cases) {
        const CTextModels models = Recognized({visual}, script);
        EXPECT_THAT(Convert(models[0], script), ElementsAre(logical));
        EXPECT_EQ(models[0].GetParagraph(0).IsRightToLeft(), isRightToLeft) << visual;
    }
}

TEST(BidiOrderConverter, SplitsTheTextWhereItsLinesChangeDirection)
{
    const CTextModels models = Recognized({"latin", "1 2", "ENO", "3 4", "OWT", "5 6"});

    EXPECT_THAT(Convert(models[0]), ElementsAre("latin", "1 2", "ONE", "4 3", "TWO", "6 5"));
    ASSERT_EQ(models[0].GetParagraphCount(), 2);
    const IPreOutParagraph& second = models[0].GetParagraph(1);
    EXPECT_EQ(second.GetFirstLineIndex(), 2);
    EXPECT_TRUE(second.IsRightToLeft());
    EXPECT_EQ(second.GetFlags(), ParagraphFlag::DirectionChange);
}

TEST(BidiOrderConverter, RebuildsTheWordsAndKeepsTheGeometry)
{
    const CTextModels models = Recognized({"98\tXEDNI 2A"}, HebrewScript, {.tabs = {{600, TabAlignment::Start, '.'}}});
    // Holds the line as it was before the conversion. The check of the new first word against the
    // old last word can pass only because the converter puts another line into the text and leaves
    // this one unchanged.
    const Tsl::CPtr<const IPreOutLine> before(&models[0].GetLine(0));

    ASSERT_THAT(Convert(models[0]), ElementsAre("A2 INDEX\t98"));
    const IPreOutLine& line = models[0].GetLine(0);
    // The words are A2, the space, INDEX, the tab and 98, which puts the tab at index 3.
    ASSERT_EQ(line.GetWordCount(), 5);
    EXPECT_EQ(line.ImageRect(), before->ImageRect());
    EXPECT_EQ(line.GetBaseline(), before->GetBaseline());
    EXPECT_EQ(line.GetXHeight(), before->GetXHeight());
    EXPECT_EQ(line.GetFirstWord().ImageRect(), before->GetLastWord().ImageRect());

    const IPreOutWord& tab = line.GetWord(3);
    // Start and end follow the reading order, so in this line the tab starts at its right edge.
    EXPECT_EQ(tab.GetTabStart(), tab.TextRect().right);
    EXPECT_EQ(tab.GetTabEnd(), tab.TextRect().left);
    EXPECT_EQ(tab.GetLeaderKind(), TextLayout::TabLeader::Dots);

    const IPreOutLetter& letter = line.GetLetter(0);
    const IPreOutLetter& digit = line.GetLetter(1);
    const IPreOutLetter& space = line.GetLetter(2);
    EXPECT_TRUE(letter.IsFirstOfWord() && !digit.IsFirstOfWord() && !space.IsFirstOfWord());
    EXPECT_TRUE(letter.Has(LetterFlag::RightToLeft) && !digit.Has(LetterFlag::RightToLeft));
    EXPECT_EQ(digit.GetLanguage(), English);
    EXPECT_EQ(space.GetLanguage(), Hebrew);
}

TEST(BidiOrderConverter, TakesARightToLeftLanguageFromLinesWithoutSuchLetters)
{
    const CTextModels models = Recognized({"only latin", "more"});
    for (IPreOutLine& line : models[0].Lines()) {
        for (IPreOutLetter& letter : line.Letters()) {
            // The characters stay Latin while their language claims Hebrew. The characters win:
            // the language becomes English and the order stays.
            letter.SetLanguage(Hebrew);
        }
    }

    EXPECT_THAT(Convert(models[0]), ElementsAre("only latin", "more"));
    EXPECT_EQ(models[0].GetLine(1).GetFirstLetter().GetLanguage(), English);
    EXPECT_FALSE(models[0].GetParagraph(0).IsRightToLeft());
}

TEST(BidiOrderConverter, LeavesVerticalWritingAlone)
{
    EXPECT_THAT(Convert(Recognized({"CBA"}, HebrewScript, {.isVerticalWriting = true})[0]), ElementsAre("CBA"));
}

} // namespace
} // namespace Lumora
