/*
 * Checks how letters are judged against the others around them once a whole line is known. Each
 * case takes a word of regular measures, moves single edges or changes kinds, builds the line and
 * reads the resulting bindings, x-height or baseline. With the baseline at 100, an ordinary small
 * letter has its top at 79 and a tall one at 72. Line copies its words, so a test may go on
 * changing a word and build it again.
 */
#include "tests/src/textmodel/builder/RecognizedBlock.h"

namespace Lumora {
namespace {

using namespace DocumentProcessing;
using testing::Each;
using testing::ElementsAre;

using LetterStatistics = CRecognizedBlockTest;

// The field is a getter of the binding, passed as a member pointer, so one helper serves for
// classes, tops and bottoms.
template<class Field>
std::vector<Field> Bindings(const IPreOutWord& word, Field (CLetterBinding::*field)() const)
{
    std::vector<Field> fields;
    for (const IPreOutLetter& letter : word.Letters()) {
        fields.push_back((letter.GetBinding().*field)());
    }
    return fields;
}

TEST_F(LetterStatistics, SettleUnsureBottomsAndDistrustLowOnes)
{
    // Twelve sure letters fix the baseline at 100. The unsure J that ends at 101 is put on it, the
    // one at 108 below it. The last a claims to stand on the baseline but ends at 109, so it gets
    // no bottom.
    CWord word = Word(u"aaaaaaaaaaaaJJa", {100, 100});
    word.chars[12].bottomKind = word.chars[13].bottomKind = BottomKind::Unsure;
    word.chars[12].rect.bottom = 101;
    word.chars[13].rect.bottom = 108;
    word.chars[14].rect.bottom = 109;

    const std::vector<BottomClass> bottoms =
        Bindings(Build({Line({word})}).GetLine(0).GetWord(0), &CLetterBinding::Bottom);
    EXPECT_THAT(std::span(bottoms).last(4), ElementsAre(BottomClass::OnBaseline, BottomClass::OnBaseline,
                                                        BottomClass::BelowBaseline, BottomClass::None));
}

// The first letter is sure and sets the line at 100; the second is measured against it. An unsure
// bottom may lie 3 pixels lower and still be on the line, but 2 pixels higher gives none. A
// supposed descender is in doubt at 1 pixel and believed at 2.
TEST_F(LetterStatistics, JudgeArabicBottomsByTheLineOfTheirOwnScript)
{
    constexpr char16_t Alef = u'\u0627';
    const struct {
        BottomKind kind;
        int bottom;
        BottomClass expected;
    } cases[] = {{BottomKind::Unsure, 103, BottomClass::OnBaseline},
                 {BottomKind::Unsure, 104, BottomClass::BelowBaseline},
                 {BottomKind::Unsure, 98, BottomClass::None},
                 {BottomKind::None, 101, BottomClass::OnBaseline},
                 {BottomKind::Descender, 101, BottomClass::OnOrBelowBaseline},
                 {BottomKind::Descender, 102, BottomClass::BelowBaseline}};
    for (const auto& [kind, bottom, expected] : cases) {
        CWord word = Word(std::u16string(2, Alef), {100, 100});
        word.chars[0].bottomKind = BottomKind::Baseline;
        word.chars[0].rect.bottom = 100;
        word.chars[1].bottomKind = kind;
        word.chars[1].rect.bottom = bottom;
        EXPECT_EQ(Build({Line({word})}).GetLine(0).GetLetter(1).GetBinding().Bottom(), expected) << bottom;
    }
}

TEST_F(LetterStatistics, CompareUnsureTopsWithTheSureOnesOfTheirClass)
{
    CWord word = Word(u"ttta", {100, 100});
    for (int i = 0; i < 3; i++) {
        word.chars[i].topKind = TopKind::AboveXHeight;
        // The tops become 75, 79 and 83, while the sure a has 79: above its line, on it, and too
        // low for either.
        word.chars[i].rect.top = 100 - XHeight + 4 * (i - 1);
    }
    EXPECT_THAT(Bindings(Build({Line({word})}).GetLine(0).GetWord(0), &CLetterBinding::Top),
                ElementsAre(TopClass::AboveLine, TopClass::OnLine, TopClass::None, TopClass::OnLine));
}

// The 7 goes below the baseline, which makes the whole word old-style. The 1 and the 7 then give
// the x-height of 21, and the 6, left at 72, rises above it.
TEST_F(LetterStatistics, TellOldStyleDigitsByTheirDescenders)
{
    CWord digits = Word(u"176", {100, 100});
    digits.chars[0].rect.top = digits.chars[1].rect.top = 100 - XHeight;
    digits.chars[1].rect.bottom = 100 + Descent;
    digits.chars[1].bottomKind = BottomKind::Descender;

    const IPreOutWord& word = Build({Line({digits})}).GetLine(0).GetWord(0);
    EXPECT_THAT(Bindings(word, &CLetterBinding::Class), Each(CharacterClass::OldStyleDigit));
    EXPECT_THAT(Bindings(word, &CLetterBinding::Top),
                ElementsAre(TopClass::OnLine, TopClass::OnLine, TopClass::AboveLine));
    EXPECT_EQ(word.GetXHeight(), XHeight);
}

TEST_F(LetterStatistics, LeaveDigitsOpenWhenTheirDescendersDisagree)
{
    CWord digits = Word(u"378", {100, 100});
    // In old-style figures both 3 and 7 descend. Here only the 3 claims to, so the word's style
    // stays open.
    digits.chars[0].bottomKind = BottomKind::Descender;

    const IPreOutWord& word = Build({Line({digits})}).GetLine(0).GetWord(0);
    EXPECT_THAT(Bindings(word, &CLetterBinding::Class), Each(CharacterClass::AnyDigit));
    EXPECT_THAT(Bindings(word, &CLetterBinding::Top),
                ElementsAre(TopClass::AboveLine, TopClass::AboveLine, TopClass::OnOrAboveLine));
}

TEST_F(LetterStatistics, TellOtherDigitsByTheHeightsOfTheLetters)
{
    // Without descenders the letters decide: the first "10" is as tall as the E, the second as low
    // as the x. A 6 and an 8 are tall in either style, so "68" proves nothing.
    CWord low = Word(u"10", {300, 100});
    low.chars[0].rect.top = low.chars[1].rect.top = 100 - XHeight;
    const IPreOutLine& line =
        Build({Line({Word(u"Ex", {100, 100}), Word(u"10", {200, 100}), low, Word(u"68", {400, 100})})}).GetLine(0);

    // The spaces are words too, so the digits are words 2, 4 and 6.
    EXPECT_THAT(Bindings(line.GetWord(2), &CLetterBinding::Class), Each(CharacterClass::LiningDigit));
    EXPECT_THAT(Bindings(line.GetWord(4), &CLetterBinding::Class), Each(CharacterClass::OldStyleDigit));
    EXPECT_THAT(Bindings(line.GetWord(6), &CLetterBinding::Class), Each(CharacterClass::AnyDigit));
    EXPECT_EQ(line.GetXHeight(), XHeight);
}

TEST_F(LetterStatistics, LeaveOutSuperscriptsAndUseGuessesOnlyForLackOfBetter)
{
    // Only the a counts at first: the uncertain x would give 30, and the superscript would lift
    // the baseline.
    CWord word = Word(u"axe", {100, 100});
    word.chars[1].flags = CharFlag::Uncertain;
    word.chars[1].rect.top = 70;
    word.chars[2].flags = CharFlag::Superscript;
    word.chars[2].rect = {140, 60, 150, 75};
    const IPreOutLine& line = Build({Line({word})}).GetLine(0);
    EXPECT_EQ(line.GetXHeight(), XHeight);
    EXPECT_EQ(line.GetBaseline(), 100);

    // With the a gone, the uncertain x is the best there is, and its height 100 - 70 is used.
    word.chars.DeleteAt(0);
    EXPECT_EQ(Build({Line({word})}).GetLine(0).GetXHeight(), 30);
}

TEST_F(LetterStatistics, ALineThatTellsNothingIsMeasuredByItsBox)
{
    CWord word = Word(u"~", {100, 100});
    word.chars[0].topKind = TopKind::None;
    word.chars[0].bottomKind = BottomKind::None;
    // The box is 10 high and ends at 90, and these become the line's x-height and baseline,
    // although the word was given a baseline of 100. The word itself stays without an x-height.
    word.chars[0].rect = {100, 80, 120, 90};
    const IPreOutLine& line = Build({Line({word})}).GetLine(0);
    EXPECT_EQ(line.GetWord(0).GetXHeight(), NoXHeight);
    EXPECT_EQ(line.GetXHeight(), 10);
    EXPECT_EQ(line.GetBaseline(), 90);
    EXPECT_EQ(line.GetBaselineSpread(), 0);
}

TEST_F(LetterStatistics, MeasureIdeographsByTheirCellAndAlongAColumnWhenTheyAreTurned)
{
    CWord word = Word(u"亮亮亮亮亮亮", {100, 100});
    for (CRecognizedChar& character : word.chars) {
        character.rect.top = 60;
    }
    word.chars.Last().rect.top = 80;
    const IPreOutLine& line = Build({Line({word})}).GetLine(0);
    EXPECT_EQ(line.GetLetter(5).GetBinding().Top(), TopClass::None) << "it does not fill its cell";
    // The x-height is three fifths of the cell: 40 gives 24. The last character is only 20 high
    // and does not lower it.
    EXPECT_EQ(line.GetXHeight(), 40 * 3 / 5);

    // Turned characters in a column are measured along it, so the pitch of 20 is the size of the
    // cell and the x-height is 12. The line is made again after the direction is set.
    block.Properties().orientation.direction = WritingDirection::Vertical;
    for (CRecognizedChar& character : word.chars) {
        character.flags = CharFlag::Rotated;
    }
    EXPECT_EQ(Build({Line({word})}).GetLine(0).GetXHeight(), Pitch * 3 / 5);
}

} // namespace
} // namespace Lumora
