#include "tests/src/textmodel/builder/RecognizedBlock.h"
#include "textmodel/builder/InsetPosition.h"

namespace Lumora {
namespace {

using testing::ElementsAre;
using Tsl::CRect;

// Build itself checks every letter's host index and every host line's rectangle.
using Insets = CRecognizedBlockTest;

TEST_F(Insets, LandInReadingOrderInAWideGapAndBetweenLines)
{
    // The insets are added out of reading order, "below" before "above", so their order in the
    // text can only come from their positions.
    AddInset({240, 80, 300, 100}, {Line(u"gap", {240, 100})});
    AddInset({100, 120, 300, 200}, {Line(u"between", {100, 150}), Line(u"lines", {100, 200})});
    AddInset({100, 320, 300, 350}, {Line(u"below", {100, 350})});
    AddInset({100, 20, 300, 50}, {Line(u"above", {100, 50})});
    const CPreOutText& text = Build({Line(u"left           right", {100, 100}), Line(u"last line", {100, 250})});

    EXPECT_THAT(LinesOf(text), ElementsAre("above", "left gap right", "between", "lines", "last line", "below"));
    EXPECT_EQ(text.GetParagraph(0).GetLineCount(), 6);
    EXPECT_TRUE(text.GetLine(2).Has(LineFlag::Inset));
    EXPECT_EQ(text.GetHostText().GetLine(2).rect, CRect(100, 122, 240, 150));
    EXPECT_EQ(text.GetHostText().GetLine(4).rect, CRect(100, 222, 280, 250));

    const IPreOutLine& merged = text.GetLine(1);
    EXPECT_FALSE(merged.Has(LineFlag::Inset));
    EXPECT_TRUE(merged.GetWord(2).IsInsetWord());
    // The blank between "left" and "right" is split around the inset, which spans 240 to 300: one
    // part ends where it begins, the other begins where it ends.
    EXPECT_EQ(merged.GetWord(1).TextRect().right, 240);
    EXPECT_EQ(merged.GetWord(3).TextRect().left, 300);
}

TEST_F(Insets, JoinEitherEndOfALineWithAllTheirLines)
{
    // Each inset has one line above and one below the baseline of "middle", and both are strung
    // into that single line.
    AddInset({500, 60, 700, 120}, {Line(u"after", {500, 85}), Line(u"that", {620, 115})});
    AddInset({100, 60, 280, 120}, {Line(u"just", {100, 85}), Line(u"then", {200, 115})});
    EXPECT_THAT(LinesOf(Build({Line(u"middle", {300, 100}), Line(u"next", {300, 200})})),
                ElementsAre("just then middle after that", "next"));
}

TEST_F(Insets, AloneMakeUpTheText)
{
    AddInset({100, 70, 200, 100}, {Line(u"alone", {100, 100})});
    EXPECT_THAT(LinesOf(Build({})), ElementsAre("alone"));
}

TEST_F(Insets, OverWordsGoAboveOrBelowTheLineByTheirCentre)
{
    const CPreOutText& text = Build({Line(u"The_words", {100, 100})});
    // The line spans 72 to 100, with its centre at 86. The first inset has its centre at 80 and
    // goes above; the second has it at 95 and goes below.
    EXPECT_EQ(FindInsetPosition(text, {140, 60, 200, 100}).lineIndex, 0);
    EXPECT_EQ(FindInsetPosition(text, {140, 80, 200, 110}).lineIndex, 1);
    EXPECT_EQ(FindInsetPosition(text, {140, 80, 200, 110}).wordIndex, std::nullopt);
}

TEST_F(Insets, PreferTheLineThatTheyOverlapMost)
{
    const CPreOutText& text = Build({Line(u"High", {100, 100}), Line(u"Deep", {100, 115})});
    // The lines span 72 to 100 and 87 to 115. The first inset shares 25 with the upper and 16 with
    // the lower line; for the second it is the other way round.
    EXPECT_EQ(FindInsetPosition(text, {300, 75, 400, 103}).lineIndex, 0);
    EXPECT_EQ(FindInsetPosition(text, {300, 84, 400, 112}).lineIndex, 1);
}

TEST_F(Insets, TakeAGapThatHoldsMostOfThemOrAWideOneThatTheyCover)
{
    const CPreOutText& text = Build({Line(u"Name ________ Street        Town", {0, 100}), CLine()});
    const IPreOutLine& line = text.GetLine(0);
    // The underscores span 100 to 260 and hold the whole inset.
    EXPECT_EQ(FindGapWord(line, {110, 70, 250, 100}), 2) << "a blank to fill in";
    // The inset reaches into both "Street" and "Town", but covers the wide blank from 400 to 560
    // completely.
    EXPECT_EQ(FindGapWord(line, {340, 70, 620, 100}), 5);
    // The space from 260 to 280 is covered as well, but is too narrow to count.
    EXPECT_EQ(FindGapWord(line, {245, 70, 295, 100}), std::nullopt) << "an ordinary space";
    EXPECT_EQ(FindGapWord(text.GetLine(1), {110, 70, 250, 100}), std::nullopt) << "a line without words";
}

} // namespace
} // namespace Lumora
