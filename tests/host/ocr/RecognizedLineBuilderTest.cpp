#include "host/ocr/RecognizedLineBuilder.h"

#include "host/ocr/HocrReader.h"
#include "tests/support/HocrText.h"

#include <gmock/gmock.h>

#include <tuple>

namespace Host {
namespace {

using namespace DocumentProcessing;
using namespace testing;

constexpr int Baseline = 100;
constexpr int Pitch = 20;

// The words of a text in logical order, one letter to a cell. The cells follow each other unless they are listed.
COcrLine MakeLine(std::u32string_view text, const std::vector<int>& cells = {})
{
    COcrLine line{.words = {{.baseline = Baseline}}, .xHeight = 20};
    for (int i = 0; i < std::ssize(text); ++i) {
        if (text[i] == U' ') {
            line.words.push_back({.baseline = Baseline});
            continue;
        }
        const int left = Pitch * (cells.empty() ? i : cells[i]);
        line.words.back().letters.push_back({text[i], {left, Baseline - 20, left + 16, Baseline}});
    }
    return line;
}

CRecognizedLine Build(const COcrLine& line)
{
    return BuildRecognizedLine(line, CUprightFrame(TextTop::Up, {1000, 1000}));
}

// As the library will join the words, with a leader in brackets and a caret before each superscript.
std::string Show(const COcrLine& line)
{
    std::u16string text;
    const CRecognizedLine built = Build(line);
    for (const auto& word : built.words) {
        const CWordVariant& variant = word->FirstVariant();
        const bool isTab = variant.flags.Has(WordVariantFlag::Tab);
        text += isTab ? u"[" : u"";
        for (const CRecognizedChar& character : variant.chars) {
            text += character.flags.Has(RecognizedCharFlag::Superscript) ? u"^" : u"";
            text += character.code;
        }
        text += isTab ? u"]" : variant.flags.Has(WordVariantFlag::NoSpaceAfter) ? u"" : u" ";
    }
    return Tsl::ToUtf8(Tsl::Trimmed(text));
}

TEST(RecognizedLineBuilder, MakesOneTabOfEachLeader)
{
    EXPECT_EQ(Show(MakeLine(U"Preface. . .. . . 7")), "Preface[......]7");
    EXPECT_EQ(Show(MakeLine(U"Name:______Age: ____")), "Name:[______]Age:[____]");
    EXPECT_EQ(Show(MakeLine(U"wait.... for __init__")), "wait.... for __init__");
}

// Short leaders, and leaders that a recogniser broke up into marks; a digit or a letter read among the dots stays,
// and a tab still stands before the number.
TEST(RecognizedLineBuilder, MakesOneTabOfALeaderBeforeAPageNumber)
{
    const std::vector<std::pair<std::u32string_view, std::string>> cases = {
        {U"Introduction ... 7", "Introduction[...]7"},
        {U"Scope\u00B7\u00B7\u00B7 xii", "Scope[\u00B7\u00B7\u00B7]xii"},
        {U"Notes --- 12", "Notes[---]12"},
        {U"Does Debian run? .. ,.. -. 2", "Does Debian run?[..,..-.]2"},
        {U"Does Debian run? .. 2... 2. ee 2", "Does Debian run? .. 2... 2. ee[.]2"},
        {U"Contents.....-.-0+.-0005 12", "Contents[.....]-.-0+.-0005[.]12"},
        {U"Why? ........ ee ee ee 2", "Why?[........]ee ee ee[.]2"},
        {U"etc. and so on 4", "etc. and so on 4"},
        {U"What is this? 2.0... 0... 1", "What is this? 2.0... 0[...]1"},
        {U"Chapter 2 ... 5", "Chapter 2[...]5"},
        {U"is... what is it? ... 2", "is... what is it?[...]2"},
        {U"wait... 12345", "wait... 12345"},
        {U"see pages 2-3 and 4", "see pages 2-3 and 4"},
        {U"so on... then 3", "so on... then 3"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Show(MakeLine(text)), shown) << shown;
    }
}

// A contents line as a recogniser reads it, the leader broken into words of marks.
TEST(RecognizedLineBuilder, HandsOverAReadContentsLineAsTitleTabAndNumber)
{
    using namespace TestSupport;
    const std::string words = HocrWord("100 100 400 130", "Introduction") + HocrWord("420 120 700 130", "...") +
                              HocrWord("720 118 780 130", ",..") + HocrWord("800 118 840 130", "-.") +
                              HocrWord("900 100 930 130", "7");
    const std::vector<COcrPage> pages = ReadHocr(HocrDocument(HocrPage(HocrLine("100 100 930 130", words))));
    const CRecognizedLine line = Build(pages.at(0).blocks.at(0).text.lines.at(0));

    ASSERT_EQ(line.words.Size(), 3);
    const CWordVariant& tab = line.words[1]->FirstVariant();
    EXPECT_TRUE(tab.flags.Has(WordVariantFlag::Tab));
    EXPECT_EQ(tab.chars.First().code, u'.');
    EXPECT_EQ(tab.chars.Size(), 8);
    EXPECT_EQ(line.words[2]->FirstVariant().chars.First().code, u'7');
}

// The faint end of the leader read as letters: they stay, and a dotted tab before the number fills the gap to it.
TEST(RecognizedLineBuilder, PutsATabBeforeTheNumberAfterLettersReadInALeader)
{
    const CRecognizedLine line = Build(MakeLine(U"Why? ...... ee 2"));
    ASSERT_EQ(line.words.Size(), 5);
    const CWordVariant& tab = line.words[3]->FirstVariant();
    EXPECT_TRUE(tab.flags.Has(WordVariantFlag::Tab));
    EXPECT_EQ(tab.chars.First().code, u'.');
    EXPECT_EQ(tab.chars.First().rect, Tsl::CRect(13 * Pitch + 16, 80, 15 * Pitch, 100));
    EXPECT_TRUE(line.words[2]->FirstVariant().flags.Has(WordVariantFlag::NoSpaceAfter));
}

// Where the fitting of the ink found dots, whatever letters they were read as are the leader's dots, when they reach
// the number; where they do not, or are too few to lead, they stay letters.
TEST(RecognizedLineBuilder, ReadsLettersWhoseInkIsADotAsTheLeaderThatTheyStandIn)
{
    // The text, the letters whose ink is a dot, and the line as the library gets it.
    const std::tuple<std::u32string_view, std::string_view, std::string> cases[] = {
        {U"Basic types...... cece eens 3", "                  **** ****  ", "Basic types[..............]3"},
        {U"Repeat cc ee cette 15", "       ** ** *****   ", "Repeat[.........]15"},
        {U"Lists... eee e cent 3", "         *** * ****  ", "Lists[...........]3"},
        {U"Lists cece eens more 3", "      **** ****       ", "Lists cece eens more 3"},
        {U"Why? ee 2", "     **  ", "Why? ee 2"},
        {U"Basic types cece eens", "            **** ****", "Basic types cece eens"},
        {U"Usenet... 57", "     *      ", "Usenet[...]57"},
    };
    for (const auto& [text, dots, shown] : cases) {
        COcrLine line = MakeLine(text);
        std::size_t index = 0;
        for (COcrWord& word : line.words) {
            for (COcrLetter& letter : word.letters) {
                index += text[index] == U' ' ? 1 : 0;
                letter.marks.isMisreadDot = dots[index++] == '*';
            }
        }
        EXPECT_EQ(Show(line), shown) << shown;
    }
}

TEST(RecognizedLineBuilder, StretchesATabFromNeighbourToNeighbour)
{
    const CRecognizedLine line = Build(MakeLine(U"a ..... 7"));
    EXPECT_EQ(line.words[1]->FirstVariant().chars.First().rect, Tsl::CRect(16, 80, 8 * Pitch, 100));
}

TEST(RecognizedLineBuilder, TakesNoLetterForASuperscriptBecauseItsLineClimbs)
{
    COcrLine line = MakeLine(U"counterrevolutionaries");
    line.slope = -0.05;
    int drop = 11;
    for (COcrLetter& letter : line.words[0].letters) {
        letter.box.Offset(0, --drop);
    }
    EXPECT_EQ(Show(line), "counterrevolutionaries");
}

// A raised 1 is often read as the exclamation mark that it resembles, which stands on the baseline.
TEST(RecognizedLineBuilder, TakesRaisedLettersButNotQuotesForSuperscripts)
{
    COcrLine line = MakeLine(U"x2 y’ z* a! b?");
    for (COcrWord& word : line.words) {
        word.letters[1].box.Offset(0, -12);
    }
    EXPECT_EQ(Show(line), "x^2 y’ z* a^1 b?");
    EXPECT_EQ(Show(MakeLine(U"Stop! Why?")), "Stop! Why?");
}

// The same figure is read as an ell, a capital i or a bar, which float above the baseline only when they are misread.
// Inside a word, or before a sign, such a letter is more likely one whose box was misplaced.
TEST(RecognizedLineBuilder, ReadsARaisedEllOrBarWhereAFigureStandsAsOne)
{
    const std::tuple<std::u32string_view, std::vector<std::size_t>, std::string> cases[] = {
        {U"message|", {7}, "message^1"}, {U"end.l,", {4}, "end.^1,"}, {U"lWhen", {0}, "^1When"}, {U"I", {0}, "^1"},
        {U"2l5", {0, 1, 2}, "^2^1^5"},   {U"FIT", {1}, "F^IT"},       {U"I=", {0}, "^I="},       {U"all", {}, "all"}};
    for (const auto& [text, raised, shown] : cases) {
        COcrLine line = MakeLine(text);
        for (const std::size_t index : raised) {
            line.words[0].letters[index].box.Offset(0, -12);
        }
        EXPECT_EQ(Show(line), shown) << shown;
    }
}

TEST(RecognizedLineBuilder, HandsOverRightToLeftTextAsItLooks)
{
    const COcrLine line = MakeLine(U"אב (ג12) ab", {10, 9, 8, 7, 6, 4, 5, 3, 2, 0, 1});
    EXPECT_EQ(Show(line), "ab (12\u05D2) \u05D1\u05D0");
    EXPECT_FALSE(Build(line).words[0]->FirstVariant().flags.Has(WordVariantFlag::RightToLeft));
    EXPECT_TRUE(Build(line).words[2]->FirstVariant().flags.Has(WordVariantFlag::RightToLeft));
}

TEST(RecognizedLineBuilder, KeepsCharactersBeyondTheBasicPlane)
{
    EXPECT_EQ(Show(MakeLine(U"a𝒳b 𠮷")), "a𝒳b 𠮷");
}

TEST(RecognizedLineBuilder, DerivesTopsAndBottomsFromTheCharacters)
{
    const std::tuple<char32_t, TopKind, BottomKind> cases[] = {
        {U'x', TopKind::XHeight, BottomKind::Baseline},      {U'р', TopKind::XHeight, BottomKind::Descender},
        {U'h', TopKind::Ascender, BottomKind::Baseline},     {U'7', TopKind::Capital, BottomKind::Baseline},
        {U'É', TopKind::AboveCapital, BottomKind::Baseline}, {U'ç', TopKind::XHeight, BottomKind::MarkBelow},
        {U'字', TopKind::FullCell, BottomKind::CellBottom},  {U',', TopKind::None, BottomKind::None},
        {U'\u0644', TopKind::None, BottomKind::Unsure},      {U'\u0663', TopKind::None, BottomKind::Unsure}};
    for (const auto& [code, top, bottom] : cases) {
        const CRecognizedChar character = Build(MakeLine({&code, 1})).words[0]->FirstVariant().chars[0];
        EXPECT_EQ(std::pair(character.topKind, character.bottomKind), std::pair(top, bottom)) << std::uint32_t{code};
    }
}

} // namespace
} // namespace Host
