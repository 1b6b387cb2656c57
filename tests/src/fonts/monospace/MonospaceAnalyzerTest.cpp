/*
 * Runs the monospace analysis on pages typeset in memory and compares the words it flags with an
 * expected list. Each test builds text models, and a helper analyses all their texts in one call,
 * then gathers the words that carry the flag, or those that lack it. The flags are the one result
 * looked at, so a model must be analysed before its words are read. Text set without a family
 * comes out monospaced here, which is why tests name Times or Arial where they want proportional
 * letters.
 */
#include "fonts/monospace/MonospaceAnalyzer.h"

#include "tests/src/fonts/FontTestTools.h"

namespace Lumora {
namespace {

using namespace Typeset;
using DocumentProcessing::HandwritingStyle;
using DocumentProcessing::PrintType;

const CBlockFormat Times{.family = "Times New Roman"};
const CTexts Prose = {"The harbour master keeps a record of every", "vessel that passes the outer light at night."};

std::string MonospaceWords(const CTextModels& models)
{
    CMonospaceAnalyzer::Analyze(models.Texts());
    return WordsWith(models, WordFlag::Monospace);
}

// Gathers the words left without the flag, so an expected empty string claims that a whole page is
// monospaced.
std::string ProportionalWords(const CTextModels& models)
{
    CMonospaceAnalyzer::Analyze(models.Texts());
    return WordsWithout(models, WordFlag::Monospace);
}

TEST(MonospaceAnalyzer, FindsAListingBetweenParagraphs)
{
    const CTextModels models(CPageBuilder()
                                 .Text({300, 300}, Prose, Times)
                                 .Text({300, 500}, {"for each station do", "    measure depth"})
                                 .Text({300, 700}, Prose, {.family = "Arial"})
                                 .Build());
    EXPECT_EQ(MonospaceWords(models), "for each station do measure depth");
}

TEST(MonospaceAnalyzer, JustifiedTextHasNoGridButItsWordsAgree)
{
    const CTextModels models(PageFromText(
        {"(harbour masters keep a record of every", "vessel that passes the outer light", "during the night)"},
        {.width = 1290, .alignment = Alignment::Justified}));
    EXPECT_EQ(ProportionalWords(models), "");
}

TEST(MonospaceAnalyzer, ParagraphsTooShortToMeasureArePooled)
{
    const CTextModels models(PageFromText({"open", "send", "code", "done"}));
    // Leaves one four-letter word in each paragraph, so the result has to come from all four
    // together.
    MakeEachLineAParagraph(models[0]);
    EXPECT_EQ(MonospaceWords(models), "open send code done");

    // The same word with no neighbours to be pooled with stays unflagged.
    EXPECT_EQ(MonospaceWords(CTextModels(PageFromText({"open"}))), "");
}

TEST(MonospaceAnalyzer, AShortParagraphGoesWithThePreviousOneUnlessItHeadsTheNext)
{
    // Only the height of the short line changes. At 360 it stands 60 below the monospaced
    // paragraph and joins it; at 940 it stands 60 above the Arial one and goes with that instead.
    const auto withShortLineAt = [](int top) {
        return MonospaceWords(CTextModels(CPageBuilder()
                                              .Text({300, 300}, {"measure depth and speed"})
                                              .Text({300, top}, {"then sum"})
                                              .Text({300, 1000}, {"every vessel that passes"}, {.family = "Arial"})
                                              .Build()));
    };
    EXPECT_EQ(withShortLineAt(360), "measure depth and speed then sum");
    EXPECT_EQ(withShortLineAt(940), "measure depth and speed");
}

TEST(MonospaceAnalyzer, AllTableCellsAreJudgedTogether)
{
    // Cells such as "a" or "bay" hold too few letters to show a pitch, yet they are flagged along
    // with the longer ones.
    const CTextModels models(CPageBuilder()
                                 .Text({300, 300}, Prose, Times)
                                 .Table({300, 600}, {410, 410}, {{"name", "depth"}, {"ocean", "deep"}, {"bay", "a"}})
                                 .Build());
    EXPECT_EQ(MonospaceWords(models), "name depth ocean deep bay a");
}

TEST(MonospaceAnalyzer, LargeAndItalicWordsAreNeverMonospaced)
{
    const CTextModels models(
        CPageBuilder()
            .Text({300, 300}, {"Harbour soundings"}, {.size = 24})
            .Text({300, 500}, {"measure the depth and <i>speed</i> of", "each channel once a season"})
            .Build());
    EXPECT_EQ(ProportionalWords(models), "Harbour soundings speed");
}

TEST(MonospaceAnalyzer, AKnownKindOfPrintHoldsOverTheLetters)
{
    EXPECT_EQ(ProportionalWords(CTextModels(PageOfPrintType(Prose, Times, PrintType::Typewriter | PrintType::Stencil))),
              "");
    EXPECT_EQ(
        MonospaceWords(CTextModels(PageOfPrintType(Prose, Times, PrintType::Typewriter | PrintType::Typographic))), "");
    // No family is named, so the letters alone would pass as monospaced; the cursive hand
    // overrules them.
    EXPECT_EQ(
        MonospaceWords(CTextModels(PageOfPrintType(Prose, {}, PrintType::Handwritten, HandwritingStyle::Cursive))), "");
    EXPECT_EQ(
        ProportionalWords(CTextModels(PageOfPrintType(Prose, {}, PrintType::Handwritten, HandwritingStyle::Boxed))),
        "");
}

TEST(MonospaceAnalyzer, SurvivesParagraphsWithoutWords)
{
    CMonospaceAnalyzer::Analyze({});

    const CTextModels models(PageFromText({"measure depth and speed", "..."}));
    // Gives the first paragraph a line without words at its head; the assertion below makes sure
    // that the page really contains this case.
    models[0].InsertEmptyLine(0, EmptyLinePlace::BeforeNextLine, 290);
    ASSERT_TRUE(models[0].GetParagraph(0).GetLine(0).HasNoWords());
    EXPECT_EQ(ProportionalWords(models), "");
}

} // namespace
} // namespace Lumora
